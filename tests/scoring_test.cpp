#include <gtest/gtest.h>

#include <string>

#include "quiz/scoring.h"

struct CountCase {
    int value;
    std::string suffix;
    std::string expected;
};

// The grid uses a fixed-pitch font: up to 999 every text is five characters wide, the last
// digit in column 5 without a suffix and in column 4 with "%".
TEST(FormatCount, PadsToFiveColumnsAroundTheBordersOfTenAndHundred) {
    const CountCase cases[] = {
        {0, "", "    0"},     {7, "", "    7"},   {9, "", "    9"},    {10, "", "   10"},
        {42, "", "   42"},    {99, "", "   99"},  {100, "", "  100"},  {999, "", "  999"},
        {1234, "", "  1234"}, {0, "%", "   0%"},  {9, "%", "   9%"},   {10, "%", "  10%"},
        {67, "%", "  67%"},   {99, "%", "  99%"}, {100, "%", " 100%"},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(FormatCount(c.value, c.suffix), c.expected)
            << "value " << c.value << ", suffix \"" << c.suffix << "\"";
    }
}

struct RateCase {
    int correct;
    int asked;
    int expected;
};

// The quotient is taken first, then multiplied by 100 and rounded half to even; the order
// decides 11/40 and 23/40, whose products lie just off the half.
TEST(SuccessRate, RoundsTheQuotientTimesHundredHalfToEven) {
    const RateCase cases[] = {
        {1, 3, 33},   {2, 3, 67},    {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {11, 40, 28},
        {23, 40, 57}, {20, 20, 100}, {0, 1, 0},  {1, 2, 50}, {7, 8, 88}, {0, 20, 0},
    };
    for (const RateCase& c : cases) {
        EXPECT_EQ(SuccessRate(c.correct, c.asked), c.expected) << c.correct << "/" << c.asked;
    }
}

TEST(SuccessRate, IsZeroBeforeAnyQuestionWasAsked) {
    EXPECT_EQ(SuccessRate(0, 0), 0);
}

TEST(SuccessRate, GridTextOfTheRateCarriesThePercentSign) {
    EXPECT_EQ(FormatCount(SuccessRate(0, 1), "%"), "   0%");
    EXPECT_EQ(FormatCount(SuccessRate(11, 40), "%"), "  28%");
    EXPECT_EQ(FormatCount(SuccessRate(20, 20), "%"), " 100%");
}
