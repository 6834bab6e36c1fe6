// The store's layout made, or brought up to date from an older version, inside the set-up's
// write transaction.
#include <QDateTime>
#include <QSqlQuery>

#include "progress/moveaside.h"
#include "progress/schema.h"
#include "progress/sql.h"
#include "progress/storefile.h"
#include "progress/storequeries.h"

void TStoreFile::Create() {
    const QSqlDatabase db = Database();
    for (const char* statement : CurrentSchema()) {
        Run(db, QString::fromLatin1(statement));
    }
    for (const char* statement : LayoutAdditions()) {
        Run(db, QString::fromLatin1(statement));
    }
    Run(db, QStringLiteral("PRAGMA user_version = %1").arg(StoreVersion));
}

// A copy of the file as it is before the migration, under a name no other copy has. The
// migration's transaction holds the write lock, so a second connection reads the file as
// it stands.
QString TStoreFile::Backup(int version) {
    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(Now()).toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString copy = FreeName(path_ + QStringLiteral(".version-%1-%2").arg(version).arg(stamp));
    const TConnection reader(path_, busyTimeoutMs_);
    Run(reader.Db(), QStringLiteral("VACUUM INTO %1").arg(Quoted(copy)));
    return copy;
}

// Each step with its version bump, in the set-up's transaction.
void TStoreFile::Migrate(int version) {
    const QSqlDatabase db = Database();
    for (; version < StoreVersion; ++version) {
        for (const char* statement : MigrationFrom(version)) {
            Run(db, QString::fromLatin1(statement));
        }
        if (version + 1 == 2) {
            QSqlQuery write = Prepare(db, QString::fromLatin1(WriteItemSql));
            for (const TStoredItem& item : RebuildItems(db)) {
                WriteItem(write, item);
            }
        }
        Run(db, QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
    }
}
