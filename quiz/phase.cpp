#include "quiz/phase.h"

#include <QCoreApplication>
#include <QPushButton>

// The three captions must differ in every language: the button is read back by its caption.
QString PhaseCaption(TPhase phase) {
    switch (phase) {
        case TPhase::Start:
            //: The main button before a series: pressed, it begins the series (a verb).
            return QCoreApplication::translate("Phase", "Start");
        case TPhase::Question:
            //: The main button after a verdict: pressed, it asks the next question.
            return QCoreApplication::translate("Phase", "Question");
        case TPhase::Answer:
            //: The main button while a question is asked: pressed, it judges the answer given.
            return QCoreApplication::translate("Phase", "Answer");
    }
    return QString();
}

TPhase PhaseOf(const QPushButton& button) {
    const QString caption = button.text();
    if (caption == PhaseCaption(TPhase::Start)) {
        return TPhase::Start;
    }
    return caption == PhaseCaption(TPhase::Question) ? TPhase::Question : TPhase::Answer;
}

void ShowPhase(QPushButton& button, TPhase phase) {
    button.setText(PhaseCaption(phase));
}
