/*
 * Moves learning states between the item table and memory, and works out from the stored answers
 * what can be derived again. RebuildItems replays the answer history through Judged, and WriteItem
 * stores such states. ReadRepeatable follows a series back through the ones it repeats, then comes
 * forward again to see which mistakes still stand. Nothing here begins a transaction, so a caller
 * that needs several reads or writes to belong together must hold one.
 */
#include "progress/storequeries.h"

#include <QVariant>
#include <algorithm>
#include <set>
#include <tuple>

#include "progress/sql.h"

// The placeholders are filled by position, so their order must match the list in WriteItem. A row
// that clashes on a unique key is replaced as a whole, not merged.
const char* const WriteItemSql =
    "INSERT OR REPLACE INTO item (mountain, kind, box, asked, false_count, last_answer, due)"
    " VALUES (?, ?, ?, ?, ?, ?, ?)";

namespace {

// Gives ReadItems and RebuildItems the same order, by mountain and then kind, as QString compares
// and not as SQLite collates.
void SortItems(std::vector<TStoredItem>& items) {
    std::sort(items.begin(), items.end(), [](const TStoredItem& a, const TStoredItem& b) {
        return std::tie(a.Mountain, a.Kind) < std::tie(b.Mountain, b.Kind);
    });
}

// The first false answer to each mountain of the series, in the order asked, and the
// mountains it answered right.
void SeriesAnswers(const QSqlDatabase& db, int64_t series, std::vector<TStoredMistake>& falses,
                   std::set<QString>& rights) {
    QSqlQuery query = Run(db,
                          QStringLiteral("SELECT mountain, given, correct, is_right FROM answer "
                                         "WHERE series = ? ORDER BY id"),
                          {Int64(series)});
    // Tracks false answers alone: a mountain answered falsely and later right ends up in both
    // falses and rights. Neither output is cleared here, so the caller passes them empty.
    std::set<QString> seen;
    while (query.next()) {
        const QString mountain = query.value(0).toString();
        if (query.value(3).toBool()) {
            rights.insert(mountain);
        } else if (seen.insert(mountain).second) {
            falses.push_back({mountain, query.value(1).toString(), query.value(2).toString()});
        }
    }
}

}  // namespace

// Reads five columns in a row from first on, in the order box, asked, false_count, last_answer,
// due. The SELECT must list them so, and the query must stand on a row.
TItemState StateOf(const QSqlQuery& query, int first) {
    TItemState state;
    state.Box = query.value(first).toInt();
    state.Asked = query.value(first + 1).toInt();
    state.FalseCount = query.value(first + 2).toInt();
    state.LastAnswer = query.value(first + 3).toLongLong();
    state.Due = query.value(first + 4).toLongLong();
    return state;
}

// The query must have been prepared from WriteItemSql; it can be used again for the next item, as
// the migration does.
void WriteItem(QSqlQuery& query, const TStoredItem& item) {
    const TItemState& state = item.State;
    Exec(query, {Text(item.Mountain), item.Kind, state.Box, state.Asked, state.FalseCount,
                 Int64(state.LastAnswer), Int64(state.Due)});
}

std::vector<TStoredItem> ReadItems(const QSqlDatabase& db) {
    std::vector<TStoredItem> items;
    QSqlQuery query = Run(db, QStringLiteral("SELECT mountain, kind, box, asked, false_count, "
                                             "last_answer, due FROM item"));
    while (query.next()) {
        items.push_back({query.value(0).toString(), query.value(1).toInt(), StateOf(query, 2)});
    }
    SortItems(items);
    return items;
}

