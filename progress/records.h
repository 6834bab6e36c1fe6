#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "progress/leitner.h"

// The rows the store keeps, as its parts pass them on. Kinds are the quiz kinds' numbers as
// series.kind, answer.kind and item.kind hold them.

enum class TSeriesMode { Normal, Repeat, Weakest };
enum class TSeriesOutcome { Finished, Cancelled };

struct TSeriesStart {
    QString List;
    int Kind = 0;
    QString Unit;
    int Questions = 0;
    TSeriesMode Mode = TSeriesMode::Normal;
    int64_t Repeats = 0;  // a repeat series: the series whose mistakes it asks
};

struct TAnswerRecord {
    QString Mountain;
    int Kind = 0;
    QString Given;
    QString Correct;
    bool Right = false;
};

struct TStoredItem {
    QString Mountain;
    int Kind = 0;
    TItemState State;

    bool operator==(const TStoredItem& other) const {
        return Mountain == other.Mountain && Kind == other.Kind && State == other.State;
    }
};

struct TStoredMistake {
    QString Mountain;
    QString Given;
    QString Correct;
};

// The mistakes still to be repeated after a series: its false answers or, for a repeat series,
// the mistakes it repeated that it did not answer right.
struct TRepeatable {
    int64_t Series = 0;  // the series they come from; 0: none
    std::vector<TStoredMistake> Mistakes;
};

// One series of a list in a kind with at least one answer, for the statistics.
struct TSeriesTally {
    int64_t Ended = 0;  // milliseconds since 1970 UTC; 0 while open
    bool Finished = false;
    int Answers = 0;
    int Right = 0;
};

struct TFalseCount {
    QString Mountain;
    int Count = 0;
};
