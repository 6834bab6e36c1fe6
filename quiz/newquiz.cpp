#include "quiz/newquiz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "mountaindata/datafiles.h"
#include "quiz/countries.h"
#include "quiz/elevations.h"
#include "quiz/mountainlists.h"
#include "quiz/quizlist.h"
#include "quiz/regions.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/checkbox.h"
#include "ui/toolkit/combobox.h"
#include "ui/toolkit/editcolor.h"
#include "ui/toolkit/qtext.h"

namespace {

void ShowAnswerControls(TAnswerControl control, const std::array<QLabel*, 3>& laQuizLabels,
                        const std::array<QComboBox*, 3>& cobQuizCombos, QLabel& laCountries,
                        const std::array<QCheckBox*, 5>& cbCountries, QLabel& laUElevation) {
    const bool countries = control == TAnswerControl::CountryBoxes;
    for (int k = 0; k < 3; ++k) {
        laQuizLabels[k]->setVisible(k == ListSlot(control));
        cobQuizCombos[k]->setVisible(k == ListSlot(control));
        if (!countries) {
            SetItemIndex(*cobQuizCombos[k], 0);
        }
    }
    if (control == TAnswerControl::ElevationList) {
        laUElevation.show();
    }
    laCountries.setVisible(countries);
    for (size_t n = 0; n < cbCountries.size(); ++n) {
        cbCountries[n]->setVisible(countries);
        if (countries) {
            //: A country box before the first question shows its number (%1).
            ShowPlaceholder(*cbCountries[n], QCoreApplication::translate("NewQuiz", "Country %1")
                                                 .arg(CountText(static_cast<long long>(n) + 1)));
        }
    }
}

// The choices that do not depend on the question.
void FillChoices(TAnswerControl control, const std::string& listCode,
                 const TAllContinentData& aContinents, const TLimits& aWorldLimits,
                 const std::string& unit, const std::array<QComboBox*, 3>& cobQuizCombos,
                 QLineEdit& edRegion, bool typedRanges) {
    switch (control) {
        case TAnswerControl::ElevationList:
            FillElevations(listCode, unit, aContinents, aWorldLimits,
                           *cobQuizCombos[ListSlot(control)]);
            break;
        case TAnswerControl::RegionList:
            if (typedRanges) {
                edRegion.show();
                edRegion.clear();
                cobQuizCombos[ListSlot(control)]->hide();
            } else {
                FillRegions(listCode, aContinents, *cobQuizCombos[ListSlot(control)]);
            }
            break;
        case TAnswerControl::ContinentList:  // the continents never change
        case TAnswerControl::CountryBoxes:   // filled for each question
        case TAnswerControl::Map:
            break;
    }
}

void ResetEvaluation(const TQuizWindow& window) {
    window.edName->clear();
    window.edEval->clear();
    SetColor(*window.edEval, TColor::Default);
    window.laEval->setText(EvaluationCaption(0, 0));
    for (int row = 0; row < 4; ++row) {
        window.sgEval->item(row, 1)->setText(QString());
    }
    window.showPhase(TPhase::Start);
}

}  // namespace

bool ChoicesOffered(TQuizKind kind, const std::string& continentCode,
                    const TAllContinentData& aContinents, bool typedRanges) {
    const int row = ContinentIndex(continentCode);
    switch (KindInfo(kind).Answer) {
        case TAnswerControl::RegionList:
            return typedRanges || (row >= 0 && !aContinents[row].Regions.empty());
        case TAnswerControl::CountryBoxes:
            return row >= 0 && !aContinents[row].Countries.empty();
        case TAnswerControl::ElevationList:
        case TAnswerControl::ContinentList:
        case TAnswerControl::Map:
            return true;
    }
    return true;
}

std::string UnwinnableReason(TQuizKind kind, const std::string& listCode,
                             const TAllContinentData& aContinents, bool typedRanges,
                             const QComboBox& cobContinent) {
    if (KindInfo(kind).Answer == TAnswerControl::ContinentList) {
        return cobContinent.count() == 0 ? StdStr(QCoreApplication::translate(
                                               "NewQuiz", "There is no continent to choose from."))
                                         : "";
    }
    const bool ranges = KindInfo(kind).Answer == TAnswerControl::RegionList;
    if (listCode == WorldListCode) {
        for (const std::string& code : ContinentCodes) {
            if (ChoicesOffered(kind, code, aContinents, typedRanges)) {
                return "";
            }
        }
        return StdStr(ranges ? QCoreApplication::translate(
                                   "NewQuiz", "No continent's range list could be read.")
                             : QCoreApplication::translate(
                                   "NewQuiz", "No continent's country list could be read."));
    }
    if (ChoicesOffered(kind, listCode, aContinents, typedRanges)) {
        return "";
    }
    const TMountainListInfo* list = MountainList(listCode);
    const QString name = list ? ShownListText(list->Name) : QStr(listCode);
    if (ranges) {
        //: %1 names a mountain list ("Asia II").
        return StdStr(
            QCoreApplication::translate("NewQuiz", "The range list of %1 could not be read.")
                .arg(name));
    }
    //: %1 names a mountain list ("Asia II").
    return StdStr(
        QCoreApplication::translate("NewQuiz", "The country list of %1 could not be read.")
            .arg(name));
}

void SetTitle(int kind, const std::string& listCode, QLabel& stTitle) {
    const TMountainListInfo* list = MountainList(listCode);
    //: The quiz title: %1 the program's caption ("Geography quiz"), %2 the mountain list's title
    //: ("European Mountains"), %3 the kind of quiz ("Mountain elevation").
    stTitle.setText(QCoreApplication::translate("NewQuiz", "%1: %2 - %3.")
                        .arg(QStr(WindowCaption()), list ? ShownListText(list->Title) : QString(),
                             QStr(ShownKindName(kind))));
}

QString EvaluationCaption(int question, int questions) {
    if (question <= 0) {
        //: Above the evaluation grid before the first question.
        return QCoreApplication::translate("NewQuiz", "Evaluation:");
    }
    //: Above the evaluation grid: the question on display (%1) of those of the series (%2).
    return QCoreApplication::translate("NewQuiz", "Evaluation (%1/%2):")
        .arg(CountText(question), CountText(questions));
}

void NewQuiz(int kind, int32_t questionsSet, const std::string& listCode,
             const TMountains& aMountains, const TAllContinentData& aContinents,
             const TLimits& aWorldLimits, const std::string& unit,
             const std::array<QLabel*, 3>& laQuizLabels,
             const std::array<QComboBox*, 3>& cobQuizCombos, QLineEdit& edRegion,
             QLabel& laCountries, const std::array<QCheckBox*, 5>& cbCountries,
             TQuizList& aQuizMountains, int32_t& iQuestions, int32_t& iQuestion, int32_t& iCorrect,
             const TQuizWindow& window) {
    const TAnswerControl control = KindInfo(StoredKind(kind).value()).Answer;
    SetTitle(kind, listCode, *window.stTitle);
    BuildQuizList(listCode, aMountains, aQuizMountains);
    window.laUElevation->hide();
    ShowAnswerControls(control, laQuizLabels, cobQuizCombos, laCountries, cbCountries,
                       *window.laUElevation);
    edRegion.hide();
    FillChoices(control, listCode, aContinents, aWorldLimits, unit, cobQuizCombos, edRegion,
                window.typedRanges);
    iQuestions = questionsSet;
    iQuestion = 0;
    iCorrect = 0;
    ResetEvaluation(window);
}
