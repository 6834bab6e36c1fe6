// The progress store: answers and learning state in SQLite, and every way its file can fail.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <limits>
#include <random>
#include <set>

#include "progress/schema.h"
#include "run_as_nobody.h"
#include "store_fixture.h"
#include "temp_folder.h"

namespace {

constexpr TMillis Day = 24LL * 60 * 60 * 1000;

struct TLeitnerCase {
    const char* name;
    std::vector<std::pair<bool, bool>> answers;  // (right, counts)
    int box;
    int falseCount;
    TMillis wait;  // after the last answer
};

const TLeitnerCase LeitnerCases[] = {
    {"FirstRightLeavesBoxOneBehind", {{true, true}}, 2, 0, 1 * Day},
    {"FirstFalse", {{false, true}}, 1, 1, 0},
    {"RightClimbsToTheTopAndStays",
     {{true, true}, {true, true}, {true, true}, {true, true}, {true, true}},
     5,
     0,
     21 * Day},
    {"FalseFromBoxFourFallsToOne",
     {{true, true}, {true, true}, {true, true}, {false, true}},
     1,
     1,
     0},
    {"RightFromBoxOne", {{false, true}, {true, true}}, 2, 1, 1 * Day},
    {"ThreeRightReachBoxFour", {{true, true}, {true, true}, {true, true}}, 4, 0, 7 * Day},
    {"AnswersThatDoNotCountMoveNothing",
     {{true, true}, {false, false}, {false, false}, {true, true}},
     3,
     2,
     3 * Day},
    {"NeverCountedStaysNeverAsked", {{true, false}, {false, false}}, 0, 1, -1},
};

void PrintTo(const TLeitnerCase& c, std::ostream* out) {
    *out << c.name;
}

class LeitnerTest : public ::testing::TestWithParam<TLeitnerCase> {};

TEST_P(LeitnerTest, BoxCountsAndDueTime) {
    const TLeitnerCase& c = GetParam();
    TItemState state;
    TMillis time = 1'000'000;
    TMillis lastCounted = 0;
    for (const auto& [right, counts] : c.answers) {
        time += 5 * Day;
        state = Judged(state, right, counts, time);
        lastCounted = counts ? time : lastCounted;
    }
    EXPECT_EQ(state.Box, c.box);
    EXPECT_EQ(state.Asked, static_cast<int>(c.answers.size()));
    EXPECT_EQ(state.FalseCount, c.falseCount);
    EXPECT_EQ(state.LastAnswer, time);
    EXPECT_EQ(state.Due, c.wait < 0 ? 0 : lastCounted + c.wait);
}

INSTANTIATE_TEST_SUITE_P(Answers, LeitnerTest, ::testing::ValuesIn(LeitnerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// When an item is due, also after a clock that ran fast or went back.
TEST(ScheduleTest, DueTimeUnderAFastOrBackwardClock) {
    constexpr TMillis Now = 1'700'000'000'000;
    constexpr TMillis Year = 366 * Day;
    const struct {
        const char* name;
        int box;
        TMillis due;  // as stored
        TMillis expected;
    } cases[] = {
        {"OverdueStaysAsItWas", 3, Now - 10 * Day, Now - 10 * Day},
        {"DueThisMoment", 2, Now, Now},
        {"WaitingWithinItsBox", 4, Now + 3 * Day, Now + 3 * Day},
        {"AnsweredThisMomentWaitsItsWholeWait", 5, Now + 21 * Day, Now + 21 * Day},
        {"ClockAYearFastWhenAnswered", 2, Now + Year + Day, Now},
        {"JustPastTheWaitOfItsBox", 4, Now + 7 * Day + 1, Now},
        {"BoxOneAnsweredUnderAFastClock", 1, Now + Day, Now},
        {"ClockGoneBackAYear", 5, Now + Year + 21 * Day, Now},
        {"DamagedFileFarFuture", 3, std::numeric_limits<TMillis>::max(), Now},
    };
    for (const auto& c : cases) {
        const TItemState item{c.box, 4, 1, c.due - BoxWait(c.box), c.due};
        EXPECT_EQ(DueTime(item, Now), c.expected) << c.name;
    }
    // The clock back in order: the next answer that counts schedules from its own time.
    TItemState fast{3, 3, 0, Now + Year, Now + Year + BoxWait(3)};
    const TItemState after = Judged(fast, true, true, Now);
    EXPECT_EQ(after.Due, Now + BoxWait(4));
    EXPECT_EQ(after.LastAnswer, Now + Year) << "the latest answer stays the latest";
}

TEST_F(StoreTest, NewFileHasTheCurrentLayoutAndPragmas) {
    auto store = Open();
    EXPECT_TRUE(store->InFile());
    EXPECT_EQ(Reports(*store), std::vector<std::string>{});
    EXPECT_EQ(store->Path(), Path());
    QSqlQuery query(store->Database());
    for (const auto& [pragma, value] : std::vector<std::pair<QString, QString>>{
             {"journal_mode", "wal"},
             {"synchronous", "2"},
             {"foreign_keys", "1"},
             {"user_version", QString::number(StoreVersion)},
             {"application_id", QString::number(StoreApplicationId)}}) {
        ASSERT_TRUE(query.exec("PRAGMA " + pragma)) << pragma.toStdString();
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), value) << pragma.toStdString();
    }
    EXPECT_EQ(TProgressStore::DefaultPath(), QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) +
                                                 "/" + QCoreApplication::applicationName() +
                                                 "/progress.sqlite")
        << "the test's own home, not the real one";
}

