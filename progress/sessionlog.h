#pragma once

#include <QSqlDatabase>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "progress/records.h"

class TAnswerWriter;

// What this session stored, kept in memory beside the file: each series begun, with its answers
// and its end, under its id in the file open. When the file turns out to be damaged while the
// quiz runs, a new file takes its place and gets all of it again, so that no answer of the
// session is lost.
class TSessionLog {
public:
    void Began(int64_t series, const TSeriesStart& start, TMillis when);
    void Answered(int64_t series, const TAnswerRecord& answer, TMillis when);
    void Ended(int64_t series, TSeriesOutcome outcome, TMillis when);
    // Another file took the place of the file open (a reset elsewhere): what was stored went
    // there, not here.
    void Clear() { series_.clear(); }

    // Writes everything again, in the order it happened, in one transaction on the writer's
    // connection, and takes the new ids; gives the new id of each series by its id before. A
    // repeat of a series from before the session repeats nothing. Throws TStoreError.
    std::map<int64_t, int64_t> WriteAgain(const QSqlDatabase& db, TAnswerWriter& writer);

private:
    struct TSeries {
        int64_t Id = 0;
        TSeriesStart Start;
        TMillis Started = 0;
        std::vector<std::pair<TAnswerRecord, TMillis>> Answers;
        std::optional<std::pair<TSeriesOutcome, TMillis>> End;
    };
    TSeries* Find(int64_t series);

    std::vector<TSeries> series_;
};
