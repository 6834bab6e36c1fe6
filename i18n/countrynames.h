#pragma once

#include <map>
#include <string>

#include "mountaindata/countrycodes.h"

// Country names in the learner's language, from the locale library (ICU) by ISO 3166-1 code, so
// that no translated name is written by hand. Languages are given as codes such as "de",
// "fr_FR", "pt-BR" or "en_US.UTF-8"; only the language part counts.

// ICU's name of the country in the language ("CH", "de": "Schweiz"), as UTF-8; empty when the
// code is not two capital letters A-Z or ICU knows no name for it.
std::string CountryDisplayName(const std::string& code, const std::string& language);

// A language's own name in itself as ICU gives it, its first letter upper-cased as a menu item
// begins ("de": "Deutsch", "fr": "Français"); empty for a language ICU does not know.
std::string OwnLanguageName(const std::string& language);

// Whether a language shows the names as the data write them: English, "C", "POSIX" or none.
bool ShowsNamesAsWritten(const std::string& language);

// The name to show for each country as the data write it, in one language.
class TCountryNames {
public:
    // Every name as written.
    TCountryNames() = default;
    TCountryNames(const TCountryCodes& codes, const std::string& language);

    // ICU's name of the country in the language; the name as written under English, for a
    // country without a code, or for a code ICU knows no name for.
    std::string Shown(const std::string& nameAsWritten) const;

    // Whether every name shows as written (English, or no codes).
    bool AsWritten() const { return shown_.empty(); }

private:
    std::map<std::string, std::string, std::less<>> shown_;  // by the name as written
};
