#include <gtest/gtest.h>

#include <QCheckBox>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mountaindata/continents.h"
#include "quiz/countries.h"
#include "quiz/random.h"

namespace {

using TNames = std::vector<std::string>;

bool ByteLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += "[" + text + "]";
    }
    return joined;
}

class CountriesTest : public ::testing::Test {
protected:
    CountriesTest() {
        for (size_t n = 0; n < boxes_.size(); ++n) {
            cbCountries_[n] = &boxes_[n];
        }
        const TNames countries[ContinentCount] = {
            {"Tanzania", "Kenya", "DR Congo", "Uganda", "Rwanda", "Ethiopia"},
            {"China", "Nepal", "Pakistan", "India", "Bhutan"},
            {"China", "Kyrgyzstan", "Tajikistan", "Iran", "Afghanistan", "Kazakhstan"},
            {"Australia", "Papua New Guinea", "New Zealand", "Fiji", "Solomon Islands"},
            {"Russia", "Georgia", "France", "Italy", "Switzerland", "Austria"},
            {"United States", "Canada", "Mexico", "Guatemala", "Costa Rica"},
            {"Argentina", "Chile", "Bolivia", "Peru", "Ecuador"},
        };
        for (int r = 0; r < ContinentCount; ++r) {
            continents_[r].Code = ContinentCodes[r];
            continents_[r].Countries = countries[r];
        }
    }

    TNames& CountriesOf(const std::string& code) {
        return continents_[ContinentIndex(code)].Countries;
    }

    // The country list of the mountain's own list and, for Australia and North America, the
    // further list their boxes draw from (Europe, Asia II).
    void SetSources(const std::string& code, const TNames& continent, const TNames& further) {
        CountriesOf(code) = continent;
        if (code == "AU" || code == "NA") {
            CountriesOf(code == "AU" ? "EU" : "A2") = further;
        }
    }

    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const QCheckBox& box : boxes_) {
            captions.push_back(box.text().toStdString());
        }
        return captions;
    }

    std::vector<std::string> Fill(const std::string& code, const TNames& own, uint64_t seed) {
        Randomize(seed);
        FillCountries(code, own, continents_, cbCountries_);
        return Captions();
    }

    void SetCaptions(const std::array<std::string, 5>& captions) {
        for (size_t n = 0; n < boxes_.size(); ++n) {
            boxes_[n].setText(QString::fromStdString(captions[n]));
        }
    }

    std::array<QCheckBox, 5> boxes_;
    TCountryBoxes cbCountries_{};
    TAllContinentData continents_;
};

struct MountainCase {
    std::string code;
    TNames own;
};

// Own countries outside the continent's list show that the mountain's own list is a source.
const MountainCase Mountains[] = {
    {"AF", {"Tanzania"}},
    {"A1", {"Nepal", "China"}},
    {"A2", {"Tajikistan", "Uzbekistan"}},
    {"AU", {"Indonesia"}},
    {"EU", {"France", "Italy", "Monaco"}},
    {"NA", {"United States", "Canada"}},
    {"SA", {"Argentina", "Brasil"}},
};

}  // namespace

// Over many draws: five different names, each shown as one blank and the name, sorted by
// bytes, and taken only from the sources of the mountain's list.
TEST_F(CountriesTest, FillShowsFiveDifferentSortedNamesFromTheAllowedSources) {
    for (const MountainCase& m : Mountains) {
        std::set<std::string> allowed(m.own.begin(), m.own.end());
        allowed.insert(CountriesOf(m.code).begin(), CountriesOf(m.code).end());
        std::set<std::string> further;
        if (m.code == "AU" || m.code == "NA") {
            for (const std::string& name : CountriesOf(m.code == "AU" ? "EU" : "A2")) {
                if (allowed.insert(name).second) {
                    further.insert(name);
                }
            }
        }

        std::set<std::string> seen;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            const std::vector<std::string> captions = Fill(m.code, m.own, seed);
            const std::string where =
                m.code + " seed " + std::to_string(seed) + " " + Joined(captions);
            std::set<std::string> names;
            for (size_t n = 0; n < captions.size(); ++n) {
                const std::string& caption = captions[n];
                ASSERT_GE(caption.size(), 2u) << where;
                EXPECT_EQ(caption[0], ' ') << where;
                EXPECT_NE(caption[1], ' ') << where;
                const std::string name = caption.substr(1);
                EXPECT_TRUE(allowed.count(name)) << name << " in " << where;
                names.insert(name);
                seen.insert(name);
                if (n > 0) {
                    EXPECT_TRUE(ByteLess(captions[n - 1], caption)) << where;
                }
            }
            EXPECT_EQ(names.size(), 5u) << where;
        }
        for (const std::string& name : m.own) {
            EXPECT_TRUE(seen.count(name)) << m.code << ": own country " << name << " never shown";
        }
        if (!further.empty()) {
            EXPECT_TRUE(std::any_of(further.begin(), further.end(),
                                    [&](const std::string& name) { return seen.count(name); }))
                << m.code << ": no country of the further list was ever shown";
        }
    }
}

