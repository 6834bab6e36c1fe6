// The shipped ranges and regions against the help: a typed answer may leave out accents only
// where the program folds them, so every other letter must be one the help names.
#include <gtest/gtest.h>
#include <QString>
#include <set>
#include <string>

#include "mountaindata/continents.h"
#include "mountaindata/mountains.h"
#include "mountaindata/utf8text.h"
#include "quiz/accents.h"
#include "ui/help/helptext.h"

namespace {

// The letters of a text that are not ASCII and that folding leaves as they are.
std::set<std::string> UnfoldedLetters(const std::string& text) {
    std::set<std::string> letters;
    for (const char32_t c : DecodeUtf8(text)) {
        const std::string letter = EncodeUtf8(std::u32string(1, c));
        if (c > 0x7F && RemoveAccents(letter) == letter) {
            letters.insert(letter);
        }
    }
    return letters;
}

TEST(ShippedRanges, EveryAccentedLetterIsFoldedOrNamedInTheHelp) {
    TMountains mountains;
    ReadMountains(mountains, "./data");
    TAllContinentData continents;
    TLimits worldLimits{};
    ReadContinentData(continents, worldLimits, "./data");
    ASSERT_FALSE(mountains.empty());

    const QString help = HelpText();
    auto check = [&help](const std::string& range, const std::string& where) {
        for (const std::string& letter : UnfoldedLetters(range)) {
            EXPECT_TRUE(help.contains(QString::fromStdString("\"" + letter + "\"")))
                << where << ": \"" << range << "\" holds \"" << letter
                << "\", which typed answers cannot leave out; write the name as English does, "
                   "or name the letter in the help";
        }
    };
    for (const TMountain& m : mountains) {
        check(m.Region, "mountains.txt, " + m.Name);
    }
    for (const TContinentData& row : continents) {
        for (const std::string& region : row.Regions) {
            check(region, "regions_" + row.Code + ".txt");
        }
    }
}

TEST(ShippedRanges, LettersOutsideTheFoldTableAreFound) {
    EXPECT_EQ(UnfoldedLetters("Hoàng Liên Sơn Range"), std::set<std::string>({"ơ"}));
    EXPECT_TRUE(UnfoldedLetters("Pyrénées, Ötztal Alps").empty());
}

}  // namespace
