// The main window's part in keeping the learner's progress: series and answers go to the
// store through the progress link, "Repeat mistakes" reads them back, and "Practise weakest"
// asks the least known.
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <map>

#include "progress/progressstore.h"
#include "quiz/quizlist.h"
#include "quiz/review.h"
#include "ui/main/explorer.h"
#include "ui/main/montara.h"
#include "ui/main/progresslink.h"
#include "ui/toolkit/firstpaint.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"

TfMontara::~TfMontara() = default;

// The SQL driver and the file wait until the window is on the screen, unless a step needs
// them first (a Start, "Practise weakest", the statistics).
void TfMontara::OpenStoreWhenShown() {
    aProgress.SetUp(TProgressStore::DefaultPath(), QStr(sList), iQuizType);
    AfterFirstPaint(*this, [this] { OpenStore(); });
}

// The last series is offered for repeating when the quiz set up at start is its quiz.
void TfMontara::OpenStore() {
    aProgress.Open();
    mQuizRepeat->SetEnabled(PhaseOf(*btQuestion) == TPhase::Start && !StoredMistakes().empty());
}

void TfMontara::ReportStore() {
    aProgress.Report();
}

void TfMontara::StoreSeriesStart() {
    aProgress.SeriesStarts(QStr(sList), iQuizType, QStr(sUnit), iQuestions);
}

void TfMontara::StoreAnswer(const std::string& given, const std::string& correct, bool right) {
    aProgress.Answered({edName->text(), iQuizType, QStr(given), QStr(correct), right});
}

void TfMontara::StoreSeriesEnd(bool finished) {
    aProgress.SeriesEnds(finished);
}

// A new quiz forgets the mistakes of the one before.
void TfMontara::ForgetSeries() {
    aProgress.Forget();
    mQuizRepeat->SetEnabled(false);
}

// The stored mistakes of the series to repeat, over the mountains of the list, their answers in
// the language in use whatever the language they were given in.
TMistakes TfMontara::StoredMistakes() {
    const std::vector<TStoredMistake> stored = aProgress.Mistakes();
    if (stored.empty()) {
        return {};
    }
    TQuizList list;
    BuildQuizList(sList, aMountains, list);
    std::map<QString, size_t> positions;
    for (const size_t position : list) {
        positions.emplace(QStr(ShownName(aMountains[position].Name, sList)), position);
    }
    TMistakes mistakes;
    for (const TStoredMistake& mistake : stored) {
        const auto found = positions.find(mistake.Mountain);
        if (found != positions.end()) {
            mistakes.push_back({found->second, StdStr(mistake.Mountain),
                                ShownStoredAnswer(Kind(), StdStr(mistake.Given), aCountryNames),
                                ShownStoredAnswer(Kind(), StdStr(mistake.Correct), aCountryNames)});
        }
    }
    return mistakes;
}

// The current kind over the current list, asking the weakest mountains first.
void TfMontara::mQuizWeakestClick(QObject*) {
    LeaveExplore();
    if (PhaseOf(*btQuestion) != TPhase::Start) {
        return;
    }
    SetUpQuiz();
    TQuizList askable;
    std::vector<QString> names;
    for (size_t i = 0; i < aQuizMountains.size(); ++i) {
        if (Askable(i)) {
            askable.push_back(aQuizMountains[i]);
            names.push_back(QStr(ShownName(aMountains[askable.back()].Name, sList)));
        }
    }
    TQuizList chosen;
    for (const size_t i :
         aProgress.Weakest(names, iQuizType, static_cast<size_t>(std::max(iQuestions, 0)),
                           QRandomGenerator::global()->generate64())) {
        chosen.push_back(askable[i]);
    }
    iQuestions = static_cast<int32_t>(chosen.size());
    aQuizMountains = std::move(chosen);
}
