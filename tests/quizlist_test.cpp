// The quiz list: positions in the mountain table, and the names a quiz shows.
#include <gtest/gtest.h>

#include <string>

#include "quiz/quizlist.h"

namespace {

TMountains Table() {
    const struct {
        const char* name;
        const char* code;
    } rows[] = {{"Alpha#", "A1"},   {"Mid#dle", "EU"}, {"Delta#", "A2"},
                {"Be#ta#", "A1"},   {"", "EU"},        {"Gamma", "A1"},
                {"Ep#silon", "A2"}, {"Ghost#", "eu"},  {"Stray", "XX"}};
    TMountains table;
    for (const auto& row : rows) {
        TMountain m;
        m.Name = row.name;
        m.Continent = row.code;
        table.push_back(m);
    }
    return table;
}

// The world list takes every mountain without the Asia I mark, of an unknown code too.
TEST(QuizList, HoldsThePositionsOfTheListInTableOrder) {
    const TMountains table = Table();
    const struct {
        const char* code;
        TQuizList positions;
    } cases[] = {
        {"A1", {0, 3, 5}}, {"A2", {2, 6}}, {"EU", {1, 4}}, {"--", {1, 4, 5, 6, 8}},
        {"AF", {}},        {"eu", {7}},    {"", {}},       {"XX", {8}},
    };
    for (const auto& c : cases) {
        TQuizList list = {99};  // whatever it held is dropped
        BuildQuizList(c.code, table, list);
        EXPECT_EQ(list, c.positions) << c.code;
    }
    TQuizList list = {1};
    BuildQuizList("--", {}, list);
    EXPECT_TRUE(list.empty());
}

// Asia I shows its twins without the twin mark, a trailing "#", as the places and the learning
// boxes name them; a "#" inside a name stays, in every list.
TEST(QuizList, AsiaIShowsNamesWithoutTheirTwinMark) {
    const struct {
        const char* name;
        const char* code;
        const char* shown;
    } cases[] = {
        {"Alpha#", "A1", "Alpha"},  {"Be#ta#", "A1", "Be#ta"},  {"Mid#dle", "A1", "Mid#dle"},
        {"#Lead", "A1", "#Lead"},   {"Gamma", "A1", "Gamma"},   {"#", "A1", ""},
        {"Two##", "A1", "Two#"},    {"Delta#", "A2", "Delta#"}, {"Mid#dle", "--", "Mid#dle"},
        {"Alpha#", "EU", "Alpha#"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownName(c.name, c.code), c.shown) << c.name << " in " << c.code;
    }
}

}  // namespace
