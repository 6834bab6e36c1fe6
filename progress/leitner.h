#pragma once

#include <cstdint>

// Times are milliseconds since 1970-01-01 UTC, as the store keeps them.
using TMillis = int64_t;

constexpr int NeverAskedBox = 0;
constexpr int TopBox = 5;

// The learning state of one mountain in one quiz kind: a Leitner box, 0 (never asked) to 5.
struct TItemState {
    int Box = NeverAskedBox;
    int Asked = 0;       // every stored answer, repeats included
    int FalseCount = 0;  // of those, the false ones
    TMillis LastAnswer = 0;
    TMillis Due = 0;  // 0 while in box 0

    bool operator==(const TItemState& other) const;
};

// How long an item waits in a box after an answer put it there.
TMillis BoxWait(int box);

// When the item is due as the schedule takes it: its due time, or now when that lies further
// ahead than its box ever waits. Such a time was set while the clock ran fast (or the clock has
// since gone back), and would keep the item from coming due for as long again.
TMillis DueTime(const TItemState& item, TMillis now);

// The state after one more answer. Only an answer that counts (the first to the item in a
// series that is not a repeat) moves the box and sets the due time.
TItemState Judged(const TItemState& before, bool right, bool counts, TMillis time);
