// The quiz's texts in their two wordings: shown in the language in use, stored in English
// whatever the language, and a stored answer shown again in the language in use.
#include "quiz/wording.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <optional>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/continents.h"
#include "quiz/elevations.h"
#include "quiz/location.h"
#include "quiz/regions.h"
#include "quiz/review.h"
#include "regional_settings.h"
#include "spoken_language.h"

namespace {

const TCountryCodes Codes = {{"CH", "Switzerland", 1}, {"IT", "Italy", 2}, {"XK", "Kosovo", 3}};
const TLimits Europe = {0, 2950, 3100, 3300, 3450, 3700, 3900, 4200, 4500, 5000};
const TGeoPoint Everest = {27.9881, 86.925};

struct TStoredCase {
    TQuizKind kind;
    std::string stored;
    std::string shown;         // under the marking translation, the country names in German
    std::string english = {};  // shown under English; empty: the stored text itself
};

TEST(Wording, StoredAnswersAreShownInTheLanguageInUseAndStayAsTheyAreInEnglish) {
    const TStoredCase cases[] = {
        {TQuizKind::Elevation, "between 3,101 and 3,300", "[de]between 3,101 and 3,300"},
        {TQuizKind::Elevation, "less than 2950", "[de]less than 2950"},
        {TQuizKind::Elevation, "more than 5.000", "[de]more than 5.000"},
        {TQuizKind::Elevation, "above the clouds", "above the clouds"},
        {TQuizKind::Elevation, "", ""},
        {TQuizKind::Region, "Alps", "Alps"},
        {TQuizKind::Continent, "Europe", "[de]Europe"},
        {TQuizKind::Continent, "North America", "[de]North America"},
        {TQuizKind::Continent, "Atlantis", "Atlantis"},
        {TQuizKind::Countries, "Switzerland, Italy", "Schweiz, Italien"},
        {TQuizKind::Countries, "Kosovo", "Kosovo"},
        {TQuizKind::Countries, "Narnia, Switzerland", "Narnia, Schweiz"},
        {TQuizKind::Countries, "none", "[de]none"},
        {TQuizKind::Location, "27.99\u00B0 N, 86.93\u00B0 E",
         "[de][de]27.99\u00B0 N, [de]86.93\u00B0 E"},
        {TQuizKind::Location, "12.50\u00B0 S, 77.04\u00B0 W, 1,234 km away",
         "[de][de][de]12.50\u00B0 S, [de]77.04\u00B0 W, [de]1,234 km away"},
        {TQuizKind::Location, "0.00\u00B0 N, 0.00\u00B0 E, 6031 mi away",
         "[de][de][de]0.00\u00B0 N, [de]0.00\u00B0 E, [de]6031 mi away"},
        {TQuizKind::Location, "27,99\u00B0 N, 86,93\u00B0 E",  // a regional comma of old
         "[de][de]27.99\u00B0 N, [de]86.93\u00B0 E", "27.99\u00B0 N, 86.93\u00B0 E"},
        {TQuizKind::Location, "near Everest", "near Everest"},
    };
    for (const TStoredCase& c : cases) {
        EXPECT_EQ(ShownStoredAnswer(c.kind, c.stored, TCountryNames(Codes, "en")),
                  c.english.empty() ? c.stored : c.english)
            << "English shows what it stored: " << c.stored;
    }
    const SpokenLanguage german(QStringLiteral("de"), true);
    const TCountryNames names(Codes, "de");
    for (const TStoredCase& c : cases) {
        EXPECT_EQ(ShownStoredAnswer(c.kind, c.stored, names), c.shown) << c.stored;
    }
}

// A stored text is read back by the words of its wording alone.
TEST(Wording, StoredArgumentsAreTheTextsBetweenTheWording) {
    using TArguments = std::optional<std::vector<std::string>>;
    const struct {
        const char* source;
        const char* text;
        TArguments arguments;
    } cases[] = {
        {"less than %1", "less than 2,950", TArguments{{"2,950"}}},
        {"between %1 and %2", "between 3,101 and 3,300", TArguments{{"3,101", "3,300"}}},
        {"%1, %2 away", "27.99\u00B0 N, 86.93\u00B0 E, 1,234 km away",
         TArguments{{"27.99\u00B0 N, 86.93\u00B0 E", "1,234 km"}}},
        {"%1, %2", "27.99\u00B0 N, 86.93\u00B0 E", TArguments{{"27.99\u00B0 N", "86.93\u00B0 E"}}},
        {"%1\u00B0 N", "27.99\u00B0 N", TArguments{{"27.99"}}},
        {"%1\u00B0 N", "27.99\u00B0 S", std::nullopt},
        {"less than %1", "less than ", std::nullopt},  // nothing put in
        {"between %1 and %2", "between  and 3", std::nullopt},
        {"between %1 and %2", "between 3 and", std::nullopt},
        {"between %1 and %2", "more than 3", std::nullopt},
        {"less than %1", "", std::nullopt},
        {"%1 km", "km", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredArguments(c.source, c.text), c.arguments) << c.source << " / " << c.text;
    }
}

// What is stored never takes a translation; under English it is what the window shows.
TEST(Wording, StoredTextsAreEnglishUnderEveryLanguage) {
    const RegionalSettings american("en_US.UTF-8");
    std::vector<std::string> english;
    const auto stored = [] {
        std::vector<std::string> texts;
        for (int k = 0; k < LimitCount; ++k) {
            texts.push_back(IntervalText(Europe, "m", k, TWording::Stored));
        }
        texts.push_back(IntervalText(Europe, "ft", 9, TWording::Stored));
        for (const std::string& code : ContinentCodes) {
            texts.push_back(ContinentName(code, TWording::Stored));
        }
        for (const std::string& name : ContinentChoices(TWording::Stored)) {
            texts.push_back(name);
        }
        texts.push_back(CountryListText({}, TWording::Stored));
        texts.push_back(CoordinatesText(Everest, TWording::Stored));
        const TLocationVerdict verdict = JudgeLocation(Everest, TGeoPoint{0, 0}, "--", "m");
        texts.push_back(verdict.Given.Stored);
        texts.push_back(verdict.Correct.Stored);
        return texts;
    };
    english = stored();
    EXPECT_EQ(english[0], "less than 2,950");
    EXPECT_EQ(english[1], "between 2,951 and 3,100");
    EXPECT_EQ(english[10], "more than 16,404");
    EXPECT_EQ(english[11], "Africa");
    EXPECT_EQ(english.back(), "27.99\u00B0 N, 86.93\u00B0 E, 9,706 km away");
    // The window shows the same under English.
    EXPECT_EQ(ElevationClass(Europe, "m", 3000), english[1]);
    EXPECT_EQ(ContinentName("EU"), "Europe");
    EXPECT_EQ(CountryListText({}), "none");
    EXPECT_EQ(JudgeLocation(Everest, TGeoPoint{0, 0}, "--", "m").Correct.Shown, english.back());

    const SpokenLanguage german(QStringLiteral("de"), true);
    EXPECT_EQ(stored(), english);
    EXPECT_EQ(ElevationClass(Europe, "m", 3000), "[de]between 2,951 and 3,100");
    EXPECT_EQ(ContinentName("EU"), "[de]Europe");
}

// The shown degrees take the regional decimal comma; the stored ones keep the point.
TEST(Wording, StoredCoordinatesKeepTheDecimalPointUnderADecimalComma) {
    if (!RegionalSettings::Installed("de_DE.UTF-8")) {
        GTEST_SKIP() << "no German locale on this system";
    }
    const std::string previous = setlocale(LC_NUMERIC, nullptr);
    setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const std::string shown = CoordinatesText(Everest);
    const std::string kept = CoordinatesText(Everest, TWording::Stored);
    setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(shown, "27,99\u00B0 N, 86,93\u00B0 E");
    EXPECT_EQ(kept, "27.99\u00B0 N, 86.93\u00B0 E");
}

// The continent quiz judges by the place in the list, the same in every language.
TEST(Wording, ContinentChoiceIndexIsTheContinentsPlaceInTheList) {
    const SpokenLanguage german(QStringLiteral("de"), true);
    const std::vector<std::string> shown = ContinentChoices();
    for (const std::string& code : ContinentCodes) {
        const int index = ContinentChoiceIndex(code);
        ASSERT_GE(index, 0) << code;
        ASSERT_LT(index, static_cast<int>(shown.size()));
        EXPECT_EQ(shown[index], ContinentName(code)) << code;
    }
    EXPECT_EQ(ContinentChoiceIndex("A1"), ContinentChoiceIndex("A2")) << "both are Asia";
    EXPECT_EQ(ContinentChoiceIndex("--"), -1);
    EXPECT_EQ(ContinentChoiceIndex("XX"), -1);
}

}  // namespace