// First answer of a series counts, a second one to the same item only adds to the counts; a
// repeat series is stored but moves no box; the item reads back after a restart.
TEST_F(StoreTest, OnlyTheFirstAnswerOfANormalSeriesMovesTheBox) {
    {
        auto store = Open();
        EXPECT_EQ(store->StoreAnswer(Answer("Mont Blanc", true)), 0) << "no series is open";
        store->BeginSeries(Start());
        const int64_t first = store->StoreAnswer(Answer("Mont Blanc", true));
        now += 1000;
        const int64_t second = store->StoreAnswer(Answer("Mont Blanc", false));
        EXPECT_GT(first, 0);
        EXPECT_EQ(second, first + 1);
        store->EndSeries(TSeriesOutcome::Finished);
        now += 10 * Day;
        store->BeginSeries(Start(TSeriesMode::Repeat, 1));
        store->StoreAnswer(Answer("Mont Blanc", false));
        store->EndSeries(TSeriesOutcome::Cancelled);
    }
    auto store = Open();
    const TStoredItem expected{"Mont Blanc", 0, {2, 3, 2, now, now - 10 * Day - 1000 + Day}};
    EXPECT_EQ(store->Items(), std::vector<TStoredItem>{expected});
    EXPECT_EQ(store->RebuildItems(), store->Items());
    RawDb raw(Path());
    EXPECT_EQ(raw.Column("SELECT outcome || ' ' || mode || ' ' || ifnull(repeats, '-') || ' ' || "
                         "(ended IS NOT NULL) FROM series ORDER BY id"),
              (std::vector<std::string>{"finished normal - 1", "cancelled repeat 1 1"}));
    EXPECT_EQ(raw.Column("SELECT is_right || is_repeat FROM answer ORDER BY id"),
              (std::vector<std::string>{"10", "00", "01"}));
}

TEST_F(StoreTest, StoredAnswersCannotBeChangedOrDeleted) {
    auto store = Open();
    store->BeginSeries(Start());
    store->StoreAnswer(Answer("Mont Blanc", false));
    QSqlQuery query(store->Database());
    EXPECT_FALSE(query.exec("UPDATE answer SET is_right = 1"));
    EXPECT_FALSE(query.exec("DELETE FROM answer"));
    EXPECT_EQ(RawDb(Path()).Value("SELECT count(*) || is_right FROM answer"), "10");
}

