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
                          aCountryPools, aCountryNames);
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
// The answers are judged by what they stand for, never by a translated text: the continent by
// its place in the list, the countries by the data's names.
std::optional<TfMontara::TJudgement> TfMontara::JudgeAnswer() const {
    std::string expected = sAnswer;
    std::string given;
    bool typed = false;
    TAnswerText answered;  // the answer as the user gave it
    TAnswerText correct{sAnswer, sAnswer};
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
                answered.Shown = answered.Stored = StdStr(edRegion->text());
                typed = true;
                expected = RemoveAccents(sAnswer);
                given = RemoveAccents(answered.Shown);
                break;
            }
            given = answered.Shown = answered.Stored = SelectedText(*cobRegion);
            break;
        case TAnswerControl::ElevationList: {
            given = answered.Shown = SelectedText(*cobElevation);
            const TLimits& limits = ListLimits(sList, aContinents, aWorldLimits);
            const int asked =
                mOptionsFeet->Checked()
                    ? ElevationClassIndex(limits, "ft", aMountains[iAsked].ElevationFt)
                    : ElevationClassIndex(limits, "m", aMountains[iAsked].Elevation);
            answered.Stored =
                IntervalText(limits, sUnit, cobElevation->currentIndex(), TWording::Stored);
            correct.Stored = IntervalText(limits, sUnit, asked, TWording::Stored);
            break;
        }
        case TAnswerControl::ContinentList: {
            answered.Shown = SelectedText(*cobContinent);
            const int chosen = cobContinent->currentIndex();
            const std::vector<std::string> stored = ContinentChoices(TWording::Stored);
            answered.Stored = chosen < static_cast<int>(stored.size()) ? stored[chosen] : "";
            const std::string& continent = aMountains[iAsked].Continent;
            correct.Stored = ContinentName(continent, TWording::Stored);
            given = std::to_string(chosen);
            expected = std::to_string(ContinentChoiceIndex(continent));
            break;
        }
        case TAnswerControl::CountryBoxes:
            given = CountriesUserAnswer(cbCountries);
            answered = {CountryListText(PatternCaptions(cbCountries, given)),
                        CountryListText(PatternCountries(cbCountries, given), TWording::Stored)};
            correct = {CountryListText(PatternCaptions(cbCountries, sAnswer)),
                       CountryListText(PatternCountries(cbCountries, sAnswer), TWording::Stored)};
            break;
    }
    if (given != expected) {
        //: The verdict of a false answer: %1 is the correct one.
        return TJudgement{false,
                          StdStr(tr("False! Correct answer = %1").arg(QStr(ShownCorrectAnswer()))),
                          TColor::Red, answered, correct};
    }
    if (!typed || expected == sAnswer) {
        return TJudgement{true, StdStr(tr("This is correct!")), TColor::Lime, answered, correct};
    }
    //: The verdict of a typed range without its accents: %1 is the range as the data write it.
    return TJudgement{true, StdStr(tr("Correctly spelled answer = %1").arg(QStr(sAnswer))),
                      TColor::Yellow, answered, correct};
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
    //: The correct answer of a countries question where no box shows a right country.
    return shown.empty() ? StdStr(tr("none...")) : shown;
}
