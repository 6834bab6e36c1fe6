#include "quiz/countries.h"

#include <QCheckBox>
#include <algorithm>
#include <set>

#include "mountaindata/utf8text.h"
#include "quiz/random.h"
#include "ui/toolkit/checkbox.h"
#include "ui/toolkit/qtext.h"

namespace {

using TSources = std::vector<const std::vector<std::string>*>;

// Draw outcomes map to sources: 3 own : 3 continent : 2 further for Australia and North
// America, 1 own : 1 continent for the other lists.
std::pair<TSources, std::vector<int>> CandidateSources(const std::string& continentCode,
                                                       const std::vector<std::string>& own,
                                                       const TAllContinentData& aContinents) {
    static const std::vector<std::string> none;
    const int row = ContinentIndex(continentCode);
    const std::vector<std::string>& continent = row < 0 ? none : aContinents[row].Countries;
    if (continentCode == "AU" || continentCode == "NA") {
        const int further = ContinentIndex(continentCode == "AU" ? "EU" : "A2");
        return {{&own, &continent, &aContinents[further].Countries}, {0, 0, 0, 1, 1, 1, 2, 2}};
    }
    return {{&own, &continent}, {0, 1}};
}

std::string Caption(const QCheckBox* box) {
    return Utf8Trim(StdStr(box->text()));
}

}  // namespace

void FillCountries(const std::string& continentCode, const std::vector<std::string>& countries,
                   const TAllContinentData& aContinents, const TCountryBoxes& cbCountries) {
    const auto [sources, outcomes] = CandidateSources(continentCode, countries, aContinents);
    // Without enough different names the redraws below would never end. An empty name (a
    // mountain without countries, a blank line in a country file) would show as a box without a
    // country, so it is no candidate.
    std::set<std::string> pool;
    for (const auto* source : sources) {
        for (const std::string& name : *source) {
            if (!Utf8Trim(name).empty()) {
                pool.insert(name);
            }
        }
    }
    const size_t shown = std::min(pool.size(), cbCountries.size());

    std::vector<std::string> captions;
    while (captions.size() < shown) {
        const std::vector<std::string>& source =
            *sources[outcomes[Random(static_cast<int>(outcomes.size()))]];
        if (source.empty()) {
            continue;
        }
        const std::string candidate = source[Random(static_cast<int>(source.size()))];
        if (Utf8Trim(candidate).empty()) {
            continue;
        }
        const bool taken = std::any_of(captions.begin(), captions.end(),
                                       [&](const auto& c) { return Utf8Trim(c) == candidate; });
        if (!taken) {
            captions.push_back(" " + candidate);
        }
    }
    std::sort(captions.begin(), captions.end());  // byte order, as UTF-8 sorts
    captions.resize(cbCountries.size());
    for (size_t n = 0; n < cbCountries.size(); ++n) {
        SetCaption(*cbCountries[n], QStr(captions[n]));
    }
}

std::string CountriesAnswer(const TCountryBoxes& cbCountries,
                            const std::vector<std::string>& countries) {
    std::string pattern;
    for (const QCheckBox* box : cbCountries) {
        // A box left empty shows no country, so it is never a right one.
        const std::string caption = Caption(box);
        const bool right = !caption.empty() && std::find(countries.begin(), countries.end(),
                                                         caption) != countries.end();
        pattern += right ? '1' : '0';
    }
    return pattern;
}

std::string CountriesUserAnswer(const TCountryBoxes& cbCountries) {
    std::string pattern;
    for (const QCheckBox* box : cbCountries) {
        pattern += box->isChecked() ? '1' : '0';
    }
    return pattern;
}
