// The question cycle of the main window. The phase, shown as the caption of btQuestion, is its
// state: "Start" begins a series and asks the first question, "Question" asks the next,
// "Answer" judges.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "quiz/newquiz.h"
#include "quiz/random.h"
#include "quiz/review.h"
#include "quiz/scoring.h"
#include "ui/main/mappanel.h"
#include "ui/main/montara.h"
#include "ui/main/screenreader.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/editcolor.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"

void TfMontara::btQuestionClick(QObject*) {
    // A double click on "Answer", or Return pressed twice, would judge and at once ask the next
    // question, and the verdict would never be seen.
    if (tJudged.isValid() && tJudged.elapsed() < QApplication::doubleClickInterval()) {
        return;
    }
    LeaveExplore();
    switch (PhaseOf(*btQuestion)) {
        case TPhase::Start:
            if (StartSteps()) {
                QuestionSteps();
            }
            break;
        case TPhase::Question:
            QuestionSteps();
            break;
        case TPhase::Answer:
            AnswerSteps();
            break;
    }
}

void TfMontara::btCancelClick(QObject*) {
    Dialogs().MessageBox(WindowCaption(), StdStr(tr("Quiz canceled by user.")),
                         TMsgKind::Information);
    EndSeries(false);
}

// The series is over, finished or cancelled: the options are free again, and its mistakes may
// be repeated.
void TfMontara::EndSeries(bool finished) {
    pMapPanel->SeriesEnds();
    SetPhase(TPhase::Start);
    StoreSeriesEnd(finished);
    mQuizRepeat->SetEnabled(!StoredMistakes().empty());
}

// False when no mountain of the list can be asked: the user is told so and nothing changes.
bool TfMontara::StartSteps() {
    int32_t available = 0;
    for (size_t i = 0; i < aQuizMountains.size(); ++i) {
        available += Askable(i) ? 1 : 0;
    }
    if (available == 0) {
        Dialogs().MessageBox(WindowCaption(),
                             StdStr(tr("There is no mountain to ask in this list.")),
                             TMsgKind::Warning);
        return false;
    }
    aDone.assign(aQuizMountains.size(), false);
    for (size_t i = 0; i < aQuizMountains.size(); ++i) {
        aDone[i] = !Askable(i);
    }
    if (iQuestions > available) {
        //: Two lines: the number of questions set is larger than the list; it is lowered.
        Dialogs().MessageBox(WindowCaption(),
                             WindowsLines(tr("Number of questions exceeds number of mountains in "
                                             "the list!\nAuto-reset to maximum available.")),
                             TMsgKind::Warning);
        iQuestions = available;
    }
    iQuestion = 0;
    iCorrect = 0;
    laEval->setText(EvaluationCaption(0, 0));
    for (int row = 0; row < 4; ++row) {
        sgEval->item(row, 1)->setText(QString());
    }
    aMistakes.clear();
    mQuizRepeat->SetEnabled(false);
    StoreSeriesStart();
    pMapPanel->SeriesStarts();
    return true;
}

void TfMontara::QuestionSteps() {
    // The flags belong to the quiz list of the last "Start"; with no unasked mountain left the
    // draw below would never end.
    if (iQuestion >= iQuestions || aDone.size() != aQuizMountains.size() ||
        std::find(aDone.begin(), aDone.end(), false) == aDone.end()) {
        return;
    }
    ++iQuestion;
    laEval->setText(EvaluationCaption(iQuestion, iQuestions));
    edEval->clear();
    SetColor(*edEval, TColor::Default);
    edRegion->clear();
    for (QCheckBox* box : cbCountries) {
        box->setChecked(false);
    }
    int k = 0;
    do {
        k = Random(static_cast<int>(aQuizMountains.size()));
    } while (aDone[k]);
    aDone[k] = true;
    iAsked = aQuizMountains[k];
    const TMountain& mountain = aMountains[iAsked];
    edName->setText(QStr(ShownName(mountain.Name, sList)));
    PrepareAnswer(mountain);
    sAnswer = CorrectAnswer(mountain);
    SetPhase(TPhase::Answer);
    pMapPanel->QuestionAsked(KindInfo(Kind()).Answer == TAnswerControl::Map);
    FocusAnswer();
}

void TfMontara::AnswerSteps() {
    if (iQuestion > iQuestions) {
        return;
    }
    const std::optional<TJudgement> judged = JudgeAnswer();
    if (judged) {
        WriteVerdict(*edEval, QStr(judged->Text));
        SetColor(*edEval, judged->Color);
        StoreAnswer(judged->Given.Stored, judged->Correct.Stored, judged->Right);
        if (judged->Right) {
            ++iCorrect;
        } else {
            aMistakes.push_back(
                {iAsked, StdStr(edName->text()), judged->Given.Shown, judged->Correct.Shown});
        }
    }
    FinishAnswer(judged && judged->Right);
}

void TfMontara::FinishAnswer(bool right) {
    MapAnswerJudged(right);
    HearVerdict(*edEval, *laFacts);
    ShowScore();
    if (iQuestion == iQuestions) {
        // The box leaves the series' marks in view where the screen has room for it.
        Dialogs().MessageBox(WindowCaption(),
                             StdStr(tr("All questions have been done. Quiz over.")),
                             TMsgKind::Information,
                             {ReviewSummary(iCorrect, iQuestion, aMistakes.size()),
                              ReviewDetails(aMistakes), pMapPanel->MarksOnScreen()});
        EndSeries(true);
    } else {
        SetPhase(TPhase::Question);
    }
    tJudged.start();
}

void TfMontara::ShowScore() {
    const std::string cells[] = {FormatCount(iQuestion, ""), FormatCount(iCorrect, ""),
                                 FormatCount(iQuestion - iCorrect, ""),
                                 FormatCount(SuccessRate(iCorrect, iQuestion), "%")};
    for (int row = 0; row < 4; ++row) {
        sgEval->item(row, 1)->setText(QStr(cells[row]));
    }
}
