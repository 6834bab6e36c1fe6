// The data files' names and marks shared by the readers, the checker and the quiz, and the
// alphabetical order of the list files.
#include "mountaindata/datafiles.h"

#include <gtest/gtest.h>

#include <string>

#include "mountaindata/collation.h"

namespace {

struct PathCase {
    // Also becomes the suffix of the generated test name, so it must be unique among the cases and
    // hold only ASCII letters, digits and underscores.
    const char* label;
    std::string folder;
    std::string expected;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PathCase; without it a failure would print the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.label;
}

class DataFilePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(DataFilePathTest, JoinsWithOneSlash) {
    EXPECT_EQ(DataFilePath(GetParam().folder, "limits.txt"), GetParam().expected);
}

// An empty folder must give the bare file name, since a slash joined to it would point at the root
// directory.
INSTANTIATE_TEST_SUITE_P(Cases, DataFilePathTest,
                         testing::Values(PathCase{"default", "./data", "./data/limits.txt"},
                                         PathCase{"trailing_slash", "./data/", "./data/limits.txt"},
                                         PathCase{"empty_is_current", "", "limits.txt"},
                                         PathCase{"case_kept", "/tmp/Data",
                                                  "/tmp/Data/limits.txt"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ListFileNames, LowerCaseTheCodeOnly) {
    EXPECT_EQ(CountriesFile("EU"), "countries_eu.txt");
    EXPECT_EQ(RegionsFile("A1"), "regions_a1.txt");
    EXPECT_EQ(RegionsFile("Sa"), "regions_sa.txt");
}

// The mark at the end of the name decides, not the code: "Stray" is in under the code XX and
// "Stray#" is out. An empty name counts as unmarked.
TEST(WorldList, TakesEveryMountainButTheMarkedTwins) {
    const struct {
        const char* name;
        const char* code;
        bool inWorld;
    } cases[] = {
        {"Mount Everest", "A1", true}, {"K2#", "A1", false},    {"Mid#dle", "EU", true},
        {"Stray", "XX", true},         {"Stray#", "XX", false}, {"", "", true},
    };
    for (const auto& c : cases) {
        TMountain mountain;
        mountain.Name = c.name;
        mountain.Continent = c.code;
        EXPECT_EQ(InWorldList(mountain), c.inWorld) << c.name << " of " << c.code;
    }
}

// The twin mark is one trailing "#": one inside a name is part of it.
TEST(TwinMark, IsOneTrailingHash) {
    const struct {
        const char* name;
        bool marked;
        // One call takes off one mark at most, so "Alpha##" gives "Alpha#", which still counts as
        // marked.
        const char* without;
    } cases[] = {
        {"K2#", true, "K2"},
        {"Be#ta", false, "Be#ta"},
        {"Be#ta#", true, "Be#ta"},
        {"#Alpha", false, "#Alpha"},
        {"Alpha##", true, "Alpha#"},
        {"#", true, ""},
        {"", false, ""},
        {"Gamma", false, "Gamma"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasTwinMark(c.name), c.marked) << c.name;
        EXPECT_EQ(WithoutTwinMark(c.name), c.without) << c.name;
    }
}

TEST(LimitLines, CountOnlyLinesWithCharactersLeftAfterTrimming) {
    // Trimming has to go beyond ASCII blanks, as the last two entries are multi-byte sequences
    // that must vanish too.
    for (const char* line : {"", " ", "\t \r", "\xC2\xA0", "\xE2\x80\x8E"}) {
        EXPECT_FALSE(IsCountedLimitLine(line)) << line;
    }
    // Counting a line does not parse it: "x" counts without being a number, and so does a lone
    // byte that is invalid in UTF-8.
    for (const char* line : {"0", " 1, 2 ", "x", "\xFF"}) {
        EXPECT_TRUE(IsCountedLimitLine(line)) << line;
    }
}

// Each pair in the order a reader of the list expects.
TEST(Collation, IgnoresCaseAndLatinAccents) {
    // Plain byte order would fail here: É starts with byte C3, above every ASCII letter, and would
    // land after "Ennstal". Names equal once folded fall back to bytes, so "u" (75) precedes "ü"
    // (C3 BC). The literals are split after \x89 because the "c" that follows would be read as
    // another hex digit.
    const struct {
        const char* first;
        const char* second;
    } cases[] = {
        {"Eastern Alps",
         "\xC3\x89"
         "crins massif"},  // É as E
        {"\xC3\x89"
         "crins massif",
         "Ennstal Alps"},
        {"Olympus", "\xC3\x96tztal Alps"},  // Ö as O
        {"\xC3\x96tztal Alps", "Pennine Alps"},
        {"andes", "Bernese Alps"},                    // case ignored
        {"Kitzbuhel Alps", "Kitzb\xC3\xBChel Alps"},  // equal so: by bytes
        {"Range 1", "Range 10"},
        {"Zillertal Alps", "\xC5\x81ysica"},  // Ł (outside Latin-1) by code point
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(CollatesBefore(c.first, c.second)) << c.first << " < " << c.second;
        // The reverse must be false as well, or a comparison that always said true would pass.
        EXPECT_FALSE(CollatesBefore(c.second, c.first)) << c.second << " < " << c.first;
    }
    // Equal names precede neither way, as std::sort demands of a strict weak ordering.
    EXPECT_FALSE(CollatesBefore("Alps", "Alps"));
}

}  // namespace
