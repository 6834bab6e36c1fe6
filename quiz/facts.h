#pragma once

#include <string>

#include "i18n/countrynames.h"
#include "mountaindata/mountains.h"

// What the verdict alone does not teach about the asked mountain, for the line under the
// verdict: "8,849 m (29,032 ft) - Range/region: Himalayas - Countries: China, Nepal". The
// elevation comes first in the unit of the quiz ("ft": feet first); a missing range is left out.
// In the language in use, the countries by the names given (the data's own names without).
std::string FactsText(const TMountain& mountain, const std::string& unit);
std::string FactsText(const TMountain& mountain, const std::string& unit,
                      const TCountryNames& names);
