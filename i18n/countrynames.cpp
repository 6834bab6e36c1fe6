#include "i18n/countrynames.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

bool IsCountryCode(const std::string& code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

// "de" of "de_CH.UTF-8", "pt" of "pt-BR", "C" of "C.UTF-8".
std::string LanguagePart(const std::string& language) {
    return language.substr(0, language.find_first_of("_-.@"));
}

}  // namespace

std::string CountryDisplayName(const std::string& code, const std::string& language) {
    if (!IsCountryCode(code)) {
        return {};
    }
    icu::UnicodeString name;
    icu::Locale("", code.c_str())
        .getDisplayCountry(icu::Locale(LanguagePart(language).c_str()), name);
    std::string text;
    name.toUTF8String(text);
    // ICU gives the code itself back when it knows no name.
    return text == code ? std::string() : text;
}

std::string OwnLanguageName(const std::string& language) {
    const icu::Locale locale(LanguagePart(language).c_str());
    icu::UnicodeString name;
    locale.getDisplayLanguage(locale, name);
    std::string text;
    name.toUTF8String(text);
    if (name.isEmpty() || text == LanguagePart(language)) {
        return {};  // ICU gives the code itself back when it knows no name
    }
    const UChar32 first = name.char32At(0);
    name.replace(0, U16_LENGTH(first), u_toupper(first));
    text.clear();
    name.toUTF8String(text);
    return text;
}

bool ShowsNamesAsWritten(const std::string& language) {
    const std::string part = LanguagePart(language);
    return part.empty() || part == "en" || part == "C" || part == "POSIX";
}

TCountryNames::TCountryNames(const TCountryCodes& codes, const std::string& language) {
    if (ShowsNamesAsWritten(language)) {
        return;
    }
    for (const TCountryCode& code : codes) {
        std::string name = CountryDisplayName(code.Code, language);
        if (!name.empty()) {
            shown_.emplace(code.Name, std::move(name));
        }
    }
}

std::string TCountryNames::Shown(const std::string& nameAsWritten) const {
    const auto found = shown_.find(nameAsWritten);
    return found == shown_.end() ? nameAsWritten : found->second;
}
