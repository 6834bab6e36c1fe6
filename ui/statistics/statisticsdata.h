#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "progress/records.h"

class TProgressStore;

// One finished series, for the chart.
struct TSeriesResult {
    int64_t Ended = 0;  // milliseconds since 1970 UTC
    int Answers = 0;
    int Right = 0;

    int Rate() const;  // whole percent
};

// What the statistics window shows of one list in one quiz kind.
struct TStatistics {
    std::vector<TSeriesResult> Finished;  // oldest first
    int Series = 0;                       // every series with an answer, finished or not
    int Answers = 0;
    int Right = 0;
    std::optional<TSeriesResult> Best;    // the finished series of the highest rate, latest first
    std::vector<TFalseCount> MostFalse;   // at most ten, most often false first
    std::array<int, TopBox + 1> Boxes{};  // mountains of the list in each learning box

    bool Empty() const { return Answers == 0; }
};

constexpr int MostFalseShown = 10;

// Reads the statistics of a list (its mountains by the names the quiz shows) in a kind from
// the store; throws the store's QString of what failed ("no such table: item").
TStatistics ReadStatistics(TProgressStore& store, const QString& list, int kind,
                           const std::vector<QString>& mountains);

// A count as the window writes it, grouped in threes by the rule of the quiz's numbers
// (quiz/elevations.h): "1,234" under en_US, "1.234" under de_DE, "1234" under C.
QString GroupedCount(int count);
// A rate in whole percent, rounded half up: "73%", as the language writes it.
QString PercentText(double percent);
