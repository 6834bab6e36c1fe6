// Killing the program at any moment loses at most the answer being judged: a player process
// is killed with SIGKILL at random points, and every answer it reported committed is there.
// Two players started at the same moment both store every answer.
#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <set>

#include "store_helpers.h"
#include "temp_folder.h"

namespace {

// Starts a player on the file; its ids as printed.
class Player {
public:
    Player(const QString& path, unsigned seed) {
        process_.start(QStringLiteral(ALTIQUEST_STORE_PLAYER), {path, QString::number(seed)});
        EXPECT_TRUE(process_.waitForStarted());
    }
    ~Player() { Kill(); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Kill() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();  // SIGKILL
            process_.waitForFinished();
        }
    }
    // Waits until the player has printed an id, or has ended, or the deadline passed.
    void WaitForAnId(QDeadlineTimer deadline) {
        while (!output_.contains('\n') && process_.state() == QProcess::Running &&
               !deadline.hasExpired()) {
            process_.waitForReadyRead(
                static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
            output_ += process_.readAllStandardOutput();
        }
    }
    std::set<long long> Ids() {
        std::set<long long> ids;
        output_ += process_.readAllStandardOutput();
        const QList<QByteArray> lines = output_.split('\n');
        for (const QByteArray& line : lines) {
            if (line.size() > 0) {
                ids.insert(line.toLongLong());
            }
        }
        return ids;
    }
    QString Errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    QProcess process_;
    QByteArray output_;
};

void ExpectWhole(const QString& path, const std::set<long long>& printed) {
    {
        RawDb raw(path);
        EXPECT_EQ(raw.Value("PRAGMA integrity_check"), "ok");
        std::set<long long> stored;
        for (const std::string& id : raw.Column("SELECT id FROM answer")) {
            stored.insert(std::stoll(id));
        }
        std::vector<long long> missing;
        std::set_difference(printed.begin(), printed.end(), stored.begin(), stored.end(),
                            std::back_inserter(missing));
        EXPECT_TRUE(missing.empty()) << missing.size() << " printed ids are not stored";
    }
    TProgressStore store(path);
    EXPECT_TRUE(store.InFile());
    EXPECT_EQ(store.CheckDepth(), TCheckDepth::Whole) << "a killed player leaves its mark";
    store.AwaitCheck();
    EXPECT_EQ(Reports(store), std::vector<std::string>{}) << "no damage found";
    EXPECT_EQ(store.Items(), store.RebuildItems());
    size_t marks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(path.toStdString()).parent_path())) {
        marks += entry.path().filename().string().rfind("progress.sqlite.running-", 0) == 0;
    }
    EXPECT_EQ(marks, 1u) << "the file checked whole, only the running store's own mark is left";
}

TEST(StoreCrashTest, KilledPlayerLosesNoCommittedAnswer) {
    TempFolder folder;
    const QString path = QString::fromStdString(folder.File("progress.sqlite"));
    std::mt19937 draw(4242);
    std::set<long long> printed;
    for (int round = 0; round < 20; ++round) {
        Player player(path, draw());
        // However slow the machine starts a program (a sanitizer build), the kill falls among
        // the answers.
        player.WaitForAnId(QDeadlineTimer(30000));
        QThread::msleep(draw() % 400);
        player.Kill();
        const std::set<long long> ids = player.Ids();
        EXPECT_FALSE(ids.empty()) << "round " << round << ": " << player.Errors().toStdString();
        printed.insert(ids.begin(), ids.end());
    }
    ExpectWhole(path, printed);
}

// How the file stands when two programs start on it at the same moment.
struct TStartCase {
    const char* name;
    std::function<void(const QString& path)> prepare;
    size_t backups;  // copies made before a migration
};

const TStartCase StartCases[] = {
    {"FileMadeBefore", [](const QString& path) { TProgressStore(path).TakeReports(); }, 0},
    {"NoFileYet", [](const QString&) {}, 0},
    {"VersionOneFile",
     [](const QString& path) {
         QFile script(ALTIQUEST_FIXTURES_DIR "/progress_v1.sql");
         ASSERT_TRUE(script.open(QIODevice::ReadOnly));
         RawDb(path).Script(QString::fromUtf8(script.readAll()));
     },
     1},
};

void PrintTo(const TStartCase& c, std::ostream* out) {
    *out << c.name;
}

class TwoPlayersTest : public ::testing::TestWithParam<TStartCase> {};

// Both make, migrate or find the file, and both store every answer; the race is run a few
// times, since a single pair may happen not to collide.
TEST_P(TwoPlayersTest, StartingAtOnceBothStoreEveryAnswer) {
    for (unsigned round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        const QString path = QString::fromStdString(folder.File("progress.sqlite"));
        GetParam().prepare(path);
        Player one(path, 2 * round + 1);
        Player two(path, 2 * round + 2);
        // Each must get its turn at the file however busy the machine is: both have stored an
        // answer before either is stopped.
        const QDeadlineTimer deadline(30000);
        one.WaitForAnId(deadline);
        two.WaitForAnId(deadline);
        QThread::msleep(200);
        one.Kill();
        two.Kill();
        const std::set<long long> first = one.Ids();
        const std::set<long long> second = two.Ids();
        EXPECT_FALSE(first.empty()) << one.Errors().toStdString();
        EXPECT_FALSE(second.empty()) << two.Errors().toStdString();
        std::set<long long> both = first;
        both.insert(second.begin(), second.end());
        EXPECT_EQ(both.size(), first.size() + second.size()) << "no id twice";
        ExpectWhole(path, both);
        size_t backups = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            backups += entry.path().filename().string().rfind("progress.sqlite.version-", 0) == 0;
        }
        EXPECT_EQ(backups, GetParam().backups) << "one migration, one copy";
    }
}

INSTANTIATE_TEST_SUITE_P(Start, TwoPlayersTest, ::testing::ValuesIn(StartCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
