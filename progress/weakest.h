#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "progress/leitner.h"

// The positions of the given items, weakest first: box 1; then the due ones (by DueTime),
// lowest box first and most overdue first; then box 0; then the rest. Ties go to the higher
// (false + 1) / (asked + 2), then to a draw from the seed.
std::vector<size_t> WeakestOrder(const std::vector<TItemState>& items, TMillis now, uint64_t seed);

// The first count positions of that order, in a new random order.
std::vector<size_t> WeakestSeries(const std::vector<TItemState>& items, TMillis now, size_t count,
                                  uint64_t seed);
