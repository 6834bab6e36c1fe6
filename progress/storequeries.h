#pragma once

#include <QSqlDatabase>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "progress/records.h"

// What the quiz reads back from the store, on its connection; each throws TStoreError.

std::vector<TStoredItem> ReadItems(const QSqlDatabase& db);
// The item table worked out from the answers alone.
std::vector<TStoredItem> RebuildItems(const QSqlDatabase& db);
std::map<QString, TItemState> ReadItemsOfKind(const QSqlDatabase& db, int kind);
// The last series of all when it was over the list in the kind, else 0.
int64_t ReadLastSeries(const QSqlDatabase& db, const QString& list, int kind);
// What is left to repeat of the series.
TRepeatable ReadRepeatable(const QSqlDatabase& db, int64_t series);
// The series itself and, for a repeat series, the series it repeats, back to the first.
std::vector<int64_t> RepeatChain(const QSqlDatabase& db, int64_t series);

// The learning state in the columns box, asked, false_count, last_answer, due from the first.
TItemState StateOf(const QSqlQuery& query, int first);
// Writes one item (mountain, kind, box, asked, false_count, last_answer, due) with the prepared
// WriteItemSql.
void WriteItem(QSqlQuery& query, const TStoredItem& item);
extern const char* const WriteItemSql;
