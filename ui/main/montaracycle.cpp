// The question cycle of the main window. The caption of btQuestion is its state: "Start"
// begins a series and asks the first question, "Question" asks the next, "Answer" judges.
#include <QApplication>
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
#include "quiz/location.h"
#include "quiz/newquiz.h"
#include "quiz/quizkinds.h"
#include "quiz/random.h"
#include "quiz/regions.h"
#include "quiz/review.h"
#include "quiz/scoring.h"
#include "ui/main/montara.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/caption.h"
#include "ui/toolkit/combobox.h"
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
    const QString caption = btQuestion->text();
    if (caption == "Start") {
        if (StartSteps()) {
            QuestionSteps();
        }
    } else if (caption == "Question") {
        QuestionSteps();
    } else {
        AnswerSteps();
    }
}

void TfMontara::btCancelClick(QObject*) {
    Dialogs().MessageBox(WindowCaption, "Quiz canceled by user.", TMsgKind::Information);
    EndSeries(false);
}

// The series is over, finished or cancelled: the options are free again, and its mistakes may
// be repeated.
void TfMontara::EndSeries(bool finished) {
    btQuestion->setText(QStringLiteral("Start"));
    mOptions->SetEnabled(true);
    StoreSeriesEnd(finished);
    mQuizRepeat->SetEnabled(!StoredMistakes().empty());
}

// Mountains without a range cannot be asked in a range quiz, nor those without a summit in a
// location quiz, nor over the world those of a continent whose choices could not be read.
bool TfMontara::Askable(size_t position) const {
    if (iQuizType == LocationKind) {
        return HasSummit(aQuizMountains[position]);
    }
    const TMountain& mountain = aMountains[aQuizMountains[position]];
    return (iQuizType != RegionKind || !mountain.Region.empty()) &&
           ChoicesOffered(iQuizType, mountain.Continent, aContinents,
                          mOptionsRegionManual->Checked());
}

// False when no mountain of the list can be asked: the user is told so and nothing changes.
bool TfMontara::StartSteps() {
    int32_t available = 0;
    for (size_t i = 0; i < aQuizMountains.size(); ++i) {
        available += Askable(i) ? 1 : 0;
    }
    if (available == 0) {
        Dialogs().MessageBox(WindowCaption, "There is no mountain to ask in this list.",
                             TMsgKind::Warning);
        return false;
    }
    aDone.assign(aQuizMountains.size(), false);
    for (size_t i = 0; i < aQuizMountains.size(); ++i) {
        aDone[i] = !Askable(i);
    }
    if (iQuestions > available) {
        Dialogs().MessageBox(WindowCaption,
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
    aMistakes.clear();
    mQuizRepeat->SetEnabled(false);
    StoreSeriesStart();
    MapSeriesStarts();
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
    iAsked = aQuizMountains[k];
    const TMountain& mountain = aMountains[iAsked];
    edName->setText(QStr(ShownName(mountain.Name, sList)));
    if (iQuizType == RegionKind && mOptionsRegionSelection->Checked() &&
        mOptionsListAll->Checked()) {
        // Over the whole world the list offers the ranges of the mountain's own continent.
        ShowRegionsOf(mountain.Continent);
    } else if (iQuizType == CountriesKind) {
        FillCountries(mountain.Continent, mountain.Countries, aContinents, cbCountries,
                      aCountryPools);
        for (QCheckBox* box : cbCountries) {
            box->setVisible(!box->text().isEmpty());  // a box without a country is no choice
        }
    }
    sAnswer = CorrectAnswer(mountain);
    btQuestion->setText(QStringLiteral("Answer"));
    MapQuestionAsked();
    FocusAnswer();
}

// The keyboard waits at the answer, so that a series plays by keys alone.
void TfMontara::FocusAnswer() {
    QWidget* answer = nullptr;
    if (iQuizType == LocationKind) {
        answer = pbMap;
    } else if (iQuizType == CountriesKind) {
        const auto shown = std::find_if(cbCountries.begin(), cbCountries.end(),
                                        [](const QCheckBox* box) { return !box->isHidden(); });
        answer = shown == cbCountries.end() ? nullptr : *shown;
    } else if (iQuizType == RegionKind && mOptionsRegionManual->Checked()) {
        answer = edRegion;
    } else {
        answer = cobQuizCombos[iQuizType];
    }
    if (answer) {
        answer->setFocus(Qt::OtherFocusReason);
    }
}

// Fills the region list only when it holds another continent's regions, and selects the first.
void TfMontara::ShowRegionsOf(const std::string& continentCode) {
    const int row = ContinentIndex(continentCode);
    const int count = row < 0 ? 0 : static_cast<int>(aContinents[row].Regions.size());
    if (sRegionsShown == continentCode && cobRegion->count() == count) {
        SetItemIndex(*cobRegion, 0);
        return;
    }
    FillRegions(continentCode, aContinents, *cobRegion);
    sRegionsShown = continentCode;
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
        case LocationKind:
            return HasSummit(iAsked) ? CoordinatesText(*aSummits[iAsked]) : "";
        default:
            return CountriesAnswer(cbCountries, mountain.Countries);
    }
}

void TfMontara::AnswerSteps() {
    if (iQuestion > iQuestions) {
        return;
    }
    if (iQuizType == LocationKind) {
        FinishAnswer(JudgeLocationAnswer());
        return;
    }
    std::string expected = sAnswer;
    std::string given;
    std::string shownGiven;  // the answer as the user gave it, for the review
    switch (iQuizType) {
        case ElevationKind:
            given = shownGiven = SelectedText(*cobElevation);
            break;
        case RegionKind:
            if (mOptionsRegionManual->Checked()) {
                shownGiven = StdStr(edRegion->text());
                expected = RemoveAccents(sAnswer);
                given = RemoveAccents(shownGiven);
            } else {
                given = shownGiven = SelectedText(*cobRegion);
            }
            break;
        case ContinentKind:
            given = shownGiven = SelectedText(*cobContinent);
            break;
        default:
            given = CountriesUserAnswer(cbCountries);
            shownGiven = CountryListText(PatternCaptions(cbCountries, given));
    }
    const std::string correct = iQuizType == CountriesKind
                                    ? CountryListText(PatternCaptions(cbCountries, sAnswer))
                                    : sAnswer;
    StoreAnswer(shownGiven, correct, given == expected);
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
        aMistakes.push_back({iAsked, StdStr(edName->text()), shownGiven, correct});
    }
    FinishAnswer(given == expected);
}

void TfMontara::FinishAnswer(bool right) {
    MapAnswerJudged(right);
    ShowScore();
    if (iQuestion == iQuestions) {
        Dialogs().MessageBox(
            WindowCaption, "All questions have been done. Quiz over.", TMsgKind::Information,
            {ReviewSummary(iCorrect, iQuestion, aMistakes.size()), ReviewDetails(aMistakes)});
        EndSeries(true);
    } else {
        btQuestion->setText(QStringLiteral("Question"));
    }
    tJudged.start();
}

// For a countries question: the captions of the right boxes as shown, each with its leading
// blank, or "none..." when no box shows a right country.
std::string TfMontara::ShownCorrectAnswer() const {
    if (iQuizType != CountriesKind) {
        return sAnswer;
    }
    std::string shown;
    for (const std::string& caption : PatternCaptions(cbCountries, sAnswer)) {
        shown += (shown.empty() ? "" : ", ") + caption;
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