struct ShareCase {
    std::string code;
    std::string furtherCode;  // empty: two sources only
    double own;
    double continent;
    double further;
};

// With large disjoint sources hardly any draw is thrown away, so the shares of the shown
// names follow the weights of the sources: 3:3:2 for Australia and North America, 1:1 else.
TEST_F(CountriesTest, SourcesAreDrawnWithTheirWeights) {
    const ShareCase cases[] = {
        {"AU", "EU", 0.375, 0.375, 0.25},
        {"NA", "A2", 0.375, 0.375, 0.25},
        {"AF", "", 0.5, 0.5, 0.0},
        {"EU", "", 0.5, 0.5, 0.0},
    };
    auto names = [](const std::string& prefix) {
        TNames list;
        for (int i = 0; i < 60; ++i) {
            list.push_back(prefix + std::to_string(100 + i));
        }
        return list;
    };
    for (const ShareCase& c : cases) {
        const TNames own = names("Own");
        CountriesOf(c.code) = names("Continent");
        for (const std::string other : {"EU", "A2"}) {
            if (other != c.code) {
                CountriesOf(other) = names("Further");
            }
        }
        std::map<char, int> counts;
        const int fills = 2000;
        for (int seed = 0; seed < fills; ++seed) {
            for (const std::string& caption : Fill(c.code, own, seed)) {
                ++counts[caption.at(1)];
            }
        }
        const double total = 5.0 * fills;
        EXPECT_NEAR(counts['O'] / total, c.own, 0.02) << c.code;
        EXPECT_NEAR(counts['C'] / total, c.continent, 0.02) << c.code;
        EXPECT_NEAR(counts['F'] / total, c.further, 0.02) << c.code;
    }
}

struct ExactCase {
    std::string code;
    TNames own;
    TNames continent;
    TNames further;  // the list of "EU" for "AU", of "A2" for "NA"
    std::array<std::string, 5> captions;
    std::string pattern;
};

// With exactly five different names in all the sources every fill shows all of them, so the
// order and the pattern are fixed. A name standing in several sources is shown once.
TEST_F(CountriesTest, FiveNamesInAllAreShownOnceEachInByteOrder) {
    const ExactCase cases[] = {
        {"SA",
         {"China", "Chile"},
         {"Sudan", "South Sudan", "Chile", "Cuba", "China"},
         {},
         {" Chile", " China", " Cuba", " South Sudan", " Sudan"},
         "11000"},
        {"AF",
         {"Côte d'Ivoire"},
         {"Cuba", "eSwatini", "Zambia", "Angola", "Côte d'Ivoire"},
         {},
         {" Angola", " Cuba", " Côte d'Ivoire", " Zambia", " eSwatini"},
         "00100"},
        {"AU",
         {"Fiji", "Austria"},
         {"Australia", "Fiji"},
         {"Österreich", "Iceland", "Austria"},
         {" Australia", " Austria", " Fiji", " Iceland", " Österreich"},
         "01100"},
        {"NA",
         {"Russia"},
         {"United States", "Russia", "Canada"},
         {"Russia", "China", "canada"},
         {" Canada", " China", " Russia", " United States", " canada"},
         "00100"},
    };
    for (const ExactCase& c : cases) {
        SetSources(c.code, c.continent, c.further);
        const std::vector<std::string> expected(c.captions.begin(), c.captions.end());
        for (uint64_t seed = 0; seed < 50; ++seed) {
            ASSERT_EQ(Fill(c.code, c.own, seed), expected) << c.code << " seed " << seed;
            ASSERT_EQ(CountriesAnswer(cbCountries_, c.own), c.pattern) << c.code;
        }
    }
}

struct ShortCase {
    std::string code;
    TNames own;
    TNames continent;
    TNames further;
    std::array<std::string, 5> captions;
    std::string pattern;
};

