#pragma once

class QLabel;
class QLineEdit;
class QWidget;
class TfMontara;

// Lets a screen reader tell what each answer control is for: every label names its control
// (the range label the one of the entry mode shown), and a verdict is announced as it appears.
void ConnectScreenReader(TfMontara& window);

// Makes screen readers speak the widget's text at once, as they speak a verdict.
void Announce(QWidget& widget);

// Gives the verdict field the focus, with the facts of the mountain as its description: screen
// readers that pass no announcements on (Orca through Qt's AT-SPI bridge) speak what takes the
// focus. A field without a verdict keeps the focus where it is.
void HearVerdict(QLineEdit& edEval, const QLabel& laFacts);
