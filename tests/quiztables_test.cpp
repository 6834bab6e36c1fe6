// The tables of the quiz kinds and of the mountain lists, against what the rest of the program
// relies on: the store's numbers, mountaindata's codes, names the menus and files use once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mountaindata/continents.h"
#include "mountaindata/datafiles.h"
#include "quiz/mountainlists.h"
#include "quiz/quizkinds.h"

namespace {

// The statistics window lists the kinds by stored number: its names must follow the numbers,
// not the rows of the table.
TEST(QuizKinds, NamesByStoredNumberAndEachNameOnce) {
    const char* const byNumber[] = {"Mountain elevation", "Mountain range/region",
                                    "Mountain continent", "Mountain countries",
                                    "Mountain location"};
    ASSERT_EQ(QuizKindNames.size(), std::size(byNumber));
    for (size_t number = 0; number < std::size(byNumber); ++number) {
        EXPECT_EQ(QuizKindNames[number], byNumber[number]) << number;
    }
    std::set<std::string> settingsNames, menuItems, captions;
    for (const TQuizKindInfo& info : QuizKinds) {
        EXPECT_TRUE(settingsNames.insert(info.SettingsName).second) << info.SettingsName;
        EXPECT_TRUE(menuItems.insert(info.MenuItem).second) << info.MenuItem;
        EXPECT_TRUE(captions.insert(info.MenuCaption).second) << info.MenuCaption;
        EXPECT_EQ(StoredKind(info.Stored), info.Kind) << info.Name;
    }
    EXPECT_EQ(StoredKind(-1), std::nullopt);
    EXPECT_EQ(StoredKind(QuizKindCount), std::nullopt);
}

// Each list of mountaindata and the whole world is one row; a neighbour pool names a list of
// countries; the menu's names and mnemonics are each used once.
TEST(MountainLists, OneRowForEachContinentListAndTheWorld) {
    std::set<std::string> codes;
    std::set<char> mnemonics;
    std::set<std::string> menuItems;
    for (const TMountainListInfo& list : MountainLists) {
        EXPECT_TRUE(codes.insert(list.Code).second) << list.Code;
        EXPECT_TRUE(menuItems.insert(list.MenuItem).second) << list.MenuItem;
        const std::string caption = list.MenuCaption;
        const size_t mark = caption.find('&');
        ASSERT_NE(mark, std::string::npos) << caption;
        EXPECT_TRUE(mnemonics.insert(static_cast<char>(std::tolower(caption[mark + 1]))).second)
            << caption;
        if (*list.NeighbourPool) {
            EXPECT_GE(ContinentIndex(list.NeighbourPool), 0) << list.Code;
            EXPECT_NE(std::string(list.NeighbourPool), list.Code);
        }
        EXPECT_EQ(MountainList(list.Code), &list);
    }
    std::set<std::string> expected(ContinentCodes.begin(), ContinentCodes.end());
    expected.insert(WorldListCode);
    EXPECT_EQ(codes, expected);
    for (const char* code : {"", "eu", "EU ", "XX"}) {
        EXPECT_EQ(MountainList(code), nullptr) << '"' << code << '"';
        EXPECT_EQ(MountainListIndex(code), -1);
    }
}

}  // namespace
