// Country names in the learner's language come from ICU by the country's ISO code; under
// English, C or POSIX they stay exactly as the data write them.
#include "i18n/countrynames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "mountaindata/countrycodes.h"

namespace {

TEST(CountryNames, IcuNamesTheCountryOfACodeInALanguage) {
    const struct {
        const char* code;
        const char* language;
        const char* name;  // empty: none
    } cases[] = {
        {"CH", "de", "Schweiz"},
        {"CH", "fr", "Suisse"},
        {"CH", "es", "Suiza"},
        {"CH", "it", "Svizzera"},
        {"CH", "de_CH.UTF-8", "Schweiz"},
        {"CH", "fr-CA", "Suisse"},
        {"XK", "de", "Kosovo"},
        {"AT", "de", "\u00D6sterreich"},
        {"US", "fr", "\u00C9tats-Unis"},
        {"QQ", "de", ""},  // a code ICU knows no country for
        {"ch", "de", ""},
        {"CHE", "de", ""},
        {"C", "de", ""},
        {"", "de", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " in " + c.language);
        EXPECT_EQ(CountryDisplayName(c.code, c.language), c.name);
    }
}

TEST(CountryNames, EnglishAndTheCLocaleShowTheNamesAsWritten) {
    const TCountryCodes codes = {
        {"CH", "Switzerland", 1}, {"CD", "DR Congo", 2}, {"QQ", "Atlantis", 3}};
    const struct {
        const char* language;
        const char* name;
        const char* shown;
    } cases[] = {
        {"de", "Switzerland", "Schweiz"},
        {"fr", "Switzerland", "Suisse"},
        {"de", "Atlantis", "Atlantis"},  // ICU knows no name for its code
        {"de", "Nepal", "Nepal"},        // no code
        {"en", "DR Congo", "DR Congo"},  // not ICU's "Congo - Kinshasa"
        {"en_GB.UTF-8", "DR Congo", "DR Congo"},
        {"C", "Switzerland", "Switzerland"},
        {"C.UTF-8", "Switzerland", "Switzerland"},
        {"POSIX", "Switzerland", "Switzerland"},
        {"", "Switzerland", "Switzerland"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.language);
        EXPECT_EQ(TCountryNames(codes, c.language).Shown(c.name), c.shown);
    }
    EXPECT_EQ(TCountryNames().Shown("Switzerland"), "Switzerland");
}

// Each shipped country has a name of ICU's own in each translated language, and no two share
// one, so that no two choices of a quiz read alike.
TEST(CountryNames, EveryShippedCountryHasItsOwnNameInEachLanguage) {
    TCountryCodes codes;
    ReadCountryCodes(codes, ALTIQUEST_SHIPPED_DATA);
    ASSERT_FALSE(codes.empty());
    for (const char* language : {"de", "fr", "es", "it"}) {
        const TCountryNames names(codes, language);
        std::map<std::string, std::string> countryOfName;
        for (const TCountryCode& code : codes) {
            SCOPED_TRACE(code.Code + " in " + language);
            const std::string name = CountryDisplayName(code.Code, language);
            EXPECT_FALSE(name.empty());
            EXPECT_NE(name, code.Code);
            EXPECT_EQ(names.Shown(code.Name), name);
            const auto [other, added] = countryOfName.emplace(name, code.Code);
            EXPECT_TRUE(added) << name << " is also " << other->second;
        }
    }
}

}  // namespace
