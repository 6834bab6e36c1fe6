/*
 * Counts answers and learning boxes for the statistics. Two functions let SQL group the answers
 * joined to their series, while the third matches the caller's mountains against the item rows in
 * memory. They write nothing and keep nothing between calls.
 */
#include "progress/statisticsqueries.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <unordered_map>

#include "progress/sql.h"

// The inner join leaves out a series without answers, and grouping by s.id gives one row for each
// other one. TOTAL yields a floating-point sum, hence the cast: 3 right answers of 5 arrive as 5
// and 3.0.
std::vector<TSeriesTally> ReadSeriesTallies(const QSqlDatabase& db, const QString& list, int kind) {
    QSqlQuery query = Run(db,
                          QStringLiteral("SELECT s.ended, s.outcome = 'finished', COUNT(*), "
                                         "TOTAL(a.is_right) FROM series s JOIN answer a ON "
                                         "a.series = s.id WHERE s.list = ? AND s.kind = ? "
                                         "GROUP BY s.id ORDER BY s.started, s.id"),
                          {Text(list), kind});
    std::vector<TSeriesTally> tallies;
    while (query.next()) {
        tallies.push_back({query.value(0).toLongLong(), query.value(1).toBool(),
                           query.value(2).toInt(), static_cast<int>(query.value(3).toDouble())});
    }
    return tallies;
}

// Ties are broken by mountain, so the limit cuts the same way each time: with false counts A 4, C
// 2, B 2 and a most of 2, the result is A, B.
std::vector<TFalseCount> ReadMostFalse(const QSqlDatabase& db, const QString& list, int kind,
                                       int most) {
    QSqlQuery query = Run(db,
                          QStringLiteral("SELECT a.mountain, COUNT(*) AS n FROM answer a"
                                         " JOIN series s ON s.id = a.series"
                                         " WHERE s.list = ? AND s.kind = ? AND a.is_right = 0"
                                         " GROUP BY a.mountain ORDER BY n DESC, a.mountain"
                                         " LIMIT ?"),
                          {Text(list), kind, most});
    std::vector<TFalseCount> counts;
    while (query.next()) {
        counts.push_back({query.value(0).toString(), query.value(1).toInt()});
    }
    return counts;
}

std::array<int, TopBox + 1> ReadBoxCounts(const QSqlDatabase& db, int kind,
                                          const std::vector<QString>& mountains) {
    std::unordered_map<QString, int> boxes;
    QSqlQuery query =
        Run(db, QStringLiteral("SELECT mountain, box FROM item WHERE kind = ?"), {kind});
    while (query.next()) {
        boxes[query.value(0).toString()] = query.value(1).toInt();
    }
    std::array<int, TopBox + 1> counts{};
    for (const QString& mountain : mountains) {
        const auto found = boxes.find(mountain);
        // A mountain without an item row still counts, so the counts add up to the size of
        // mountains.
        const int box = found == boxes.end() ? NeverAskedBox : found->second;
        // A stored box above TopBox is counted in TopBox instead of indexing past the array.
        ++counts[std::clamp(box, NeverAskedBox, TopBox)];
    }
    return counts;
}
