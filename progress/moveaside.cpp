/*
 * Renames a progress file to a name not yet taken and takes its SQLite side files along under the
 * same new name.
 */
#include "progress/moveaside.h"

#include <QFile>
#include <QFileInfo>

QString FreeName(const QString& stem) {
    QString name = stem;
    for (int n = 2; QFileInfo::exists(name); ++n) {
        name = stem + QStringLiteral("-%1").arg(n);
    }
    return name;
}

QString MoveStoreAside(const QString& path, const QString& tag, const QDate& date) {
    const QString moved =
        FreeName(path + QLatin1Char('.') + tag + QLatin1Char('-') + date.toString(Qt::ISODate));
    // The main file goes first: when its rename fails, the side files have not been touched and
    // still match it.
    if (!QFile::rename(path, moved)) {
        return QString();
    }
    // The write-ahead journal belongs to the moved file: a new file must not adopt it.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(path + QLatin1String(suffix))) {
            QFile::rename(path + QLatin1String(suffix), moved + QLatin1String(suffix));
        }
    }
    return moved;
}
