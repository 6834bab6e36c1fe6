/*
 * Ranks learning items and returns their positions in the input, not the items. Both public
 * functions seed an engine and pass it to Ordered, which sorts one key per item. WeakestSeries
 * then cuts that order and shuffles the rest with the same engine, so it holds the leading
 * positions WeakestOrder gives for that seed.
 */
#include "progress/weakest.h"

#include <algorithm>
#include <random>
#include <tuple>

namespace {

// The sort compares these values first, so their order here is the order of the groups.
enum TGroup { FirstBox, DueGroup, NeverAsked, Rest };

TGroup GroupOf(const TItemState& item, TMillis now) {
    if (item.Box == 1) {
        return FirstBox;
    }
    if (item.Box == NeverAskedBox) {
        return NeverAsked;
    }
    return DueTime(item, now) <= now ? DueGroup : Rest;
}

std::vector<size_t> Ordered(const std::vector<TItemState>& items, TMillis now,
                            std::mt19937_64& draw) {
    struct TKey {
        TGroup group;
        int box;      // compared within the due group only
        TMillis due;  // likewise: the most overdue has the earliest due time
        double weakness;
        uint64_t lot;
        size_t position;
    };
    std::vector<TKey> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const TItemState& item = items[i];
        const TGroup group = GroupOf(item, now);
        const bool due = group == DueGroup;
        // Outside the due group, box and due are 0 and tie, leaving weakness to decide: 3 false of
        // 4 gives 4/6, never asked 1/2.
        keys.push_back({group, due ? item.Box : 0, due ? DueTime(item, now) : 0,
                        (item.FalseCount + 1.0) / (item.Asked + 2.0), draw(), i});
    }
    std::sort(keys.begin(), keys.end(), [](const TKey& a, const TKey& b) {
        // Weakness is swapped between the sides to sort descending; the position makes every key
        // distinct.
        return std::tie(a.group, a.box, a.due, b.weakness, a.lot, a.position) <
               std::tie(b.group, b.box, b.due, a.weakness, b.lot, b.position);
    });
    std::vector<size_t> order;
    order.reserve(keys.size());
    for (const TKey& key : keys) {
        order.push_back(key.position);
    }
    return order;
}

}  // namespace

std::vector<size_t> WeakestOrder(const std::vector<TItemState>& items, TMillis now, uint64_t seed) {
    std::mt19937_64 draw(seed);
    return Ordered(items, now, draw);
}

std::vector<size_t> WeakestSeries(const std::vector<TItemState>& items, TMillis now, size_t count,
                                  uint64_t seed) {
    std::mt19937_64 draw(seed);
    std::vector<size_t> order = Ordered(items, now, draw);
    // Without the minimum, a larger count would pad the order with position 0.
    order.resize(std::min(count, order.size()));
    std::shuffle(order.begin(), order.end(), draw);
    return order;
}
