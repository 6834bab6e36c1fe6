#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/continents.h"

class QCheckBox;
class QString;

using TCountryBoxes = std::array<QCheckBox*, 5>;

// The different country names, trimmed and never empty, that the country lists of a mountain
// list offer its boxes: the list's own countries and those of its neighbour pool (MountainLists:
// Europe's for Australia, Asia II's for North America). Kept per pair of lists, so that a
// question does not gather them again; clear it whenever the continent data may have changed
// (the window does at each quiz setup).
class TCountryPools {
public:
    const std::set<std::string>& Of(const std::string& continentCode,
                                    const TAllContinentData& aContinents);
    void Clear() { pools_.clear(); }

private:
    using TKey = std::pair<const std::vector<std::string>*, const std::vector<std::string>*>;
    std::map<TKey, std::set<std::string>> pools_;
};

// A mountain's countries as the country boxes show them (names), joined by ", "; a country
// without a name is left out.
std::string CountriesShown(const std::vector<std::string>& countries, const TCountryNames& names);

// Shows five different countries, sorted, as " Name" captions of the boxes: drawn from the
// mountain's own countries, its list's countries and those of the list's neighbour pool. A
// country counts as its trimmed name. With fewer than five names to draw from, the boxes left
// over stay empty.
void FillCountries(const std::string& continentCode, const std::vector<std::string>& countries,
                   const TAllContinentData& aContinents, const TCountryBoxes& cbCountries);

// The same, with the names of the lists taken from pools kept between questions.
void FillCountries(const std::string& continentCode, const std::vector<std::string>& countries,
                   const TAllContinentData& aContinents, const TCountryBoxes& cbCountries,
                   TCountryPools& pools);

// The same, each country captioned by its name in the language in use (names): sorted by the
// bytes of the names as written, by the language's alphabetical order when translated. Each box
// keeps the data's name of its country, by which the answer is judged and stored.
void FillCountries(const std::string& continentCode, const std::vector<std::string>& countries,
                   const TAllContinentData& aContinents, const TCountryBoxes& cbCountries,
                   TCountryPools& pools, const TCountryNames& names);

// The data's name of the country a box shows ("" for a box without one); for a box not filled
// by FillCountries, its trimmed caption.
std::string BoxCountry(const QCheckBox& box);

// Captions a box with a text that names no country ("Country 1").
void ShowPlaceholder(QCheckBox& box, const QString& caption);

// "10010": the n-th character is "1" when box n shows one of the mountain's countries (compared
// by the data's names, BoxCountry).
std::string CountriesAnswer(const TCountryBoxes& cbCountries,
                            const std::vector<std::string>& countries);

// "01000": the n-th character is "1" when the user checked box n.
std::string CountriesUserAnswer(const TCountryBoxes& cbCountries);

// The captions, as the boxes show them, of the boxes whose character in the pattern is "1".
std::vector<std::string> PatternCaptions(const TCountryBoxes& cbCountries,
                                         const std::string& pattern);

// The data's names (BoxCountry) of the boxes whose character in the pattern is "1".
std::vector<std::string> PatternCountries(const TCountryBoxes& cbCountries,
                                          const std::string& pattern);
