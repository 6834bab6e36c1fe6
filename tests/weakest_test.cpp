// The order of "Practise weakest", on a clock and a seed the test sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "progress/weakest.h"

namespace {

constexpr TMillis Day = 24LL * 60 * 60 * 1000;
constexpr TMillis Now = 100 * Day;

struct TNamedItem {
    char name;
    TItemState state;
};

TItemState Item(int box, int asked, int falses, TMillis due) {
    return {box, asked, falses, due - Day, due};
}

// One or two of each group, listed out of order.
const TNamedItem Items[] = {
    {'g', Item(5, 5, 0, Now + 10 * Day)},  // rest, weakness 1/7
    {'c', Item(3, 4, 1, Now - 2 * Day)},   // due, box 3, two days over
    {'f', Item(0, 0, 0, 0)},               // never asked
    {'b', Item(1, 5, 1, Now)},             // box 1, weakness 2/7
    {'h', Item(4, 6, 2, Now + 1 * Day)},   // rest, weakness 3/8
    {'i', Item(2, 2, 1, Now)},             // due, box 2, due this very moment
    {'e', Item(3, 3, 0, Now - 5 * Day)},   // due, box 3, five days over
    {'a', Item(1, 1, 1, Now + Day)},       // box 1, weakness 2/3: first whatever its due time
    {'d', Item(2, 9, 3, Now - 1 * Day)},   // due, box 2, one day over
};

std::vector<TItemState> States() {
    std::vector<TItemState> states;
    for (const TNamedItem& item : Items) {
        states.push_back(item.state);
    }
    return states;
}

std::string Names(const std::vector<size_t>& order) {
    std::string names;
    for (const size_t position : order) {
        names += Items[position].name;
    }
    return names;
}

TEST(WeakestTest, BoxOneThenDueByBoxAndLatenessThenNewThenTheRest) {
    for (const uint64_t seed : {1u, 2u, 99u}) {
        EXPECT_EQ(Names(WeakestOrder(States(), Now, seed)), "abdiecfhg") << seed;
    }
    // A week later everything of box 4 and below is due; box 5 waits on.
    EXPECT_EQ(Names(WeakestOrder(States(), Now + 7 * Day, 1)), "abdiechfg");
}

// An item answered while the clock ran a year fast is due now, not in a year; so is everything
// once the clock has gone back a year.
TEST(WeakestTest, ItemsScheduledByAWrongClockAreDueNow) {
    const struct {
        const char* name;
        std::vector<TItemState> items;
        const char* order;  // the items named a, b, c, ... in their order
    } cases[] = {
        {"OneAnswerUnderAFastClock",
         {Item(3, 3, 0, Now + 400 * Day), Item(3, 3, 0, Now - Day), Item(4, 4, 0, Now + 2 * Day)},
         "bac"},
        {"FastClockInTheLowestBox",
         {Item(4, 4, 0, Now - 3 * Day), Item(2, 2, 0, Now + 500 * Day), Item(5, 5, 0, Now + Day)},
         "bac"},
        {"ClockGoneBackAYear",
         {Item(5, 5, 0, Now + 380 * Day), Item(3, 6, 3, Now + 370 * Day),
          Item(3, 3, 0, Now + 370 * Day), Item(0, 0, 0, 0)},
         "bcad"},
    };
    for (const auto& c : cases) {
        std::string names;
        for (const size_t position : WeakestOrder(c.items, Now, 7)) {
            names += static_cast<char>('a' + position);
        }
        EXPECT_EQ(names, c.order) << c.name;
    }
}

// Equal items: the seed decides, the same seed the same way.
TEST(WeakestTest, TiesAreDrawnFromTheSeed) {
    const std::vector<TItemState> same(20, Item(2, 3, 1, Now - Day));
    std::set<size_t> firsts;
    for (uint64_t seed = 0; seed < 60; ++seed) {
        const std::vector<size_t> order = WeakestOrder(same, Now, seed);
        EXPECT_EQ(order, WeakestOrder(same, Now, seed));
        std::vector<size_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted.size(), 20u);
        EXPECT_EQ(sorted.back(), 19u);
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
        firsts.insert(order.front());
    }
    EXPECT_GE(firsts.size(), 10u);
    // Weakness still goes before the draw among equal boxes and due times.
    std::vector<TItemState> one = same;
    one[13].FalseCount = 3;
    EXPECT_EQ(WeakestOrder(one, Now, 5).front(), 13u);
}

// The series asks the weakest, but not in their order.
TEST(WeakestTest, SeriesTakesTheFirstInANewRandomOrder) {
    std::set<char> firsts;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        const std::string names = Names(WeakestSeries(States(), Now, 4, seed));
        std::string sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, "abdi") << names;
        firsts.insert(names.front());
    }
    EXPECT_EQ(firsts.size(), 4u);
    EXPECT_EQ(WeakestSeries(States(), Now, 50, 3).size(), std::size(Items));
    EXPECT_TRUE(WeakestSeries({}, Now, 5, 3).empty());
}

}  // namespace
