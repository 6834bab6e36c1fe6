#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QString>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "progress/progressstore.h"
#include "store_helpers.h"
#include "temp_folder.h"

// A store in a folder of the test's own, on a clock the test moves.
class StoreTest : public ::testing::Test {
protected:
    TempFolder folder;
    TMillis now = 1'700'000'000'000;
    QString Path() const { return QString::fromStdString(folder.File("progress.sqlite")); }
    // The fixture for the progress file of the version-1 layout, a few series of each ending.
    void WriteVersionOne() const {
        QFile script(ALTIQUEST_FIXTURES_DIR "/progress_v1.sql");
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        RawDb(Path()).Script(QString::fromUtf8(script.readAll()));
    }
    std::unique_ptr<TProgressStore> Open(int busyTimeoutMs = 5000) {
        return std::make_unique<TProgressStore>(
            Path(), TProgressStore::TOptions{[this] { return now; }, busyTimeoutMs, {}});
    }
    static TSeriesStart Start(TSeriesMode mode = TSeriesMode::Normal, int64_t repeats = 0) {
        return {QStringLiteral("EU"), 0, QStringLiteral("m"), 20, mode, repeats};
    }
    static TAnswerRecord Answer(const char* mountain, bool right, int kind = 0) {
        return {QString::fromUtf8(mountain), kind,
                right ? QStringLiteral("4,810") : QStringLiteral("1"), QStringLiteral("4,810"),
                right};
    }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};