// Fewer than five names in all: the names there are fill the first boxes, sorted, and the
// rest stay empty; an empty source is never drawn from. None of this may hang.
TEST_F(CountriesTest, FewerThanFiveNamesLeaveTheLastBoxesEmpty) {
    const ShortCase cases[] = {
        {"SA",
         {"Chile"},
         {"Chile", "Argentina"},
         {},
         {" Argentina", " Chile", "", "", ""},
         "01000"},
        {"SA", {"Chile"}, {}, {}, {" Chile", "", "", "", ""}, "10000"},
        {"SA", {}, {"Peru"}, {}, {" Peru", "", "", "", ""}, "00000"},
        {"EU", {}, {}, {}, {"", "", "", "", ""}, "00000"},
        {"AU", {"Fiji"}, {"Australia", "Fiji"}, {}, {" Australia", " Fiji", "", "", ""}, "01000"},
        {"AU", {}, {}, {"Italy", "France"}, {" France", " Italy", "", "", ""}, "00000"},
        {"NA",
         {"Mexico"},
         {"Mexico", "Guatemala"},
         {"Nepal", "Mexico"},
         {" Guatemala", " Mexico", " Nepal", "", ""},
         "01000"},
        {"A1",
         {"Nepal", "China", "India", "Bhutan"},
         {"China"},
         {},
         {" Bhutan", " China", " India", " Nepal", ""},
         "11110"},
    };
    for (const ShortCase& c : cases) {
        SetSources(c.code, c.continent, c.further);
        const std::vector<std::string> expected(c.captions.begin(), c.captions.end());
        for (uint64_t seed = 0; seed < 20; ++seed) {
            SetCaptions({" Old 1", " Old 2", " Old 3", " Old 4", " Old 5"});
            ASSERT_EQ(Fill(c.code, c.own, seed), expected) << c.code << " seed " << seed;
            ASSERT_EQ(CountriesAnswer(cbCountries_, c.own), c.pattern) << c.code;
        }
    }
}

// A mountain without countries in its record, or a blank line in a country file, gives an
// empty name; it must neither take a box nor be asked for.
TEST_F(CountriesTest, EmptyNamesAreNeverShown) {
    const struct {
        std::string code;
        TNames own;
        TNames continent;
    } cases[] = {
        {"AF", {""}, {"Kenya", "", "Uganda", "Rwanda", "Tanzania", "Ethiopia"}},
        {"SA", {"", "Chile"}, {"Chile", "", "Peru"}},
        {"EU", {""}, {""}},
    };
    for (const auto& c : cases) {
        CountriesOf(c.code) = c.continent;
        for (uint64_t seed = 0; seed < 100; ++seed) {
            const std::vector<std::string> captions = Fill(c.code, c.own, seed);
            for (const std::string& caption : captions) {
                EXPECT_NE(caption, " ") << c.code << " seed " << seed << " " << Joined(captions);
            }
            EXPECT_EQ(CountriesAnswer(cbCountries_, c.own).find('1') != std::string::npos,
                      std::find(c.own.begin(), c.own.end(), "Chile") != c.own.end())
                << c.code << " seed " << seed << " " << Joined(captions);
        }
    }
}

struct AnswerCase {
    std::array<std::string, 5> captions;
    TNames countries;
    std::string pattern;
};

TEST_F(CountriesTest, AnswerMarksTheBoxesShowingTheMountainsCountries) {
    const std::array<std::string, 5> shown = {" Argentina", " Bolivia", " Chile", " Peru",
                                              " South Sudan"};
    const AnswerCase cases[] = {
        {shown, {"Brasil"}, "00000"},
        {shown, {}, "00000"},
        {shown, {"Chile"}, "00100"},
        {shown, {"Argentina"}, "10000"},
        {shown, {"South Sudan"}, "00001"},
        {shown, {"Peru", "Bolivia"}, "01010"},
        {shown, {"Chile", "Uruguay", "Argentina"}, "10100"},
        {shown, {"chile"}, "00000"},    // exact comparison only
        {shown, {" Chile "}, "00100"},  // a country counts as its trimmed name
        {shown, {"Sudan"}, "00000"},    // no part of a name
        {{"  Chile", " Peru\t", " Peru", "", ""}, {"Chile", "Peru"}, "11100"},  // captions trimmed
        {{" Chile", " Peru", "", "", ""}, {"Chile", ""}, "10000"},  // empty boxes never right
        {{"", "", "", "", ""}, {""}, "00000"},
        {{" Chile", " ", "", "", ""}, {""}, "00000"},
    };
    for (const AnswerCase& c : cases) {
        SetCaptions(c.captions);
        EXPECT_EQ(CountriesAnswer(cbCountries_, c.countries), c.pattern)
            << Joined({c.captions.begin(), c.captions.end()}) << " for " << Joined(c.countries);
    }
}

