// Setting up a quiz in the main window: the kind and list handlers of the menus, the repeat of
// the last mistakes, and what each phase of the question cycle leaves enabled.
#include <QPushButton>
#include <utility>

#include "mountaindata/datafiles.h"
#include "progress/progressstore.h"
#include "quiz/newquiz.h"
#include "ui/main/mappanel.h"
#include "ui/main/montara.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"

TQuizKind TfMontara::Kind() const {
    return StoredKind(iQuizType).value();
}

void TfMontara::SetUpQuiz() {
    const TQuizWindow window{stTitle,
                             laUElevation,
                             edName,
                             edEval,
                             laEval,
                             sgEval,
                             mOptionsRegionManual->Checked(),
                             [this](TPhase phase) { SetPhase(phase); }};
    NewQuiz(iQuizType, iQuestionsSet, sList, aMountains, aContinents, aWorldLimits, sUnit,
            laQuizLabels, cobQuizCombos, *edRegion, *laCountries, cbCountries, aQuizMountains,
            iQuestions, iQuestion, iCorrect, window);
    MapQuizSetUp();
    ++iSetups;
    // A new quiz forgets the mistakes of the one before, and what the question steps kept of
    // the lists they filled.
    aMistakes.clear();
    ForgetSeries();
    aCountryPools.Clear();
    sRegionsShown.reset();
    tJudged.invalidate();
    KeepOptions();
}

// Between series the options may change and a series of the weakest may be set up; during one
// neither would act, so both are disabled. The kinds and lists stay enabled: each sets up a
// new quiz, which ends the series.
void TfMontara::SetPhase(TPhase phase) {
    ShowPhase(*btQuestion, phase);
    mOptions->SetEnabled(phase == TPhase::Start);
    mQuizWeakest->SetEnabled(phase == TPhase::Start);
    // Exploring while a question waits for its answer would look the answer up.
    mQuizExplore->SetEnabled(phase != TPhase::Answer);
}

// Why a quiz of the kind cannot be set up, as the user is told it; empty when it can.
std::string TfMontara::RefusalReason(TQuizKind kind, const std::string& listCode,
                                     bool typedRanges) const {
    if (KindInfo(kind).Needs == TMountainNeeds::Summit && !pMapPanel->SummitsError().empty()) {
        //: Two lines: why the mountain locations are missing (%1), then what follows from it.
        return WindowsLines(
            tr("%1\nThe location quiz cannot be set up.").arg(QStr(pMapPanel->SummitsError())));
    }
    return UnwinnableReason(kind, listCode, aContinents, typedRanges, *cobContinent);
}

// A quiz whose answers cannot be offered is not set up: the user is told why, and the window
// stays as it was.
bool TfMontara::QuizRefused(TQuizKind kind, const std::string& listCode, bool typedRanges) {
    const std::string reason = RefusalReason(kind, listCode, typedRanges);
    if (!reason.empty()) {
        Dialogs().MessageBox(WindowCaption(), reason, TMsgKind::Warning);
    }
    return !reason.empty();
}

// A kind asked over the whole world alone (the continent quiz) locks the mountain list while it
// is the current kind; a kind answered on the map shows it.
void TfMontara::ChooseQuizKind(TQuizKind kind) {
    LeaveExplore();
    const TQuizKindInfo& info = KindInfo(kind);
    if (QuizRefused(kind, info.WorldOnly ? WorldListCode : sList,
                    mOptionsRegionManual->Checked())) {
        return;
    }
    if (info.Answer == TAnswerControl::Map && !mOptionsMap->Checked()) {
        mOptionsMapClick(nullptr);
    }
    iQuizType = info.Stored;
    if (info.WorldOnly) {
        const int setups = iSetups;
        mOptionsListAll->Click();
        mOptionsList->SetEnabled(false);
        if (iSetups != setups) {
            return;  // the click has set up this very quiz; a second setup would show the same
        }
    } else {
        mOptionsList->SetEnabled(true);
    }
    SetUpQuiz();
}

void TfMontara::ChooseList(const std::string& code) {
    ExploreAround([this, &code] {
        if (QuizRefused(Kind(), code, mOptionsRegionManual->Checked())) {
            return;
        }
        for (int row = 0; row < MountainListCount; ++row) {
            aListItems[row]->SetChecked(MountainLists[row].Code == code);
        }
        sList = code;
        SetUpQuiz();
    });
}

// The menu items of the kinds and lists reach ChooseQuizKind and ChooseList as these do.
void TfMontara::mQuizElevationClick(QObject*) {
    ChooseQuizKind(TQuizKind::Elevation);
}
void TfMontara::mQuizRegionClick(QObject*) {
    ChooseQuizKind(TQuizKind::Region);
}
void TfMontara::mQuizContinentClick(QObject*) {
    ChooseQuizKind(TQuizKind::Continent);
}
void TfMontara::mQuizCountriesClick(QObject*) {
    ChooseQuizKind(TQuizKind::Countries);
}
void TfMontara::mQuizLocationClick(QObject*) {
    ChooseQuizKind(TQuizKind::Location);
}

void TfMontara::mOptionsListAFClick(QObject*) {
    ChooseList("AF");
}
void TfMontara::moptionsListASClick(QObject*) {
    ChooseList("A1");
}
void TfMontara::moptionsListAS2Click(QObject*) {
    ChooseList("A2");
}
void TfMontara::moptionsListAUClick(QObject*) {
    ChooseList("AU");
}
void TfMontara::moptionsListEUClick(QObject*) {
    ChooseList("EU");
}
void TfMontara::mOptionsListNAClick(QObject*) {
    ChooseList("NA");
}
void TfMontara::mOptionsListSAClick(QObject*) {
    ChooseList("SA");
}
void TfMontara::mOptionsListAllClick(QObject*) {
    ChooseList(WorldListCode);
}

// A quiz of the same kind over the same list that asks just the mountains answered falsely in
// the last series, each once. The setting of the number of questions stays as it is.
void TfMontara::mQuizRepeatClick(QObject*) {
    LeaveExplore();
    const TMistakes mistakes = StoredMistakes();
    if (mistakes.empty() || PhaseOf(*btQuestion) != TPhase::Start) {
        return;
    }
    const int64_t repeated = aProgress.RepeatFrom();
    TQuizList missed = RepeatList(mistakes);
    SetUpQuiz();
    iQuestions = static_cast<int32_t>(missed.size());
    aQuizMountains = std::move(missed);
    aProgress.Mode() = TSeriesMode::Repeat;
    aProgress.RepeatOf() = repeated;
}
