// What each kind of question does with its answer controls in the main window: which mountains
// it can ask, the controls it prepares for a question, its correct answer and its verdict.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "quiz/accents.h"
#include "quiz/countries.h"
#include "quiz/elevations.h"
#include "quiz/newquiz.h"
#include "quiz/regions.h"
#include "quiz/review.h"
#include "ui/main/mappanel.h"
#include "ui/main/montara.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/combobox.h"
#include "ui/toolkit/menuitem.h"
#include "ui/toolkit/qtext.h"

// Mountains without a range cannot be asked in a range quiz, nor those without a summit in a
// location quiz, nor over the world those of a continent whose choices could not be read.
bool TfMontara::Askable(size_t position) const {
    const size_t asked = aQuizMountains[position];
    const TMountain& mountain = aMountains[asked];
    switch (KindInfo(Kind()).Needs) {
        case TMountainNeeds::Range:
            if (mountain.Region.empty()) {
                return false;
            }
            break;
        case TMountainNeeds::Summit:
            if (!HasSummit(asked)) {
                return false;
            }
            break;
        case TMountainNeeds::Nothing:
            break;
    }
    return ChoicesOffered(Kind(), mountain.Continent, aContinents, mOptionsRegionManual->Checked());
}

// The choices that depend on the question.
void TfMontara::PrepareAnswer(const TMountain& mountain) {
    switch (KindInfo(Kind()).Answer) {
        case TAnswerControl::RegionList:
            // Over the whole world the list offers the ranges of the mountain's own continent.
            if (mOptionsRegionSelection->Checked() && mOptionsListAll->Checked()) {
                ShowRegionsOf(mountain.Continent);
            }
            break;
        case TAnswerControl::CountryBoxes:
            FillCountries(mountain.Continent, mountain.Countries, aContinents, cbCountries,
                          aCountryPools);
            for (QCheckBox* box : cbCountries) {
                box->setVisible(!box->text().isEmpty());  // a box without a country is no choice
            }
            break;
        case TAnswerControl::ElevationList:
        case TAnswerControl::ContinentList:
        case TAnswerControl::Map:
            break;
    }
}

// The keyboard waits at the answer, so that a series plays by keys alone.
void TfMontara::FocusAnswer() {
    QWidget* answer = nullptr;
    const TAnswerControl control = KindInfo(Kind()).Answer;
    switch (control) {
        case TAnswerControl::Map:
            answer = pbMap;
            break;
        case TAnswerControl::CountryBoxes: {
            const auto shown = std::find_if(cbCountries.begin(), cbCountries.end(),
                                            [](const QCheckBox* box) { return !box->isHidden(); });
            answer = shown == cbCountries.end() ? nullptr : *shown;
            break;
        }
        case TAnswerControl::RegionList:
            if (mOptionsRegionManual->Checked()) {
                answer = edRegion;
                break;
            }
            [[fallthrough]];
        case TAnswerControl::ElevationList:
        case TAnswerControl::ContinentList:
            answer = cobQuizCombos[ListSlot(control)];
            break;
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
    switch (Kind()) {
        case TQuizKind::Elevation: {
            const TLimits& limits = ListLimits(sList, aContinents, aWorldLimits);
            return mOptionsFeet->Checked() ? ElevationClass(limits, "ft", mountain.ElevationFt)
                                           : ElevationClass(limits, "m", mountain.Elevation);
        }
        case TQuizKind::Region:
            return mountain.Region;
        case TQuizKind::Continent:
            return ContinentName(mountain.Continent);
        case TQuizKind::Countries:
            return CountriesAnswer(cbCountries, mountain.Countries);
        case TQuizKind::Location:
            return HasSummit(iAsked) ? CoordinatesText(pMapPanel->Summit(iAsked)) : "";
    }
    return "";
}

// The answer given, judged against sAnswer; nullopt for a question that could not be asked.
std::optional<TfMontara::TJudgement> TfMontara::JudgeAnswer() const {
    std::string expected = sAnswer;
    std::string given;
    std::string shownGiven;  // the answer as the user gave it, for the review
    std::string correct = sAnswer;
    const TAnswerControl control = KindInfo(Kind()).Answer;
    switch (control) {
        case TAnswerControl::Map: {
            const std::optional<TLocationVerdict> verdict =
                pMapPanel->JudgeMark(iAsked, sList, sUnit);
            if (!verdict) {
                return std::nullopt;
            }
            return TJudgement{verdict->Right, verdict->Text,
                              verdict->Right ? TColor::Lime : TColor::Red, verdict->Given,
                              verdict->Correct};
        }
        case TAnswerControl::RegionList:
            if (mOptionsRegionManual->Checked()) {
                shownGiven = StdStr(edRegion->text());
                expected = RemoveAccents(sAnswer);
                given = RemoveAccents(shownGiven);
                break;
            }
            [[fallthrough]];
        case TAnswerControl::ElevationList:
        case TAnswerControl::ContinentList:
            given = shownGiven = SelectedText(*cobQuizCombos[ListSlot(control)]);
            break;
        case TAnswerControl::CountryBoxes:
            given = CountriesUserAnswer(cbCountries);
            shownGiven = CountryListText(PatternCaptions(cbCountries, given));
            correct = CountryListText(PatternCaptions(cbCountries, sAnswer));
            break;
    }
    if (given != expected) {
        return TJudgement{false, "False! Correct answer = " + ShownCorrectAnswer(), TColor::Red,
                          shownGiven, correct};
    }
    if (expected == sAnswer) {
        return TJudgement{true, "This is correct!", TColor::Lime, shownGiven, correct};
    }
    return TJudgement{true, "Correctly spelled answer = " + sAnswer, TColor::Yellow, shownGiven,
                      correct};
}

// For a countries question: the captions of the right boxes as shown, each with its leading
// blank, or "none..." when no box shows a right country.
std::string TfMontara::ShownCorrectAnswer() const {
    if (KindInfo(Kind()).Answer != TAnswerControl::CountryBoxes) {
        return sAnswer;
    }
    std::string shown;
    for (const std::string& caption : PatternCaptions(cbCountries, sAnswer)) {
        shown += (shown.empty() ? "" : ", ") + caption;
    }
    return shown.empty() ? "none..." : shown;
}
