/*
 * Keeps the series of a session in the order begun and can replay them through an answer writer
 * into another database. Began adds an entry, which Answered and Ended then look up by id,
 * ignoring an id that is not there. WriteAgain renumbers the entries, so calls after it must use
 * the new ids.
 */
#include "progress/sessionlog.h"

#include "progress/answerwriter.h"
#include "progress/sql.h"

void TSessionLog::Began(int64_t series, const TSeriesStart& start, TMillis when) {
    series_.push_back({series, start, when, {}, std::nullopt});
}

TSessionLog::TSeries* TSessionLog::Find(int64_t series) {
    for (auto it = series_.rbegin(); it != series_.rend(); ++it) {
        if (it->Id == series) {
            return &*it;
        }
    }
    return nullptr;
}

void TSessionLog::Answered(int64_t series, const TAnswerRecord& answer, TMillis when) {
    if (TSeries* found = Find(series)) {
        found->Answers.emplace_back(answer, when);
    }
}

void TSessionLog::Ended(int64_t series, TSeriesOutcome outcome, TMillis when) {
    if (TSeries* found = Find(series)) {
        found->End = std::make_pair(outcome, when);
    }
}

std::map<int64_t, int64_t> TSessionLog::WriteAgain(const QSqlDatabase& db, TAnswerWriter& writer) {
    std::map<int64_t, int64_t> renumbered;
    // The replay renumbers a copy, so when the transaction throws, series_ still holds the old
    // ids.
    std::vector<TSeries> written = series_;
    InTransaction(db, [&] {
        renumbered.clear();
        for (TSeries& series : written) {
            // Earlier series are written first, so a repeated one is already in the map: if old 7
            // became 1, Repeats 7 becomes 1.
            const auto repeated = renumbered.find(series.Start.Repeats);
            series.Start.Repeats = repeated == renumbered.end() ? 0 : repeated->second;
            const int64_t id = writer.BeginSeries(series.Start, series.Started);
            renumbered[series.Id] = id;
            series.Id = id;
            const bool repeat = series.Start.Mode == TSeriesMode::Repeat;
            for (const auto& [answer, when] : series.Answers) {
                writer.AddAnswer(id, repeat, answer, when);
            }
            if (series.End) {
                writer.EndSeries(id, series.End->first, series.End->second);
            }
        }
    });
    series_ = std::move(written);
    return renumbered;
}
