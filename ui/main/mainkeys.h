#pragma once

class TfMontara;

// The keys that play the quiz anywhere in the main window: Return or Enter presses the main
// button, Escape cancels a running series, and in a countries question 1 to 5 tick the boxes.
// An open drop-down list is a window of its own and keeps its keys.
void InstallMainKeys(TfMontara& window);
