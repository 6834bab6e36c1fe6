#include "ui/statistics/progressreset.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "progress/progressstore.h"

QString ResetProgress(std::unique_ptr<TProgressStore>& store) {
    const QString path = store->Path();
    const QDate today = QDateTime::fromMSecsSinceEpoch(store->Now()).date();
    store.reset();  // the connection lets go of the file and its journal
    QString told;
    if (QFileInfo::exists(path)) {
        const QString aside = MoveStoreAside(path, QStringLiteral("reset"), today);
        if (!aside.isEmpty()) {
            //: %1 is the old file's path, %2 the name it had.
            told = QCoreApplication::translate(
                       "TfStatistics",
                       "Your progress was reset. The old file was kept as %1; to bring it back, "
                       "rename it to %2 while Altiquest is closed.")
                       .arg(QDir::toNativeSeparators(aside), QFileInfo(path).fileName());
        } else {
            told = QCoreApplication::translate("TfStatistics",
                                               "The progress file %1 could not be moved aside, "
                                               "so your progress was not reset.")
                       .arg(QDir::toNativeSeparators(path));
        }
    } else {
        told =
            QCoreApplication::translate("TfStatistics", "There was no stored progress to reset.");
    }
    store = std::make_unique<TProgressStore>(path);
    return told;
}