// Random series of every mode, with answers given twice in a series and clock jumps.
TEST_F(StoreTest, ItemTableEqualsItsRebuildAfterRandomSeries) {
    auto store = Open();
    std::mt19937 draw(2024);
    const char* mountains[] = {"Mont Blanc", "Elbrus", "Dykh-Tau", "Mönch", "Eiger", "Ushba"};
    for (int series = 0; series < 40; ++series) {
        const auto mode = static_cast<TSeriesMode>(draw() % 3);
        store->BeginSeries(Start(mode, mode == TSeriesMode::Repeat ? 1 : 0));
        for (int answer = 0, count = 1 + draw() % 8; answer < count; ++answer) {
            now += (draw() % 3 == 0 ? Day * (draw() % 30) : 0) + draw() % 5000;
            EXPECT_GT(store->StoreAnswer(Answer(mountains[draw() % 6], draw() % 3 != 0,
                                                static_cast<int>(draw() % 4))),
                      0);
        }
        store->EndSeries(draw() % 2 ? TSeriesOutcome::Finished : TSeriesOutcome::Cancelled);
    }
    const std::vector<TStoredItem> items = store->Items();
    EXPECT_GT(items.size(), 12u);
    EXPECT_EQ(items, store->RebuildItems());
    std::set<int> boxes;
    for (const TStoredItem& item : items) {
        boxes.insert(item.State.Box);
    }
    EXPECT_GE(boxes.size(), 4u) << "the series reached several boxes";
}

