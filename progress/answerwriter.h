#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdint>

#include "progress/records.h"

// Writes the quiz's series and answers on one connection, its statements prepared once; each
// step throws TStoreError.
class TAnswerWriter {
public:
    explicit TAnswerWriter(const QSqlDatabase& db);

    // The new series' id. A repeat of a series the file does not hold repeats nothing.
    int64_t BeginSeries(const TSeriesStart& start, TMillis now);
    // Stores the answer and updates its item in one transaction; the answer's id. Only the
    // first answer to an item in a series that is no repeat moves its box.
    int64_t StoreAnswer(int64_t series, bool repeat, const TAnswerRecord& answer, TMillis now);
    // The same inside a transaction the caller holds, for many answers written at once.
    int64_t AddAnswer(int64_t series, bool repeat, const TAnswerRecord& answer, TMillis now);
    void EndSeries(int64_t series, TSeriesOutcome outcome, TMillis now);

private:
    QSqlDatabase db_;
    QSqlQuery answered_;
    QSqlQuery readItem_;
    QSqlQuery insertAnswer_;
    QSqlQuery writeItem_;
};
