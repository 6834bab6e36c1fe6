/*
 * Turns the failure flags Qt returns into thrown TStoreErrors and manages named SQLite
 * connections. Run joins Prepare and Exec, and Single and InTransaction build on Run; a false
 * result goes through Check to ErrorOf, which picks the problem from the driver's native code.
 * TConnection keeps just a name, since the connection itself lives in Qt's registry.
 */
#include "progress/sql.h"

#include <QSqlError>
#include <atomic>

namespace {

TStoreError ErrorOf(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    TStoreProblem problem = TStoreProblem::Sql;
    if (code == QLatin1String("5") || code == QLatin1String("6")) {
        problem = TStoreProblem::Locked;
    } else if (code == QLatin1String("26") || code == QLatin1String("11")) {
        problem = TStoreProblem::Damaged;
    }
    return {problem, error.text()};
}

void Check(const QSqlQuery& query, bool ok) {
    if (!ok) {
        throw ErrorOf(query.lastError());
    }
}

}  // namespace

QSqlQuery Prepare(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    Check(query, query.prepare(sql));
    return query;
}

void Exec(QSqlQuery& query, const QVariantList& values) {
    for (const QVariant& value : values) {
        // Positions start again at the first placeholder after an exec, so one prepared query can
        // be run repeatedly, each time with a full list.
        query.addBindValue(value);
    }
    Check(query, query.exec());
}

QSqlQuery Run(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query = Prepare(db, sql);
    Exec(query, values);
    return query;
}

QVariant Single(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query = Run(db, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

void InTransaction(const QSqlDatabase& db, const std::function<void()>& work) {
    // Outside the try, because a BEGIN that fails leaves nothing to roll back. SQLite refuses a
    // BEGIN within a transaction, so work must not call InTransaction on the same connection.
    Run(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        work();
        Run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        // The result is dropped so that a failing rollback cannot replace the error being
        // rethrown.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

QVariant Text(const QString& text) {
    // Qt binds a null QString as NULL, which the NOT NULL columns refuse.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant Int64(int64_t value) {
    return QVariant(qint64(value));
}

QString Quoted(QString text) {
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

TConnection::TConnection(const QString& file, int busyTimeoutMs, bool readOnly) {
    // Qt replaces a connection whose name is added again, so each object takes a new number.
    static std::atomic<int> counter{0};
    name_ = QStringLiteral("altiquest-progress-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(file);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (readOnly) {
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    }
    db.setConnectOptions(options);
    if (!db.open()) {
        const TStoreError error = ErrorOf(db.lastError());
        // The destructor does not run when the constructor throws, so the name is removed here,
        // once the local handle has let go of it.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw error;
    }
}

TConnection::~TConnection() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase TConnection::Db() const {
    return QSqlDatabase::database(name_, false);
}