// After a repeat series that was cancelled part-way, what it did not answer right stays to
// be repeated, also after a restart; a finished perfect repeat leaves nothing.
TEST_F(StoreTest, RepeatableMistakesSurviveACancelledRepeatAndARestart) {
    int64_t repeat = 0;
    {
        auto store = Open();
        store->BeginSeries(Start());
        for (const auto& [name, right] : std::vector<std::pair<const char*, bool>>{
                 {"Mont Blanc", false}, {"Elbrus", true}, {"Dykh-Tau", false}, {"Eiger", false}}) {
            store->StoreAnswer(Answer(name, right));
        }
        store->EndSeries(TSeriesOutcome::Finished);
        const int64_t first = store->LastSeries("EU", 0);
        EXPECT_GT(first, 0);
        EXPECT_EQ(store->LastSeries("EU", 1), 0) << "another kind";
        EXPECT_EQ(store->LastSeries("AF", 0), 0) << "another list";
        store->BeginSeries(Start(TSeriesMode::Repeat, first));
        store->StoreAnswer(Answer("Eiger", true));
        TAnswerRecord again = Answer("Dykh-Tau", false);
        again.Given = "5,000";
        store->StoreAnswer(again);
        store->EndSeries(TSeriesOutcome::Cancelled);
        repeat = store->LastSeries("EU", 0);
        EXPECT_GT(repeat, first);
    }
    auto store = Open();
    EXPECT_EQ(store->LastSeries("EU", 0), repeat);
    const TRepeatable left = store->Repeatable(repeat);
    EXPECT_EQ(left.Series, repeat);
    std::vector<std::string> names;
    for (const TStoredMistake& m : left.Mistakes) {
        names.push_back((m.Mountain + ": " + m.Given).toStdString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Mont Blanc: 1", "Dykh-Tau: 5,000"}))
        << "not yet asked, and answered falsely again with the latest answer";

    store->BeginSeries(Start(TSeriesMode::Repeat, repeat));
    store->StoreAnswer(Answer("Dykh-Tau", true));
    store->StoreAnswer(Answer("Mont Blanc", true));
    store->EndSeries(TSeriesOutcome::Finished);
    EXPECT_TRUE(store->Repeatable(store->LastSeries("EU", 0)).Mistakes.empty());
    EXPECT_TRUE(store->Repeatable(0).Mistakes.empty());
}

TEST_F(StoreTest, VersionOneFileIsMigratedAfterABackup) {
    WriteVersionOne();
    const QByteArray before = FileBytes(Path());
    auto store = Open();
    EXPECT_TRUE(store->InFile());
    const std::vector<TStoreReport> reports = store->TakeReports();
    ASSERT_EQ(reports.size(), 1u) << "only the migration, which the user is not told";
    EXPECT_EQ(reports[0].Event, TStoreEvent::Migrated);
    RawDb raw(Path());
    EXPECT_EQ(raw.Value("PRAGMA user_version"), std::to_string(StoreVersion));
    EXPECT_EQ(raw.Value("PRAGMA application_id"), std::to_string(StoreApplicationId))
        << "a file of ours from before the mark gets it";
    EXPECT_EQ(raw.Column("SELECT outcome FROM series ORDER BY id"),
              (std::vector<std::string>{"finished", "cancelled", "open"}));
    EXPECT_EQ(raw.Value("SELECT count(*) FROM answer WHERE is_repeat = 0"), "5");
    const std::vector<TStoredItem> items = store->Items();
    EXPECT_EQ(items, store->RebuildItems());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Mountain, "Dufourspitze");
    EXPECT_EQ(items[0].State.Box, 1);
    EXPECT_EQ(items[0].State.FalseCount, 2);
    EXPECT_EQ(items[2].Mountain, "Mont Blanc");
    EXPECT_EQ(items[2].State.Box, 3);

    // The layout equals a new file's, column by column.
    TempFolder other;
    TProgressStore fresh(QString::fromStdString(other.File("progress.sqlite")));
    for (const char* table : {"series", "answer", "item"}) {
        const QString sql = QStringLiteral(
                                "SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" || "
                                "' ' || ifnull(dflt_value, '-') || ' ' || pk, ', ') FROM "
                                "pragma_table_info('%1')")
                                .arg(table);
        EXPECT_EQ(raw.Value(sql), RawDb(fresh.Path()).Value(sql)) << table;
    }
    const QString objects =
        "SELECT group_concat(type || ' ' || name, ', ') FROM (SELECT * FROM "
        "sqlite_master ORDER BY name)";
    EXPECT_EQ(raw.Value(objects), RawDb(fresh.Path()).Value(objects));

    // The copy beside the file is the version-1 file as it was.
    std::vector<std::string> backups;
    for (const std::string& name : Files()) {
        if (name.rfind("progress.sqlite.version-1-", 0) == 0) {
            backups.push_back(name);
        }
    }
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(reports[0].Other.toStdString(), folder.File(backups[0]));
    RawDb backup(QString::fromStdString(folder.File(backups[0])));
    EXPECT_EQ(backup.Value("PRAGMA user_version"), "1");
    EXPECT_EQ(backup.Value("SELECT group_concat(finished) FROM series"), "1,0");
    EXPECT_EQ(backup.Value("SELECT count(*) FROM answer"), "5");
    EXPECT_FALSE(before.isEmpty());
}

TEST_F(StoreTest, NewerVersionIsLeftByteForByteAndSaidOnce) {
    {
        RawDb raw(Path());
        raw.Exec("PRAGMA journal_mode = WAL");
        raw.Exec("CREATE TABLE future (x)");
        raw.Exec("INSERT INTO future VALUES (1)");
        raw.Exec(QStringLiteral("PRAGMA user_version = %1").arg(StoreVersion + 1));
    }
    const std::set<std::string> files = Files();
    const QByteArray before = FileBytes(Path());
    {
        auto store = Open();
        EXPECT_EQ(store->State(), TStoreState::NewerVersion);
        EXPECT_EQ(Reports(*store),
                  std::vector<std::string>{"NewerVersion " + Path().toStdString()});
        EXPECT_EQ(Reports(*store), std::vector<std::string>{}) << "said once";
        store->BeginSeries(Start());
        EXPECT_GT(store->StoreAnswer(Answer("Mont Blanc", false)), 0) << "the quiz plays on";
        EXPECT_EQ(store->Repeatable(store->LastSeries("EU", 0)).Mistakes.size(), 1u);
        store->EndSeries(TSeriesOutcome::Finished);
        EXPECT_EQ(Reports(*store), std::vector<std::string>{});
    }
    EXPECT_EQ(FileBytes(Path()), before);
    EXPECT_EQ(Files(), files);
}

struct TDamageCase {
    const char* name;
    std::function<void(const QString& path)> damage;
};

void Overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(offset);
    file.write(bytes);
}

