#include "quiz/phase.h"

#include <QPushButton>

QString PhaseCaption(TPhase phase) {
    switch (phase) {
        case TPhase::Start:
            return QStringLiteral("Start");
        case TPhase::Question:
            return QStringLiteral("Question");
        case TPhase::Answer:
            return QStringLiteral("Answer");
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
