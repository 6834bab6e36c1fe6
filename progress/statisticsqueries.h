#pragma once

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <vector>

#include "progress/records.h"

// What the statistics read of one list in one kind, on the store's connection; each throws
// TStoreError.

// Every series with an answer, in the order they were started.
std::vector<TSeriesTally> ReadSeriesTallies(const QSqlDatabase& db, const QString& list, int kind);
// The mountains most often answered falsely, at most `most`, most often first, then by name.
std::vector<TFalseCount> ReadMostFalse(const QSqlDatabase& db, const QString& list, int kind,
                                       int most);
// How many of the mountains (by the names the quiz shows) are in each learning box.
std::array<int, TopBox + 1> ReadBoxCounts(const QSqlDatabase& db, int kind,
                                          const std::vector<QString>& mountains);