const TDamageCase DamageCases[] = {
    {"NotADatabase",
     [](const QString& path) {
         Overwrite(path, 0,
                   QByteArray("These are not the answers you are looking for.\n").repeated(90));
     }},
    {"FailsIntegrityCheck",
     [](const QString& path) { Overwrite(path, 4096 + 100, QByteArray(4096 - 100, '\x5a')); }},
    {"DatabaseOfAnotherProgram",
     [](const QString& path) {
         QFile::remove(path);
         RawDb raw(path);
         raw.Exec("CREATE TABLE recipes (name TEXT)");
     }},
    // SQLite's own mark tells another program's database from ours, whatever its version.
    {"AnotherProgramsMarkOnOurVersion",
     [](const QString& path) {
         RawDb raw(path);
         raw.Exec("PRAGMA application_id = 1347571796");
     }},
    {"AnotherProgramsMarkOnANewerVersion",
     [](const QString& path) {
         QFile::remove(path);
         RawDb raw(path);
         raw.Exec("CREATE TABLE recipes (name TEXT)");
         raw.Exec("PRAGMA application_id = 1347571796");
         raw.Exec(QStringLiteral("PRAGMA user_version = %1").arg(StoreVersion + 3));
     }},
};

void PrintTo(const TDamageCase& c, std::ostream* out) {
    *out << c.name;
}

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<TDamageCase> {};

