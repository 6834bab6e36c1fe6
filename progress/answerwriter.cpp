#include "progress/answerwriter.h"

#include <QVariant>

#include "progress/sql.h"
#include "progress/storequeries.h"

namespace {

const char* const ModeNames[] = {"normal", "repeat", "weakest"};

}  // namespace

TAnswerWriter::TAnswerWriter(const QSqlDatabase& db)
    : db_(db),
      answered_(Prepare(db, QStringLiteral("SELECT 1 FROM answer WHERE series = ? AND "
                                           "mountain = ? AND kind = ? LIMIT 1"))),
      readItem_(Prepare(db, QStringLiteral("SELECT box, asked, false_count, last_answer, due "
                                           "FROM item WHERE mountain = ? AND kind = ?"))),
      insertAnswer_(Prepare(db, QStringLiteral("INSERT INTO answer (series, answered, mountain, "
                                               "kind, given, correct, is_right, is_repeat) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))),
      writeItem_(Prepare(db, QString::fromLatin1(WriteItemSql))) {}

int64_t TAnswerWriter::BeginSeries(const TSeriesStart& start, TMillis now) {
    QSqlQuery query =
        Run(db_,
            QStringLiteral("INSERT INTO series (started, list, kind, unit, questions, mode, "
                           "repeats) VALUES (?, ?, ?, ?, ?, ?, (SELECT id FROM series WHERE "
                           "id = ?))"),
            {Int64(now), Text(start.List), start.Kind, Text(start.Unit), start.Questions,
             QString::fromLatin1(ModeNames[static_cast<int>(start.Mode)]), Int64(start.Repeats)});
    return query.lastInsertId().toLongLong();
}

int64_t TAnswerWriter::StoreAnswer(int64_t series, bool repeat, const TAnswerRecord& answer,
                                   TMillis now) {
    int64_t id = 0;
    InTransaction(db_, [&] { id = AddAnswer(series, repeat, answer, now); });
    return id;
}

int64_t TAnswerWriter::AddAnswer(int64_t series, bool repeat, const TAnswerRecord& answer,
                                 TMillis now) {
    Exec(answered_, {Int64(series), Text(answer.Mountain), answer.Kind});
    const bool first = !answered_.next();
    answered_.finish();
    Exec(readItem_, {Text(answer.Mountain), answer.Kind});
    const TItemState before = readItem_.next() ? StateOf(readItem_, 0) : TItemState{};
    readItem_.finish();
    Exec(insertAnswer_,
         {Int64(series), Int64(now), Text(answer.Mountain), answer.Kind, Text(answer.Given),
          Text(answer.Correct), answer.Right ? 1 : 0, repeat ? 1 : 0});
    const int64_t id = insertAnswer_.lastInsertId().toLongLong();
    WriteItem(writeItem_,
              {answer.Mountain, answer.Kind, Judged(before, answer.Right, first && !repeat, now)});
    return id;
}

void TAnswerWriter::EndSeries(int64_t series, TSeriesOutcome outcome, TMillis now) {
    Run(db_, QStringLiteral("UPDATE series SET ended = ?, outcome = ? WHERE id = ?"),
        {Int64(now),
         outcome == TSeriesOutcome::Finished ? QStringLiteral("finished")
                                             : QStringLiteral("cancelled"),
         Int64(series)});
}
