#pragma once

class TfMontara;

// Lets a screen reader tell what each answer control is for: every label names its control
// (the range label the one of the entry mode shown), and a verdict is announced as it appears.
void ConnectScreenReader(TfMontara& window);

class QWidget;

// Makes screen readers speak the widget's text at once, as they speak a verdict.
void Announce(QWidget& widget);
