#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class TfMontara;

// Lets a screen reader tell what each answer control is for: every label names its control
// (the range label the one of the entry mode shown), and a verdict is announced as it appears.
void ConnectScreenReader(TfMontara& window);

// Makes screen readers speak the widget's text at once, as they speak a verdict.
void Announce(QWidget& widget);

// A verdict reaches a screen reader twice: announced as it is written (where the platform passes
// announcements on), and as the verdict field takes the focus, with the facts of the mountain as
// its description (Orca 43 through Qt's AT-SPI bridge, which passes none on, speaks what takes
// the focus). Orca told first of the field's new text and caret takes the field for focused
// already and presents neither, so while the field has no focus the verdict is written without
// telling; HearVerdict tells it all at once.
void WriteVerdict(QLineEdit& edEval, const QString& verdict);
// A field without a verdict keeps the focus where it is.
void HearVerdict(QLineEdit& edEval, const QLabel& laFacts);
