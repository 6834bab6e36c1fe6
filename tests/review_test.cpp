// The review of a series: score, mistake lines and the list of a repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "quiz/random.h"
#include "quiz/review.h"

namespace {

TEST(Review, ScoreGivesTheRateAsTheGridRoundsIt) {
    const struct {
        int correct, asked;
        std::string text;
    } cases[] = {
        {17, 20, "17 of 20 right (85%)"}, {0, 12, "0 of 12 right (0%)"},
        {1, 8, "1 of 8 right (12%)"},     {3, 8, "3 of 8 right (38%)"},
        {11, 40, "11 of 40 right (28%)"}, {23, 40, "23 of 40 right (57%)"},
        {2, 3, "2 of 3 right (67%)"},     {20, 20, "20 of 20 right (100%)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreText(c.correct, c.asked), c.text);
    }
}

TEST(Review, SummaryPointsToTheRepeatOnlyWhenThereAreMistakes) {
    EXPECT_EQ(ReviewSummary(20, 20, 0), "20 of 20 right (100%). Every answer was right.");
    EXPECT_EQ(ReviewSummary(19, 20, 1),
              "19 of 20 right (95%). To practise the mountain you missed, choose \"Repeat "
              "mistakes\" in the \"Quiz\" menu.");
    EXPECT_EQ(ReviewSummary(17, 20, 3),
              "17 of 20 right (85%). To practise the 3 mountains you missed, choose \"Repeat "
              "mistakes\" in the \"Quiz\" menu.");
}

TEST(Review, DetailsListEachMistakeOnALineInTheOrderAsked) {
    const TMistakes mistakes = {
        {4, "Dykh-Tau", "between 3,101 and 3,300", "more than 5,000"},
        {9, "Twin Peak", "", "Narnia, Oz"},
        {2, "Lone Peak", "Kenya, Atlantis", "none"},
        {7, "Coast Peak", "", ""},
    };
    EXPECT_EQ(MistakeLine(mistakes[0]),
              "Dykh-Tau: between 3,101 and 3,300 (correct: more than 5,000)");
    EXPECT_EQ(ReviewDetails(mistakes),
              "Dykh-Tau: between 3,101 and 3,300 (correct: more than 5,000)\n"
              "Twin Peak: none (correct: Narnia, Oz)\n"
              "Lone Peak: Kenya, Atlantis (correct: none)\n"
              "Coast Peak: none (correct: none)");
    EXPECT_EQ(ReviewDetails({}), "");
}

TEST(Review, CountryListsAreTheTrimmedCaptionsOrNone) {
    EXPECT_EQ(CountryListText({" Narnia", " Oz"}), "Narnia, Oz");
    EXPECT_EQ(CountryListText({" Atlantis"}), "Atlantis");
    EXPECT_EQ(CountryListText({}), "none");
}

// Each missed mountain once, whatever the order; over many seeds every order turns up about
// equally often.
TEST(Review, RepeatListHoldsEachMissedMountainOnceInARandomOrder) {
    const TMistakes mistakes = {
        {30, "C", "", ""}, {10, "A", "", ""}, {20, "B", "", ""}, {10, "A", "", ""}};
    std::map<TQuizList, int> orders;
    const int draws = 6000;
    for (int seed = 0; seed < draws; ++seed) {
        Randomize(seed);
        const TQuizList list = RepeatList(mistakes);
        TQuizList sorted = list;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, TQuizList({10, 20, 30})) << seed;
        ++orders[list];
    }
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) {
        EXPECT_NEAR(count, draws / 6.0, draws / 6.0 * 0.15);
    }
    EXPECT_TRUE(RepeatList({}).empty());
}

}  // namespace
