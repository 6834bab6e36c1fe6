#pragma once

#include <QSqlDatabase>
#include <QVariantList>
#include <cstdint>
#include <vector>

#include "progress/records.h"

// What a store that falls back to memory takes with it from its file: every learning box, so
// that "Practise weakest" still knows them, and the series the quiz may still refer to (an open
// one, the one "Repeat mistakes" would repeat), each with the series it repeats and their
// answers, under their own ids.
struct TCarried {
    std::vector<TStoredItem> Items;
    std::vector<QVariantList> Series;  // whole rows, by id
    std::vector<QVariantList> Answers;
};

// Reads them from the file's connection; throws TStoreError.
TCarried ReadCarried(const QSqlDatabase& db, const std::vector<int64_t>& series);
// Writes them into a new store's connection in one transaction; throws TStoreError.
void WriteCarried(const QSqlDatabase& db, const TCarried& carried);
