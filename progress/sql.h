#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>

#include "progress/storeerror.h"

// Every statement of the store goes through these: each failure becomes a TStoreError, a lock
// (SQLITE_BUSY, SQLITE_LOCKED) as Locked and a damaged file (SQLITE_NOTADB, SQLITE_CORRUPT) as
// Damaged.

// A forward-only statement, prepared.
QSqlQuery Prepare(const QSqlDatabase& db, const QString& sql);
// Binds the values in order and runs the prepared statement.
void Exec(QSqlQuery& query, const QVariantList& values = {});
QSqlQuery Run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The first column of the first row; a null QVariant when there is no row.
QVariant Single(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// Runs the work in one write transaction (BEGIN IMMEDIATE): committed when it returns, rolled
// back when it throws.
void InTransaction(const QSqlDatabase& db, const std::function<void()>& work);

// Values as the store binds them: a text never as NULL, a time as a 64-bit integer.
QVariant Text(const QString& text);
QVariant Int64(int64_t value);

// A string between single quotes for SQL, its quotes doubled.
QString Quoted(QString text);

// One named connection of its own to a database file (QSQLITE), closed and removed with the
// object; every statement on it must be gone first.
class TConnection {
public:
    // Throws TStoreError when the file cannot be opened.
    TConnection(const QString& file, int busyTimeoutMs, bool readOnly = false);
    ~TConnection();
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    QSqlDatabase Db() const;
    const QString& Name() const { return name_; }

private:
    QString name_;
};
