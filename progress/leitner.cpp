/*
 * An answer moves an item's box, the box gives its wait, and that wait both sets the due time and
 * limits how far ahead a stored due time is believed.
 */
#include "progress/leitner.h"

#include <algorithm>

namespace {

constexpr TMillis Day = 24LL * 60 * 60 * 1000;
constexpr int WaitDays[TopBox + 1] = {0, 0, 1, 3, 7, 21};

}  // namespace

bool TItemState::operator==(const TItemState& other) const {
    return Box == other.Box && Asked == other.Asked && FalseCount == other.FalseCount &&
           LastAnswer == other.LastAnswer && Due == other.Due;
}

TMillis BoxWait(int box) {
    return WaitDays[std::clamp(box, NeverAskedBox, TopBox)] * Day;
}

TMillis DueTime(const TItemState& item, TMillis now) {
    // In unsigned arithmetic the distance cannot overflow, whatever a damaged file holds.
    const bool tooFar =
        item.Due > now && static_cast<uint64_t>(item.Due) - static_cast<uint64_t>(now) >
                              static_cast<uint64_t>(BoxWait(item.Box));
    return tooFar ? now : item.Due;
}

TItemState Judged(const TItemState& before, bool right, bool counts, TMillis time) {
    TItemState after = before;
    ++after.Asked;
    after.FalseCount += right ? 0 : 1;
    after.LastAnswer = std::max(before.LastAnswer, time);
    if (counts) {
        // The inner max lifts a never asked item to box 1 first, so a first right answer lands in
        // box 2 and waits one day; a false one lands in box 1, due at once.
        after.Box = right ? std::min(std::max(before.Box, 1) + 1, TopBox) : 1;
        after.Due = time + BoxWait(after.Box);
    }
    return after;
}
