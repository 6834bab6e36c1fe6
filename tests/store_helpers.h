#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <atomic>
#include <string>
#include <vector>

#include "progress/progressstore.h"

// A connection of the test's own to a store file, beside the store's.
class RawDb {
public:
    explicit RawDb(const QString& path, const QString& options = {}) {
        static std::atomic<int> counter{0};
        name_ = QStringLiteral("test-raw-%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~RawDb() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    QSqlDatabase Db() const { return QSqlDatabase::database(name_, false); }
    // Runs the statements of a script split at ";" line ends; fails the test on an error.
    void Script(const QString& script) const {
        for (const QString& statement : script.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            Exec(statement);
        }
    }
    void Exec(const QString& sql) const {
        QSqlQuery query(Db());
        EXPECT_TRUE(query.exec(sql))
            << sql.toStdString() << ": " << query.lastError().text().toStdString();
    }
    // The first column of every row, as text.
    std::vector<std::string> Column(const QString& sql) const {
        QSqlQuery query(Db());
        EXPECT_TRUE(query.exec(sql))
            << sql.toStdString() << ": " << query.lastError().text().toStdString();
        std::vector<std::string> values;
        while (query.next()) {
            values.push_back(query.value(0).toString().toStdString());
        }
        return values;
    }
    std::string Value(const QString& sql) const {
        const std::vector<std::string> column = Column(sql);
        return column.empty() ? std::string("<no row>") : column.front();
    }

private:
    QString name_;
};

// The first leaf page of a table or index in its file (SQLite's dbstat table): a page that
// appending rows never reaches.
inline qint64 FirstLeaf(const QString& path, const char* table) {
    const RawDb raw(path);
    return std::stoll(raw.Value(QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND "
                                               "pagetype = 'leaf' ORDER BY path LIMIT 1")
                                    .arg(QLatin1String(table))));
}

// Overwrites a page of a closed database file with bytes that are no page.
inline void SpoilPage(const QString& path, qint64 page) {
    qint64 pageSize = 0;
    {
        const RawDb raw(path);
        pageSize = std::stoll(raw.Value(QStringLiteral("PRAGMA page_size")));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((page - 1) * pageSize));
    file.write(QByteArray(static_cast<int>(pageSize), '\x5a'));
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A report as one line: "<event> <path>", then " -> <other file>" and, for a file that cannot be
// used, " (<problem>)".
inline std::string Described(const TStoreReport& report) {
    static const char* const events[] = {"Damaged",     "NewerVersion", "Unavailable",
                                         "WriteFailed", "Migrated",     "Replaced"};
    static const char* const problems[] = {"Sql",      "Locked",      "Damaged",
                                           "NoFolder", "NotWritable", "NotMovable"};
    std::string text =
        std::string(events[static_cast<int>(report.Event)]) + " " + report.Path.toStdString();
    if (!report.Other.isEmpty()) {
        text += " -> " + report.Other.toStdString();
    }
    if (report.Event == TStoreEvent::Unavailable) {
        text += std::string(" (") + problems[static_cast<int>(report.Problem)] + ")";
    }
    return text;
}

// What the store has reported since the last call, each described.
inline std::vector<std::string> Reports(TProgressStore& store) {
    std::vector<std::string> lines;
    for (const TStoreReport& report : store.TakeReports()) {
        lines.push_back(Described(report));
    }
    return lines;
}

inline void PrintTo(const TStoredItem& item, std::ostream* out) {
    *out << item.Mountain.toStdString() << "/" << item.Kind << ": box " << item.State.Box
         << ", asked " << item.State.Asked << ", false " << item.State.FalseCount << ", last "
         << item.State.LastAnswer << ", due " << item.State.Due;
}
