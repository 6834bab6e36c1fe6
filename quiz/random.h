#pragma once

#include <cstdint>

// The quiz's one random generator.
void Randomize(uint64_t seed);

// A uniformly distributed whole number in [0, n); 0 when n is not positive.
int Random(int n);
