// The main window's part in keeping the learner's progress: series and answers go to the
// store, "Repeat mistakes" reads them back, and "Practise weakest" asks the least known.
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <map>

#include "progress/progressstore.h"
#include "progress/weakest.h"
#include "quiz/quizlist.h"
#include "quiz/review.h"
#include "ui/main/montara.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"

TfMontara::~TfMontara() = default;

// The last series is offered for repeating when the quiz set up at start is its quiz.
void TfMontara::OpenStore() {
    aStore = std::make_unique<TProgressStore>();
    ReportStore();
    iRepeatFrom = aStore->LastSeries(QStr(sList), iQuizType);
    mQuizRepeat->SetEnabled(btQuestion->text() == "Start" && !StoredMistakes().empty());
}

void TfMontara::ReportStore() {
    if (const std::optional<QString> message = aStore->TakeMessage()) {
        Dialogs().MessageBox(WindowCaption, StdStr(*message), TMsgKind::Warning);
    }
}

void TfMontara::StoreSeriesStart() {
    if (!aStore) {
        return;
    }
    aStore->BeginSeries({QStr(sList), iQuizType, QStr(sUnit), iQuestions, eSeriesMode,
                         eSeriesMode == TSeriesMode::Repeat ? iRepeatOf : 0});
    ReportStore();
}

void TfMontara::StoreAnswer(const std::string& given, const std::string& correct, bool right) {
    if (!aStore) {
        return;
    }
    aStore->StoreAnswer({edName->text(), iQuizType, QStr(given), QStr(correct), right});
    ReportStore();
}

void TfMontara::StoreSeriesEnd(bool finished) {
    if (!aStore || aStore->OpenSeries() == 0) {
        return;  // a Cancel between series
    }
    iRepeatFrom = aStore->OpenSeries();
    aStore->EndSeries(finished ? TSeriesOutcome::Finished : TSeriesOutcome::Cancelled);
    ReportStore();
}

// A new quiz forgets the mistakes of the one before.
void TfMontara::ForgetSeries() {
    eSeriesMode = TSeriesMode::Normal;
    iRepeatOf = 0;
    iRepeatFrom = 0;
    mQuizRepeat->SetEnabled(false);
}

// The stored mistakes of the series to repeat, over the mountains of the list.
TMistakes TfMontara::StoredMistakes() const {
    if (!aStore || iRepeatFrom == 0) {
        return {};
    }
    TQuizList list;
    BuildQuizList(sList, aMountains, list);
    std::map<QString, size_t> positions;
    for (const size_t position : list) {
        positions.emplace(QStr(ShownName(aMountains[position].Name, sList)), position);
    }
    TMistakes mistakes;
    for (const TStoredMistake& stored : aStore->Repeatable(iRepeatFrom).Mistakes) {
        const auto found = positions.find(stored.Mountain);
        if (found != positions.end()) {
            mistakes.push_back({found->second, StdStr(stored.Mountain), StdStr(stored.Given),
                                StdStr(stored.Correct)});
        }
    }
    return mistakes;
}

// The current kind over the current list, asking the weakest mountains first.
void TfMontara::mQuizWeakestClick(QObject*) {
    if (btQuestion->text() != "Start") {
        return;
    }
    SetUpQuiz();
    const std::map<QString, TItemState> items =
        aStore ? aStore->ItemsOfKind(iQuizType) : std::map<QString, TItemState>{};
    TQuizList askable;
    std::vector<TItemState> states;
    for (size_t i = 0; i < aQuizMountains.size(); ++i) {
        if (Askable(i)) {
            askable.push_back(aQuizMountains[i]);
            const auto item = items.find(QStr(ShownName(aMountains[askable.back()].Name, sList)));
            states.push_back(item == items.end() ? TItemState{} : item->second);
        }
    }
    const TMillis now = aStore ? aStore->Now() : 0;
    TQuizList chosen;
    for (const size_t i : WeakestSeries(states, now, static_cast<size_t>(std::max(iQuestions, 0)),
                                        QRandomGenerator::global()->generate64())) {
        chosen.push_back(askable[i]);
    }
    iQuestions = static_cast<int32_t>(chosen.size());
    aQuizMountains = std::move(chosen);
    eSeriesMode = TSeriesMode::Weakest;
}
