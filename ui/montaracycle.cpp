// The question cycle of the main window. The caption of btQuestion is its state: "Start"
// begins a series and asks the first question, "Question" asks the next, "Answer" judges.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "quiz/accents.h"
#include "quiz/countries.h"
#include "quiz/elevations.h"
#include "quiz/quizkinds.h"
#include "quiz/random.h"
#include "quiz/regions.h"
#include "quiz/scoring.h"
#include "ui/montara.h"
#include "ui/toolkit/combobox.h"
#include "ui/toolkit/dialogs.h"
#include "ui/toolkit/editcolor.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"

namespace {

const std::string QuizCaption = "Geography quiz";

}  // namespace

void TfMontara::btQuestionClick(QObject*) {
    const QString caption = btQuestion->text();
    if (caption == "Start") {
        StartSteps();
        QuestionSteps();
    } else if (caption == "Question") {
        QuestionSteps();
    } else {
        AnswerSteps();
    }
}

void TfMontara::btCancelClick(QObject*) {
    Dialogs().MessageBox(QuizCaption, "Quiz canceled by user.", TMsgKind::Information);
    btQuestion->setText(QStringLiteral("Start"));
    mOptions->SetEnabled(true);
}

void TfMontara::StartSteps() {
    aDone.assign(aQuizMountains.size(), false);
    int32_t available = static_cast<int32_t>(aQuizMountains.size());
    if (iQuizType == RegionKind) {
        // Mountains without a range cannot be asked in a range quiz.
        for (size_t i = 0; i < aQuizMountains.size(); ++i) {
            if (aQuizMountains[i].Region.empty()) {
                aDone[i] = true;
                --available;
            }
        }
    }
    if (iQuestions > available) {
        Dialogs().MessageBox(QuizCaption,
                             "Number of questions exceeds number of mountains in the list!\r\n"
                             "Auto-reset to maximum available.",
                             TMsgKind::Warning);
        iQuestions = available;
    }
    iQuestion = 0;
    iCorrect = 0;
    laEval->setText(QStringLiteral("Evaluation:"));
    for (int row = 0; row < 4; ++row) {
        sgEval->item(row, 1)->setText(QString());
    }
    mOptions->SetEnabled(false);
}

void TfMontara::QuestionSteps() {
    // The flags belong to the quiz list of the last "Start"; with no unasked mountain left the
    // draw below would never end.
    if (iQuestion >= iQuestions || aDone.size() != aQuizMountains.size() ||
        std::find(aDone.begin(), aDone.end(), false) == aDone.end()) {
        return;
    }
    ++iQuestion;
    laEval->setText(QStringLiteral("Evaluation (%1/%2):").arg(iQuestion).arg(iQuestions));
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
    const TMountain& mountain = aQuizMountains[k];
    edName->setText(QStr(mountain.Name));
    if (iQuizType == RegionKind && mOptionsRegionSelection->Checked() &&
        mOptionsListAll->Checked()) {
        // Over the whole world the list offers the ranges of the mountain's own continent.
        FillRegions(mountain.Continent, aContinents, *cobRegion);
    } else if (iQuizType == CountriesKind) {
        FillCountries(mountain.Continent, mountain.Countries, aContinents, cbCountries);
    }
    sAnswer = CorrectAnswer(mountain);
    btQuestion->setText(QStringLiteral("Answer"));
}

std::string TfMontara::CorrectAnswer(const TMountain& mountain) const {
    switch (iQuizType) {
        case ElevationKind: {
            const TLimits& limits = ListLimits(sList, aContinents, aWorldLimits);
            return mOptionsFeet->Checked() ? ElevationClass(limits, "ft", mountain.ElevationFt)
                                           : ElevationClass(limits, "m", mountain.Elevation);
        }
        case RegionKind:
            return mountain.Region;
        case ContinentKind:
            return ContinentName(mountain.Continent);
        default:
            return CountriesAnswer(cbCountries, mountain.Countries);
    }
}

void TfMontara::AnswerSteps() {
    if (iQuestion > iQuestions) {
        return;
    }
    std::string expected = sAnswer;
    std::string given;
    switch (iQuizType) {
        case ElevationKind:
            given = SelectedText(*cobElevation);
            break;
        case RegionKind:
            if (mOptionsRegionManual->Checked()) {
                expected = RemoveAccents(sAnswer);
                given = RemoveAccents(StdStr(edRegion->text()));
            } else {
                given = SelectedText(*cobRegion);
            }
            break;
        case ContinentKind:
            given = SelectedText(*cobContinent);
            break;
        default:
            given = CountriesUserAnswer(cbCountries);
    }
    if (given == expected) {
        if (expected == sAnswer) {
            edEval->setText(QStringLiteral("This is correct!"));
            SetColor(*edEval, TColor::Lime);
        } else {
            edEval->setText(QStr("Correctly spelled answer = " + sAnswer));
            SetColor(*edEval, TColor::Yellow);
        }
        ++iCorrect;
    } else {
        edEval->setText(QStr("False! Correct answer = " + ShownCorrectAnswer()));
        SetColor(*edEval, TColor::Red);
    }
    ShowScore();
    if (iQuestion == iQuestions) {
        Dialogs().MessageBox(QuizCaption, "All questions have been done. Quiz over.",
                             TMsgKind::Information);
        btQuestion->setText(QStringLiteral("Start"));
        mOptions->SetEnabled(true);
    } else {
        btQuestion->setText(QStringLiteral("Question"));
    }
}

// For a countries question: the captions of the right boxes as shown, each with its leading
// blank, or "none..." when no box shows a right country.
std::string TfMontara::ShownCorrectAnswer() const {
    if (iQuizType != CountriesKind) {
        return sAnswer;
    }
    std::string shown;
    for (size_t n = 0; n < cbCountries.size() && n < sAnswer.size(); ++n) {
        if (sAnswer[n] == '1') {
            shown += (shown.empty() ? "" : ", ") + StdStr(cbCountries[n]->text());
        }
    }
    return shown.empty() ? "none..." : shown;
}

void TfMontara::ShowScore() {
    const std::string cells[] = {FormatCount(iQuestion, ""), FormatCount(iCorrect, ""),
                                 FormatCount(iQuestion - iCorrect, ""),
                                 FormatCount(SuccessRate(iCorrect, iQuestion), "%")};
    for (int row = 0; row < 4; ++row) {
        sgEval->item(row, 1)->setText(QStr(cells[row]));
    }
}
