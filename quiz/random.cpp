#include "quiz/random.h"

#include <random>

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator;
    return generator;
}

}  // namespace

void Randomize(uint64_t seed) {
    Generator().seed(seed);
}

int Random(int n) {
    if (n <= 0) {
        return 0;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(Generator());
}
