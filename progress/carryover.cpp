#include "progress/carryover.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <set>

#include "progress/sql.h"
#include "progress/storequeries.h"

namespace {

const char* const SeriesColumns =
    "id, started, ended, list, kind, unit, questions, outcome, mode, repeats";
const char* const AnswerColumns =
    "id, series, answered, mountain, kind, given, correct, is_right, is_repeat";

void ReadRows(QSqlQuery& query, std::vector<QVariantList>& rows) {
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < query.record().count(); ++column) {
            row.push_back(query.value(column));
        }
        rows.push_back(std::move(row));
    }
}

}  // namespace

TCarried ReadCarried(const QSqlDatabase& db, const std::vector<int64_t>& series) {
    TCarried carried;
    carried.Items = ReadItems(db);
    std::set<int64_t> wanted;
    for (const int64_t start : series) {
        if (start > 0) {
            for (const int64_t id : RepeatChain(db, start)) {
                wanted.insert(id);
            }
        }
    }
    QSqlQuery seriesRow = Prepare(
        db, QStringLiteral("SELECT %1 FROM series WHERE id = ?").arg(QLatin1String(SeriesColumns)));
    QSqlQuery answerRows =
        Prepare(db, QStringLiteral("SELECT %1 FROM answer WHERE series = ? ORDER BY id")
                        .arg(QLatin1String(AnswerColumns)));
    for (const int64_t id : wanted) {
        Exec(seriesRow, {Int64(id)});
        ReadRows(seriesRow, carried.Series);
        Exec(answerRows, {Int64(id)});
        ReadRows(answerRows, carried.Answers);
    }
    return carried;
}

void WriteCarried(const QSqlDatabase& db, const TCarried& carried) {
    InTransaction(db, [&] {
        QSqlQuery item = Prepare(db, QString::fromLatin1(WriteItemSql));
        for (const TStoredItem& stored : carried.Items) {
            WriteItem(item, stored);
        }
        // A series repeats an earlier one; where that one stayed behind, it repeats nothing.
        QSqlQuery series =
            Prepare(db, QStringLiteral("INSERT INTO series (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, (SELECT id FROM series WHERE id = ?))")
                            .arg(QLatin1String(SeriesColumns)));
        for (const QVariantList& row : carried.Series) {
            Exec(series, row);
        }
        QSqlQuery answer =
            Prepare(db, QStringLiteral("INSERT INTO answer (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(QLatin1String(AnswerColumns)));
        for (const QVariantList& row : carried.Answers) {
            Exec(answer, row);
        }
    });
}
