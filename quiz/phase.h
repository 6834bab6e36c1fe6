#pragma once

#include <QString>

class QPushButton;

// Where the question cycle stands. The main button's caption shows it and is read back as it:
// "Start" begins a series, "Question" asks the next question, "Answer" judges. The caption is
// set and compared through here alone, so that the two can never differ, in any language.
enum class TPhase { Start, Question, Answer };

// In the language in use.
QString PhaseCaption(TPhase phase);

// The phase the button's caption shows; a caption of no phase reads as Answer.
TPhase PhaseOf(const QPushButton& button);

void ShowPhase(QPushButton& button, TPhase phase);
