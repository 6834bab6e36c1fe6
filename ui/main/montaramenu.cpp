// The "Quiz", "Options" and "Help" menu handlers of the main window.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <utility>

#include "altiquest/version.h"
#include "mountaindata/conversion.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/utf8text.h"
#include "progress/progressstore.h"
#include "quiz/elevations.h"
#include "quiz/newquiz.h"
#include "quiz/quizkinds.h"
#include "quiz/regions.h"
#include "quiz/review.h"
#include "ui/help/help.h"
#include "ui/main/montara.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"

void TfMontara::SetUpQuiz() {
    const TQuizWindow window{stTitle,
                             laUElevation,
                             edName,
                             edEval,
                             laEval,
                             sgEval,
                             mOptions,
                             btQuestion,
                             mOptionsRegionManual,
                             mOptionsRegionSelection};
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

// A quiz whose answers cannot be offered is not set up: the user is told why, and the window
// stays as it was.
bool TfMontara::QuizRefused(int kind, const std::string& listCode, bool typedRanges) {
    const std::string reason =
        UnwinnableReason(kind, listCode, aContinents, typedRanges, *cobContinent);
    if (!reason.empty()) {
        Dialogs().MessageBox(WindowCaption, reason, TMsgKind::Warning);
    }
    return !reason.empty();
}

// The continent quiz always runs over the whole world (over one continent's list the answer
// would always be the same), so it locks the mountain list while it is the current kind.
void TfMontara::ChooseQuizKind(int kind) {
    if (QuizRefused(kind, kind == ContinentKind ? WorldListCode : sList,
                    mOptionsRegionManual->Checked())) {
        return;
    }
    iQuizType = kind;
    if (kind == ContinentKind) {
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

void TfMontara::ChooseList(TMenuItem* item, const std::string& code) {
    if (QuizRefused(iQuizType, code, mOptionsRegionManual->Checked())) {
        return;
    }
    for (TMenuItem* listItem : {mOptionsListAF, moptionsListAS, moptionsListAS2, moptionsListAU,
                                moptionsListEU, mOptionsListNA, mOptionsListSA, mOptionsListAll}) {
        listItem->SetChecked(listItem == item);
    }
    sList = code;
    SetUpQuiz();
}

void TfMontara::mQuizElevationClick(QObject*) {
    ChooseQuizKind(ElevationKind);
}
void TfMontara::mQuizRegionClick(QObject*) {
    ChooseQuizKind(RegionKind);
}
void TfMontara::mQuizContinentClick(QObject*) {
    ChooseQuizKind(ContinentKind);
}
void TfMontara::mQuizCountriesClick(QObject*) {
    ChooseQuizKind(CountriesKind);
}

// A quiz of the same kind over the same list that asks just the mountains answered falsely in
// the last series, each once. The setting of the number of questions stays as it is.
void TfMontara::mQuizRepeatClick(QObject*) {
    const TMistakes mistakes = StoredMistakes();
    if (mistakes.empty() || btQuestion->text() != "Start") {
        return;
    }
    const int64_t repeated = iRepeatFrom;
    TQuizList missed = RepeatList(mistakes);
    SetUpQuiz();
    iQuestions = static_cast<int32_t>(missed.size());
    aQuizMountains = std::move(missed);
    eSeriesMode = TSeriesMode::Repeat;
    iRepeatOf = repeated;
}

void TfMontara::mQuizExitClick(QObject*) {
    close();
}

void TfMontara::mOptionsListAFClick(QObject*) {
    ChooseList(mOptionsListAF, "AF");
}
void TfMontara::moptionsListASClick(QObject*) {
    ChooseList(moptionsListAS, "A1");
}
void TfMontara::moptionsListAS2Click(QObject*) {
    ChooseList(moptionsListAS2, "A2");
}
void TfMontara::moptionsListAUClick(QObject*) {
    ChooseList(moptionsListAU, "AU");
}
void TfMontara::moptionsListEUClick(QObject*) {
    ChooseList(moptionsListEU, "EU");
}
void TfMontara::mOptionsListNAClick(QObject*) {
    ChooseList(mOptionsListNA, "NA");
}
void TfMontara::mOptionsListSAClick(QObject*) {
    ChooseList(mOptionsListSA, "SA");
}
void TfMontara::mOptionsListAllClick(QObject*) {
    ChooseList(mOptionsListAll, WorldListCode);
}

// Cancel, or nothing but blanks, leaves the setting as it was.
void TfMontara::mOptionsQuestionsClick(QObject*) {
    const std::optional<std::string> text = Dialogs().InputBox(
        WindowCaption, "Number of questions",
        // a repeat asks as many as there were mistakes, not the setting
        std::to_string(eSeriesMode == TSeriesMode::Repeat ? iQuestionsSet : iQuestions));
    if (!text) {
        return;
    }
    const std::string number = Utf8Trim(*text);
    if (number.empty()) {
        return;
    }
    iQuestionsSet = std::max(StrToInt(number), MinimumQuestions);
    KeepOptions();
}

void TfMontara::mOptionsRegionManualClick(QObject*) {
    mOptionsRegionManual->SetChecked(true);
    mOptionsRegionSelection->SetChecked(false);
    KeepOptions();
    if (iQuizType == RegionKind) {
        edRegion->show();
        edRegion->clear();
        cobRegion->hide();
    }
}

void TfMontara::mOptionsRegionSelectionClick(QObject*) {
    if (iQuizType == RegionKind && QuizRefused(RegionKind, sList, false)) {
        return;  // typed ranges stay possible
    }
    mOptionsRegionManual->SetChecked(false);
    mOptionsRegionSelection->SetChecked(true);
    KeepOptions();
    if (iQuizType == RegionKind) {
        edRegion->hide();
        cobRegion->show();
        cobRegion->clear();
        sRegionsShown.reset();
        // Over the whole world each question fills the list; over one list nothing else would
        // until the next setup, and no answer could be read.
        if (!mOptionsListAll->Checked()) {
            FillRegions(sList, aContinents, *cobRegion);
        }
    }
}

void TfMontara::mOptionsFeetClick(QObject*) {
    const bool feet = !mOptionsFeet->Checked();
    mOptionsFeet->SetChecked(feet);
    sUnit = feet ? "ft" : "m";
    laUElevation->setText(QStr(sUnit));
    KeepOptions();
    if (iQuizType == ElevationKind) {
        FillElevations(sList, sUnit, aContinents, aWorldLimits, *cobElevation);
    }
}

void TfMontara::mHelpHelpClick(QObject*) {
    if (fHelp->isVisible()) {
        fHelp->close();
    } else {
        fHelp->show();
    }
}

void TfMontara::mHelpAboutClick(QObject*) {
    const std::string version =
        "Altiquest " ALTIQUEST_VERSION ", written by the Altiquest developers, December 2026.";
    Dialogs().MessageBox("About \"Altiquest\"",
                         WindowCaption + ":\r\nMountains of the world.\r\n\r\n" + version,
                         TMsgKind::Information);
}
