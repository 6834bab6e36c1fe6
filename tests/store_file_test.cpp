// The progress file's life beside other programs: our mark on it, the copy before a migration,
// a reset by another program while this one runs, and the boxes that survive a failed write.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QFileInfo>
#include <functional>

#include "store_fixture.h"

namespace {

constexpr TMillis Day = 24LL * 60 * 60 * 1000;

// A file of ours made before the mark was set works as before, and gets the mark.
TEST_F(StoreTest, FileOfOursFromBeforeTheMarkIsKeptAndMarked) {
    {
        auto store = Open();
        store->BeginSeries(Start());
        store->StoreAnswer(Answer("Mont Blanc", false));
        store->EndSeries(TSeriesOutcome::Finished);
    }
    RawDb(Path()).Exec("PRAGMA application_id = 0");
    ASSERT_EQ(RawDb(Path()).Value("PRAGMA application_id"), "0");
    auto store = Open();
    EXPECT_TRUE(store->InFile());
    EXPECT_EQ(Reports(*store), std::vector<std::string>{});
    EXPECT_EQ(store->Items().size(), 1u);
    EXPECT_EQ(store->Repeatable(store->LastSeries("EU", 0)).Mistakes.size(), 1u);
    EXPECT_EQ(RawDb(Path()).Value("PRAGMA application_id"), std::to_string(StoreApplicationId));
}

// The copy made before a migration never takes the name of a file already there.
TEST_F(StoreTest, CopyBeforeAMigrationTakesAFreeName) {
    WriteVersionOne();
    const QString stem =
        Path() + ".version-1-" +
        QDateTime::fromMSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    folder.Write(QFileInfo(stem).fileName().toStdString(), "a copy made a moment ago");
    auto store = Open();
    EXPECT_TRUE(store->InFile());
    EXPECT_EQ(Reports(*store), std::vector<std::string>{"Migrated " + Path().toStdString() +
                                                        " -> " + stem.toStdString() + "-2"});
    EXPECT_EQ(FileBytes(stem), "a copy made a moment ago");
    EXPECT_EQ(RawDb(stem + "-2").Value("PRAGMA user_version"), "1");
}

// What another program does to the file while a store has it open.
struct TPathCase {
    const char* name;
    std::function<void(const QString& path)> act;
};

const TPathCase PathCases[] = {
    // "Reset progress" in another program: the file is moved aside and a new one made.
    {"ResetByAnotherProgram",
     [](const QString& path) {
         ASSERT_FALSE(MoveStoreAside(path, QStringLiteral("reset"), QDate(2026, 5, 1)).isEmpty());
         TProgressStore(path).TakeReports();
     }},
    {"MovedAwayOnly",
     [](const QString& path) {
         ASSERT_FALSE(MoveStoreAside(path, QStringLiteral("reset"), QDate(2026, 5, 1)).isEmpty());
     }},
};

void PrintTo(const TPathCase& c, std::ostream* out) {
    *out << c.name;
}

class FollowedPathTest : public StoreTest, public ::testing::WithParamInterface<TPathCase> {};

// The store writes on into the file at its path, not into the one moved aside; the repeat series
// it was in begins again there, repeating nothing of the old file.
TEST_P(FollowedPathTest, WritesGoToTheFileNowAtThePath) {
    auto store = Open();
    store->BeginSeries(Start());
    store->StoreAnswer(Answer("Mont Blanc", false));
    store->EndSeries(TSeriesOutcome::Finished);
    store->BeginSeries(Start(TSeriesMode::Repeat, store->LastSeries("EU", 0)));
    store->StoreAnswer(Answer("Mont Blanc", false));
    const int replaced = store->Replacements();
    const QString aside = Path() + ".reset-2026-05-01";

    GetParam().act(Path());
    EXPECT_GT(store->StoreAnswer(Answer("Elbrus", false)), 0);
    EXPECT_TRUE(store->InFile());
    EXPECT_EQ(Reports(*store), std::vector<std::string>{"Replaced " + Path().toStdString()});
    EXPECT_EQ(store->Replacements(), replaced + 1);
    store->StoreAnswer(Answer("Eiger", true));
    store->EndSeries(TSeriesOutcome::Finished);
    EXPECT_EQ(Reports(*store), std::vector<std::string>{}) << "said once";

    RawDb now(Path());
    EXPECT_EQ(now.Column("SELECT mode || ' ' || ifnull(repeats, '-') || ' ' || outcome FROM "
                         "series"),
              std::vector<std::string>{"repeat - finished"});
    EXPECT_EQ(now.Column("SELECT mountain FROM answer ORDER BY id"),
              (std::vector<std::string>{"Elbrus", "Eiger"}));
    EXPECT_EQ(RawDb(aside).Value("SELECT count(*) FROM answer"), "2")
        << "the file moved aside keeps what it had";
    EXPECT_EQ(store->Items(), store->RebuildItems());
    EXPECT_FALSE(store->FollowPath()) << "nothing moved since";
}

INSTANTIATE_TEST_SUITE_P(Path, FollowedPathTest, ::testing::ValuesIn(PathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After a write fails, the store in memory still knows every learning box, and the series
// that was open goes on under its own id, with the answers it had.
TEST_F(StoreTest, WriteFailureCarriesTheBoxesAndTheSeriesIntoMemory) {
    auto store = Open(50);
    store->BeginSeries(Start());
    for (const auto& [name, right] : std::vector<std::pair<const char*, bool>>{
             {"Mont Blanc", false}, {"Elbrus", true}, {"Eiger", true}, {"Ushba", false}}) {
        store->StoreAnswer(Answer(name, right));
    }
    store->EndSeries(TSeriesOutcome::Finished);
    const int64_t first = store->LastSeries("EU", 0);
    store->BeginSeries(Start(TSeriesMode::Weakest));
    const int64_t open = store->OpenSeries();
    now += 3 * Day;
    store->StoreAnswer(Answer("Dykh-Tau", true));
    const std::vector<TStoredItem> before = store->Items();
    ASSERT_EQ(before.size(), 5u);
    {
        RawDb other(Path());
        other.Exec("BEGIN EXCLUSIVE");
        now += 1000;
        EXPECT_GT(store->StoreAnswer(Answer("Dykh-Tau", false)), 0);
        other.Exec("COMMIT");
    }
    ASSERT_EQ(store->State(), TStoreState::Unavailable);
    EXPECT_EQ(store->OpenSeries(), open);

    std::vector<TStoredItem> expected = before;
    for (TStoredItem& item : expected) {
        if (item.Mountain == "Dykh-Tau") {
            // A second answer in the series: counted, but its box stays.
            item.State = Judged(item.State, false, false, now);
        }
    }
    EXPECT_EQ(store->Items(), expected);
    EXPECT_EQ(store->ItemsOfKind(0).at("Mont Blanc").Box, 1) << "weakest first knows it";
    EXPECT_EQ(store->Repeatable(first).Mistakes.size(), 2u) << "the series before, to repeat";
    store->EndSeries(TSeriesOutcome::Finished);
    EXPECT_EQ(store->LastSeries("EU", 0), open);
    EXPECT_EQ(store->Repeatable(open).Mistakes.size(), 1u);
    EXPECT_EQ(RawDb(Path()).Value("SELECT count(*) FROM answer"), "5") << "the file as it was";
}

// Values no player types, which the file's constraints would refuse, are stored in the file
// instead of turning the store to memory.
TEST_F(StoreTest, ValuesTheLayoutRefusesKeepTheStoreInItsFile) {
    auto store = Open();
    store->BeginSeries(Start(TSeriesMode::Repeat, 4711));  // a series this file never held
    EXPECT_GT(store->StoreAnswer({QString(), 0, QString(), QString(), false}), 0);
    store->EndSeries(TSeriesOutcome::Cancelled);
    EXPECT_TRUE(store->InFile());
    EXPECT_EQ(Reports(*store), std::vector<std::string>{});
    RawDb raw(Path());
    EXPECT_EQ(raw.Value("SELECT mode || ' ' || ifnull(repeats, '-') FROM series"), "repeat -");
    EXPECT_EQ(raw.Value("SELECT '[' || mountain || given || correct || ']' FROM answer"), "[]");
}

}  // namespace
