// The data errors as the windows word them: under English exactly as the data checker prints
// them, under another language every one of them translated.
#include "ui/toolkit/errorwording.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "mountaindata/errors.h"
#include "spoken_language.h"
#include "ui/toolkit/guard.h"

namespace {

// Checks the wording of data errors under two language settings. A table pairs each key with
// sample arguments, and the first test runs every row through the plain English text and the
// worded one. The second builds exceptions and checks the message alone, then the longer text that
// adds the file. The marking translator prefixes what it translates, so the tests can tell
// translated text without real German.
struct TKeyCase {
    TErrorKey key;
    // In the order the message takes them; empty for a message without any.
    std::vector<std::string> arguments;
};

// Written by hand, so a new key is tested only once it has a row here. A key may have several
// rows, as MissingLimitLines does to try lists of different lengths, one empty.
const TKeyCase Keys[] = {
    {TErrorKey::FileNotFound, {}},
    {TErrorKey::AccessDenied, {}},
    {TErrorKey::FileNotOpened, {}},
    {TErrorKey::FileNotRead, {}},
    {TErrorKey::NotARegularFile, {}},
    {TErrorKey::FileTooLarge, {"64"}},
    {TErrorKey::MissingLimitLines, {"1", "8", "A1, A2, AU, EU, NA, SA"}},
    {TErrorKey::MissingLimitLines, {"3", "8", "AU, EU, NA, SA"}},
    {TErrorKey::MissingLimitLines, {"0", "8", "AF, A1, A2, AU, EU, NA, SA"}},
    {TErrorKey::MissingLimitLines, {"7", "8", ""}},
    {TErrorKey::InvalidInteger, {"4o"}},
    {TErrorKey::InvalidInteger, {"%2 and %1"}},  // an argument is put in as it is
    {TErrorKey::InvalidNumber, {"1.2.3"}},
    {TErrorKey::LatitudeOutOfRange, {"95.5"}},
    {TErrorKey::LongitudeOutOfRange, {"-181"}},
    {TErrorKey::LocationFields, {}},
    {TErrorKey::NameGivenTwice, {"K2", "12"}},
    {TErrorKey::ArcCharacter, {"x"}},
    {TErrorKey::ArcNumberTooLong, {}},
    {TErrorKey::ArcEndsInNumber, {}},
    {TErrorKey::ArcWithoutLatitude, {}},
    {TErrorKey::ArcOutOfRange, {}},
    {TErrorKey::ArcTooShort, {}},
    {TErrorKey::ArcRepeatsPlace, {}},
    {TErrorKey::ArcStepTooLong, {}},
    {TErrorKey::ArcNotGiven, {"17"}},
    {TErrorKey::ArcUsedTooOften, {"17"}},
    {TErrorKey::ArcsDoNotJoin, {}},
    {TErrorKey::RingNotClosed, {}},
    {TErrorKey::RingTooSmall, {}},
    {TErrorKey::CountryFields, {}},
    {TErrorKey::CountryGivenTwice, {"Narnia"}},
    {TErrorKey::UnknownRecord, {}},
    {TErrorKey::CountryCodeFields, {}},
    {TErrorKey::InvalidCountryCode, {"ch"}},
    {TErrorKey::CodeGivenTwice, {"CH", "3"}},
};

TEST(ErrorWording, EnglishIsTheCheckersTextAndEveryOtherLanguageTranslatesEachKey) {
    for (const TKeyCase& c : Keys) {
        const std::string english = EnglishText(c.key, c.arguments);
        EXPECT_EQ(WordedError(c.key, c.arguments), english);
        // Made after the English comparison and gone at the end of each pass, so the next row
        // starts in English again.
        const SpokenLanguage marked(QStringLiteral("de"), true);
        const std::string worded = WordedError(c.key, c.arguments);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with the mark.
        EXPECT_EQ(worded.rfind(MarkingTranslator::Mark.toStdString(), 0), 0u) << english;
        for (const std::string& argument : c.arguments) {
            // An empty argument is found in any text, so that one passes trivially.
            EXPECT_NE(worded.find(argument), std::string::npos) << worded;
        }
    }
}

TEST(ErrorWording, ReportsWordDataErrorsByTheirKeyAndOthersByTheirOwnText) {
    const SpokenLanguage marked(QStringLiteral("de"), true);
    EXPECT_EQ(ErrorMessage(EConvertError(TErrorKey::InvalidInteger, {"4o"})),
              "[de]\"4o\" is an invalid integer");
    // No key, so no "[de]" although the translator is on.
    EXPECT_EQ(ErrorMessage(std::runtime_error("its own words")), "its own words");
    // Made from a text instead of a key, it stays unmarked too, and its file name is not part of
    // the message.
    EXPECT_EQ(ErrorMessage(EInOutError("a message of its own", "x.txt")), "a message of its own");
    // The message and the file line are translated separately, hence a mark on each, with an empty
    // line between.
    EXPECT_EQ(ErrorText(std::make_exception_ptr(
                  EConvertError(TErrorKey::InvalidInteger, {"4o"}).At("/d/limits.txt", 3))),
              "[de]\"4o\" is an invalid integer\n\n[de]File: /d/limits.txt, line 3");
    // Given a path but no line number, the text ends after the path.
    EXPECT_EQ(ErrorText(std::make_exception_ptr(EInOutError(TErrorKey::FileNotFound, "/d/m.txt"))),
              "[de]File not found\n\n[de]File: /d/m.txt");
}

}  // namespace
