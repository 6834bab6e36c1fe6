#include "quiz/facts.h"

#include <algorithm>

#include "mountaindata/utf8text.h"
#include "quiz/countries.h"
#include "quiz/elevations.h"

namespace {

std::string CountriesPart(const std::vector<std::string>& countries) {
    const size_t count = std::count_if(countries.begin(), countries.end(), [](const auto& country) {
        return !CountryShown(country).empty();
    });
    if (count == 0) {
        return "";
    }
    return (count == 1 ? "Country: " : "Countries: ") + CountriesShown(countries);
}

}  // namespace

std::string FactsText(const TMountain& mountain, const std::string& unit) {
    const std::string metres = NumberText(mountain.Elevation) + " m";
    const std::string feet = NumberText(mountain.ElevationFt) + " ft";
    std::string text = unit == "ft" ? feet + " (" + metres + ")" : metres + " (" + feet + ")";
    const std::string region = Utf8Trim(mountain.Region);
    if (!region.empty()) {
        text += " - Range/region: " + region;
    }
    const std::string countries = CountriesPart(mountain.Countries);
    if (!countries.empty()) {
        text += " - " + countries;
    }
    return text;
}