std::vector<TStoredItem> RebuildItems(const QSqlDatabase& db) {
    std::map<std::pair<QString, int>, TItemState> states;
    std::set<std::tuple<int64_t, QString, int>> seen;  // (series, mountain, kind) answered
    // Each state is judged from the one before it, so the answers must be replayed in the order of
    // their ids.
    QSqlQuery query = Run(db, QStringLiteral("SELECT series, mountain, kind, answered, is_right, "
                                             "is_repeat FROM answer ORDER BY id"));
    while (query.next()) {
        const QString mountain = query.value(1).toString();
        const int kind = query.value(2).toInt();
        // True for the first answer to this mountain and kind within the series. Two answers in
        // series 7 give true, then false; an answer marked is_repeat passes false to Judged even
        // when it is the first.
        const bool first = seen.emplace(query.value(0).toLongLong(), mountain, kind).second;
        TItemState& state = states[{mountain, kind}];
        state = Judged(state, query.value(4).toBool(), first && !query.value(5).toBool(),
                       query.value(3).toLongLong());
    }
    std::vector<TStoredItem> items;
    for (const auto& [key, state] : states) {
        items.push_back({key.first, key.second, state});
    }
    SortItems(items);
    return items;
}

std::map<QString, TItemState> ReadItemsOfKind(const QSqlDatabase& db, int kind) {
    std::map<QString, TItemState> items;
    QSqlQuery query = Run(db,
                          QStringLiteral("SELECT mountain, box, asked, false_count, last_answer, "
                                         "due FROM item WHERE kind = ?"),
                          {kind});
    while (query.next()) {
        items[query.value(0).toString()] = StateOf(query, 1);
    }
    return items;
}

// Looks at the newest series of the whole table, not the newest of this list and kind: if series
// 12 belongs to another list, the result is 0 even when 11 would match. An empty table also gives
// 0, which ReadRepeatable answers with an empty result.
int64_t ReadLastSeries(const QSqlDatabase& db, const QString& list, int kind) {
    QSqlQuery last = Run(db, QStringLiteral("SELECT id, list, kind FROM series WHERE id = "
                                            "(SELECT max(id) FROM series)"));
    if (last.next() && last.value(1).toString() == list && last.value(2).toInt() == kind) {
        return last.value(0).toLongLong();
    }
    return 0;
}

// The chain runs from the given series back to the oldest: if 9 repeats 7 and 7 repeats 4, it is
// 9, 7, 4. Single gives null for a missing row, another mode or a NULL repeats alike, and each
// ends the chain.
std::vector<int64_t> RepeatChain(const QSqlDatabase& db, int64_t series) {
    std::vector<int64_t> chain{series};
    // A chain longer than any player makes is a loop in a damaged file.
    constexpr size_t LongestChain = 10000;
    while (chain.size() < LongestChain) {
        const QVariant repeats = Single(
            db, QStringLiteral("SELECT repeats FROM series WHERE id = ? AND mode = 'repeat'"),
            {Int64(chain.back())});
        if (repeats.isNull()) {
            break;
        }
        chain.push_back(repeats.toLongLong());
    }
    return chain;
}

TRepeatable ReadRepeatable(const QSqlDatabase& db, int64_t series) {
    if (series <= 0) {
        return {};
    }
    const std::vector<int64_t> chain = RepeatChain(db, series);
    std::vector<TStoredMistake> mistakes;
    std::set<QString> rights;
    // The oldest series sets the mistakes and their order. Its rights are not used: a mountain
    // first answered falsely there stays a mistake even if it was right later in that series.
    SeriesAnswers(db, chain.back(), mistakes, rights);
    // Goes from the second oldest series to the newest. If 4 left A, B and C, and 7 has A right
    // and B false, then B stays with its answer from 7 and C, not answered, with its answer from
    // 4. A mountain false only in a later series is not added.
    for (auto later = chain.rbegin() + 1; later != chain.rend(); ++later) {
        std::vector<TStoredMistake> falses;
        rights.clear();
        SeriesAnswers(db, *later, falses, rights);
        std::vector<TStoredMistake> still;
        for (const TStoredMistake& mistake : mistakes) {
            // One right answer in the later series clears the mistake, even beside a false one.
            if (rights.count(mistake.Mountain) == 0) {
                const auto again = std::find_if(
                    falses.begin(), falses.end(),
                    [&](const TStoredMistake& m) { return m.Mountain == mistake.Mountain; });
                still.push_back(again == falses.end() ? mistake : *again);
            }
        }
        mistakes = std::move(still);
    }
    // The id is that of the series asked about, not of the oldest one in the chain.
    return {chain.front(), std::move(mistakes)};
}
