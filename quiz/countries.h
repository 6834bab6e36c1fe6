#pragma once

#include <array>
#include <string>
#include <vector>

#include "mountaindata/continents.h"

class QCheckBox;

using TCountryBoxes = std::array<QCheckBox*, 5>;

// Shows five different countries, sorted, as " Name" captions of the boxes: drawn from the
// mountain's own countries, its list's countries and, for Australia and North America, the
// countries of Europe and of Asia II. With fewer than five names to draw from, the boxes left
// over stay empty.
void FillCountries(const std::string& continentCode, const std::vector<std::string>& countries,
                   const TAllContinentData& aContinents, const TCountryBoxes& cbCountries);

// "10010": the n-th character is "1" when box n shows one of the mountain's countries.
std::string CountriesAnswer(const TCountryBoxes& cbCountries,
                            const std::vector<std::string>& countries);

// "01000": the n-th character is "1" when the user checked box n.
std::string CountriesUserAnswer(const TCountryBoxes& cbCountries);
