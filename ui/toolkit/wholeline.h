#pragma once

class QLineEdit;

// Qt 6.4 tells screen readers that the text attributes of a line edit run from each character
// to itself; Orca, joining the runs, reads the line without its last character ("between 3901
// and 420" for "between 3901 and 4200"). A field given here tells them one run over its whole
// text.
void ReadWholeLine(QLineEdit& field);
