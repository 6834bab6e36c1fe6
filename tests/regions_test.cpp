#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <string>
#include <vector>

#include "combo_items.h"
#include "mountaindata/continents.h"
#include "quiz/regions.h"

namespace {

// Every row has regions of its own; Europe's list holds an empty entry (a line of blanks in
// its file) and a repeated one, and Africa's file is empty.
class RegionsTest : public ::testing::Test {
protected:
    RegionsTest() {
        const std::vector<std::string> regions[ContinentCount] = {
            {},
            {"Himalaya", "Karakoram", "Hindu Kush"},
            {"Pamir", "Tian Shan"},
            {"Sudirman Range", "Southern Alps"},
            {"Alps", "Caucasus", "", "Alps", "Pyrénées"},
            {"Alaska Range", "Saint Elias Mountains"},
            {"", "Andes"},
        };
        for (int r = 0; r < ContinentCount; ++r) {
            continents_[r].Code = ContinentCodes[r];
            continents_[r].Name = ContinentNames[r];
            continents_[r].Regions = regions[r];
        }
    }

    void FillWithOldItems() {
        combo_.addItems({"Old range", "Old region"});
        combo_.setCurrentIndex(1);
    }

    TAllContinentData continents_;
    QComboBox combo_;
};

}  // namespace

TEST_F(RegionsTest, KnownCodeShowsItsRegionsInFileOrderAndSelectsTheFirst) {
    for (const std::string code : {"A1", "A2", "AU", "EU", "NA", "SA"}) {
        FillWithOldItems();
        FillRegions(code, continents_, combo_);
        const std::vector<std::string>& expected = continents_[ContinentIndex(code)].Regions;
        EXPECT_EQ(ItemStrings(combo_), expected) << code;
        EXPECT_EQ(combo_.currentIndex(), 0) << code;
        EXPECT_EQ(combo_.currentText().toStdString(), expected.front()) << code;
    }
}

TEST_F(RegionsTest, EmptyAndRepeatedEntriesAreKeptInPlace) {
    FillRegions("EU", continents_, combo_);
    ASSERT_EQ(combo_.count(), 5);
    EXPECT_EQ(combo_.itemText(2).toStdString(), "");
    EXPECT_EQ(combo_.itemText(3).toStdString(), "Alps");
    EXPECT_EQ(combo_.itemText(4).toStdString(), "Pyrénées");

    // An empty first entry is still selected: index 0, with an empty text.
    FillRegions("SA", continents_, combo_);
    EXPECT_EQ(combo_.currentIndex(), 0);
    EXPECT_EQ(combo_.currentText().toStdString(), "");
}

// A list with nothing selected makes the answer unreadable, which the question cycle reports;
// old items must not linger as if they were answers.
TEST_F(RegionsTest, UnknownCodeOrEmptyFileLeavesTheListEmptyWithoutSelection) {
    for (const std::string code : {"--", "", "eu", "Eu", "EU ", " EU", "XX", "AF"}) {
        FillWithOldItems();
        FillRegions(code, continents_, combo_);
        EXPECT_EQ(combo_.count(), 0) << "\"" << code << "\"";
        EXPECT_EQ(combo_.currentIndex(), -1) << "\"" << code << "\"";
        EXPECT_EQ(combo_.currentText().toStdString(), "") << "\"" << code << "\"";
    }
}

TEST_F(RegionsTest, RefillWithAnotherCodeReplacesTheRegions) {
    FillRegions("A1", continents_, combo_);
    combo_.setCurrentIndex(2);
    FillRegions("A2", continents_, combo_);
    EXPECT_EQ(ItemStrings(combo_), (std::vector<std::string>{"Pamir", "Tian Shan"}));
    EXPECT_EQ(combo_.currentIndex(), 0);
}

struct NameCase {
    std::string code;
    std::string name;
};

TEST(ContinentName, NamesTheContinentOfEachListCode) {
    const NameCase cases[] = {
        {"AF", "Africa"},
        {"A1", "Asia"},
        {"A2", "Asia"},
        {"AU", "Australia"},
        {"EU", "Europe"},
        {"NA", "North America"},
        {"SA", "South America"},
        {"--", ""},
        {"", ""},
        {"eu", ""},
        {"Eu", ""},
        {"EU ", ""},
        {"A3", ""},
        {"Europe", ""},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ContinentName(c.code), c.name) << "\"" << c.code << "\"";
    }
}

// The continent quiz offers mountaindata's names, each once: whatever name the verdict expects
// for a list code is among the choices, so no continent answer can be judged false by spelling.
TEST(ContinentChoices, HoldEveryContinentsNameOnceInTableOrder) {
    const std::vector<std::string> choices = ContinentChoices();
    EXPECT_EQ(choices, (std::vector<std::string>{"Africa", "Asia", "Australia", "Europe",
                                                 "North America", "South America"}));
    for (const std::string& code : ContinentCodes) {
        EXPECT_EQ(std::count(choices.begin(), choices.end(), ContinentName(code)), 1) << code;
    }
}