TEST_F(CountriesTest, UserAnswerMarksTheCheckedBoxes) {
    const struct {
        std::array<bool, 5> checked;
        std::string pattern;
    } cases[] = {
        {{false, false, false, false, false}, "00000"},
        {{true, true, true, true, true}, "11111"},
        {{true, false, false, false, false}, "10000"},
        {{false, false, false, false, true}, "00001"},
        {{false, true, false, true, false}, "01010"},
    };
    SetCaptions({" Argentina", " Bolivia", " Chile", " Peru", " Sudan"});
    for (const auto& c : cases) {
        for (size_t n = 0; n < boxes_.size(); ++n) {
            boxes_[n].setChecked(c.checked[n]);
        }
        EXPECT_EQ(CountriesUserAnswer(cbCountries_), c.pattern);
    }
}

// What the question cycle compares: checking exactly the right boxes gives the correct
// pattern, also when none of the shown countries is right and nothing is checked.
TEST_F(CountriesTest, CheckingTheRightBoxesMatchesTheCorrectPattern) {
    const TNames own = {"Italy"};
    CountriesOf("EU") = {"Russia",  "Georgia", "France",   "Italy",  "Switzerland",
                         "Austria", "Spain",   "Slovenia", "Norway", "Poland"};
    std::set<std::string> patterns;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        for (QCheckBox& box : boxes_) {
            box.setChecked(false);
        }
        Fill("EU", own, seed);
        const std::string pattern = CountriesAnswer(cbCountries_, own);
        for (size_t n = 0; n < boxes_.size(); ++n) {
            boxes_[n].setChecked(pattern[n] == '1');
        }
        EXPECT_EQ(CountriesUserAnswer(cbCountries_), pattern) << seed;
        patterns.insert(pattern);
    }
    EXPECT_TRUE(patterns.count("00000")) << "Italy was shown in every fill";
    EXPECT_GT(patterns.size(), 1u) << "Italy was never shown";
}

// The window keeps the pools of names between questions; the boxes and every draw must come out
// as without them, so the random generator is left at the same place too.
TEST_F(CountriesTest, KeptPoolsGiveTheSameBoxesAndDraws) {
    TCountryPools pools;
    for (const MountainCase& m : Mountains) {
        for (uint64_t seed = 0; seed < 100; ++seed) {
            const std::vector<std::string> fresh = Fill(m.code, m.own, seed);
            const int after = Random(1 << 30);
            Randomize(seed);
            FillCountries(m.code, m.own, continents_, cbCountries_, pools);
            EXPECT_EQ(Captions(), fresh) << m.code << " seed " << seed;
            EXPECT_EQ(Random(1 << 30), after) << m.code << " seed " << seed;
        }
    }
}

TEST_F(CountriesTest, PoolHoldsTheTrimmedNamesOfTheListsOnce) {
    CountriesOf("AU") = {"Australia", " Fiji ", "", "Fiji", "\tSamoa"};
    CountriesOf("EU") = {"France", " Australia", "   "};
    TCountryPools pools;
    const std::set<std::string>& au = pools.Of("AU", continents_);
    EXPECT_EQ(au, std::set<std::string>({"Australia", "Fiji", "Samoa", "France"}));
    EXPECT_EQ(&pools.Of("AU", continents_), &au) << "kept, not gathered again";
    EXPECT_EQ(pools.Of("EU", continents_), std::set<std::string>({"France", "Australia"}));
    pools.Clear();
    CountriesOf("AU") = {"Tonga"};
    EXPECT_EQ(pools.Of("AU", continents_), std::set<std::string>({"Tonga", "France", "Australia"}));
}

// Stray blanks beside a comma, in the mountain's record or a country file, do not make a
// second country: every caption is one blank and the trimmed name, each name shown once.
TEST_F(CountriesTest, CountriesCountAsTheirTrimmedNames) {
    SetSources("SA", {"  Chile", "Peru ", "Bolivia", " Argentina"}, {});
    const TNames own = {"Chile", " Peru", "Ecuador\t"};
    for (uint64_t seed = 0; seed < 50; ++seed) {
        const std::vector<std::string> captions = Fill("SA", own, seed);
        EXPECT_EQ(captions, std::vector<std::string>(
                                {" Argentina", " Bolivia", " Chile", " Ecuador", " Peru"}))
            << seed;
        EXPECT_EQ(CountriesAnswer(cbCountries_, own), "00111");
    }
}
