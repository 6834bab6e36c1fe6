#pragma once

class TfMontara;

// Lets a screen reader tell what each answer control is for: every label names its control
// (the range label the one of the entry mode shown), and a verdict is announced as it appears.
void ConnectScreenReader(TfMontara& window);