// The damaged file is moved aside as it was, a new one serves, and one message names both. A
// file that opens but fails the check is found by the background check, whose verdict comes
// with the reports once it has ended.
TEST_P(DamagedStoreTest, IsMovedAsideAndANewFileStarted) {
    {
        auto store = Open();
        store->BeginSeries(Start());
        for (int i = 0; i < 200; ++i) {
            store->StoreAnswer(Answer(("Peak " + std::to_string(i)).c_str(), i % 2 == 0));
        }
    }
    GetParam().damage(Path());
    const QByteArray damaged = FileBytes(Path());
    now = QDateTime(QDate(2026, 3, 14), QTime(12, 0)).toMSecsSinceEpoch();
    {
        auto store = Open();
        store->AwaitCheck();
        const QString moved = Path() + ".broken-2026-03-14";
        EXPECT_EQ(Reports(*store), std::vector<std::string>{"Damaged " + Path().toStdString() +
                                                            " -> " + moved.toStdString()});
        EXPECT_TRUE(store->InFile());
        EXPECT_EQ(FileBytes(moved), damaged);
        EXPECT_EQ(Reports(*store), std::vector<std::string>{});
        store->BeginSeries(Start());
        EXPECT_EQ(store->StoreAnswer(Answer("Mont Blanc", true)), 1);
    }
    GetParam().damage(Path());
    auto store = Open();
    store->AwaitCheck();
    EXPECT_EQ(Reports(*store),
              std::vector<std::string>{"Damaged " + Path().toStdString() + " -> " +
                                       Path().toStdString() + ".broken-2026-03-14-2"})
        << "an earlier broken file is kept too";
    EXPECT_TRUE(QFileInfo::exists(Path() + ".broken-2026-03-14"));
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest, ::testing::ValuesIn(DamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holds the file locked: one message, the quiz plays on in memory, and the
// file is not touched.
TEST_F(StoreTest, LockedFileLetsTheQuizPlayOnWithoutStoring) {
    Open().reset();
    RawDb other(Path());
    other.Exec("PRAGMA locking_mode = EXCLUSIVE");
    other.Exec("BEGIN EXCLUSIVE");
    auto store = Open(50);
    EXPECT_EQ(store->State(), TStoreState::Unavailable);
    EXPECT_EQ(Reports(*store),
              std::vector<std::string>{"Unavailable " + Path().toStdString() + " (Locked)"});
    store->BeginSeries(Start());
    EXPECT_GT(store->StoreAnswer(Answer("Mont Blanc", false)), 0);
    EXPECT_EQ(Reports(*store), std::vector<std::string>{});
    other.Exec("COMMIT");
    EXPECT_EQ(other.Value("SELECT count(*) FROM answer"), "0");
}

// The lock comes during a series: the answer goes to memory with the series, said once.
TEST_F(StoreTest, WriteThatFailsMidSeriesIsSaidOnceAndPlayGoesOn) {
    auto store = Open(50);
    store->BeginSeries(Start());
    ASSERT_EQ(store->StoreAnswer(Answer("Mont Blanc", false)), 1);
    {
        RawDb other(Path());
        other.Exec("BEGIN EXCLUSIVE");
        EXPECT_GT(store->StoreAnswer(Answer("Elbrus", false)), 0);
        other.Exec("COMMIT");
    }
    EXPECT_EQ(store->State(), TStoreState::Unavailable);
    const std::vector<TStoreReport> reports = store->TakeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(Described(reports[0]), "WriteFailed " + Path().toStdString());
    EXPECT_FALSE(reports[0].Detail.isEmpty()) << "SQLite's own words";
    EXPECT_GT(store->StoreAnswer(Answer("Eiger", false)), 0);
    EXPECT_EQ(Reports(*store), std::vector<std::string>{});
    store->EndSeries(TSeriesOutcome::Finished);
    const TRepeatable left = store->Repeatable(store->LastSeries("EU", 0));
    EXPECT_EQ(left.Mistakes.size(), 3u)
        << "the answer before the failure, carried into memory with its series, and the two "
           "since";
    EXPECT_EQ(RawDb(Path()).Value("SELECT count(*) FROM answer"), "1")
        << "the earlier answer stays";
}

TEST_F(StoreTest, FolderThatCannotBeMadeLetsTheQuizPlayOn) {
    folder.Write("occupied", "a file where the folder would be");
    TProgressStore store(QString::fromStdString(folder.File("occupied/progress.sqlite")));
    EXPECT_EQ(store.State(), TStoreState::Unavailable);
    EXPECT_EQ(Reports(store), std::vector<std::string>{"Unavailable " + folder.File("occupied") +
                                                       "/progress.sqlite (NoFolder)"});
    store.BeginSeries(Start());
    EXPECT_GT(store.StoreAnswer(Answer("Mont Blanc", true)), 0);
    EXPECT_EQ(store.Items().size(), 1u);
}

TEST_F(StoreTest, ReadOnlyFileOrFolderLetsTheQuizPlayOn) {
    if (geteuid() == 0) {
        RunAsNobody();  // permissions do not bind root
        return;
    }
    Open().reset();
    const QByteArray before = FileBytes(Path());
    QFile::setPermissions(Path(), QFile::ReadOwner);
    auto store = Open();
    EXPECT_EQ(store->State(), TStoreState::Unavailable);
    EXPECT_EQ(Reports(*store),
              std::vector<std::string>{"Unavailable " + Path().toStdString() + " (NotWritable)"});
    store->BeginSeries(Start());
    EXPECT_GT(store->StoreAnswer(Answer("Mont Blanc", true)), 0);
    store.reset();
    EXPECT_EQ(FileBytes(Path()), before);
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(folder.Str().c_str(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(Open()->State(), TStoreState::Unavailable);
    QFile::setPermissions(folder.Str().c_str(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Two stores on one file, as two programs running at once, each store every answer.
TEST_F(StoreTest, TwoStoresOnOneFileBothStore) {
    auto one = Open();
    auto two = Open();
    ASSERT_TRUE(one->InFile());
    ASSERT_TRUE(two->InFile());
    one->BeginSeries(Start());
    two->BeginSeries(Start());
    std::set<int64_t> ids;
    for (int i = 0; i < 10; ++i) {
        ids.insert(one->StoreAnswer(Answer("Mont Blanc", i % 2 == 0)));
        ids.insert(two->StoreAnswer(Answer("Mont Blanc", i % 3 == 0)));
    }
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.count(0), 0u);
    EXPECT_EQ(one->Items(), one->RebuildItems());
    EXPECT_EQ(one->Items().at(0).State.Asked, 20);
}

}  // namespace
