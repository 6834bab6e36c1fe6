#include "ui/statistics/statisticsdata.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <unordered_map>

#include "quiz/scoring.h"

namespace {

QSqlQuery Run(const QSqlDatabase& db, const char* sql, const QVariantList& values) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QLatin1String(sql))) {
        throw QStringLiteral("the progress cannot be read (%1)").arg(query.lastError().text());
    }
    for (const QVariant& value : values) {
        query.addBindValue(value);
    }
    if (!query.exec()) {
        throw QStringLiteral("the progress cannot be read (%1)").arg(query.lastError().text());
    }
    return query;
}

void ReadSeries(const QSqlDatabase& db, const QVariantList& listAndKind, TStatistics& stats) {
    QSqlQuery query = Run(db,
                          "SELECT s.ended, s.outcome = 'finished', COUNT(*), TOTAL(a.is_right)"
                          " FROM series s JOIN answer a ON a.series = s.id"
                          " WHERE s.list = ? AND s.kind = ? GROUP BY s.id ORDER BY s.started, s.id",
                          listAndKind);
    while (query.next()) {
        const TSeriesResult result{query.value(0).toLongLong(), query.value(2).toInt(),
                                   static_cast<int>(query.value(3).toDouble())};
        ++stats.Series;
        stats.Answers += result.Answers;
        stats.Right += result.Right;
        if (query.value(1).toBool()) {
            stats.Finished.push_back(result);
            if (!stats.Best || result.Rate() >= stats.Best->Rate()) {
                stats.Best = result;
            }
        }
    }
}

void ReadMostFalse(const QSqlDatabase& db, const QVariantList& listAndKind, TStatistics& stats) {
    QSqlQuery query = Run(db,
                          "SELECT a.mountain, COUNT(*) AS n FROM answer a"
                          " JOIN series s ON s.id = a.series"
                          " WHERE s.list = ? AND s.kind = ? AND a.is_right = 0"
                          " GROUP BY a.mountain ORDER BY n DESC, a.mountain LIMIT ?",
                          listAndKind + QVariantList{MostFalseShown});
    while (query.next()) {
        stats.MostFalse.push_back({query.value(0).toString(), query.value(1).toInt()});
    }
}

void ReadBoxes(const QSqlDatabase& db, int kind, const std::vector<QString>& mountains,
               TStatistics& stats) {
    std::unordered_map<QString, int> boxes;
    QSqlQuery query = Run(db, "SELECT mountain, box FROM item WHERE kind = ?", {kind});
    while (query.next()) {
        boxes[query.value(0).toString()] = query.value(1).toInt();
    }
    for (const QString& mountain : mountains) {
        const auto found = boxes.find(mountain);
        const int box = found == boxes.end() ? 0 : found->second;
        ++stats.Boxes[std::clamp(box, 0, static_cast<int>(stats.Boxes.size()) - 1)];
    }
}

}  // namespace

int TSeriesResult::Rate() const {
    return SuccessRate(Right, Answers);
}

TStatistics ReadStatistics(const QSqlDatabase& db, const QString& list, int kind,
                           const std::vector<QString>& mountains) {
    TStatistics stats;
    const QVariantList listAndKind{list, kind};
    ReadSeries(db, listAndKind, stats);
    ReadMostFalse(db, listAndKind, stats);
    ReadBoxes(db, kind, mountains, stats);
    return stats;
}
