// The store's file checked in the background: how deep, after what; damage that the check or a
// write finds while a series runs, which loses no answer; and what the start reads, which must
// not grow with the history.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "run_as_nobody.h"
#include "store_fixture.h"

namespace {

constexpr TMillis Day = 24LL * 60 * 60 * 1000;

class StoreCheckTest : public StoreTest {
protected:
    // A history of 200 answers in one finished series over Africa.
    void WriteHistory() {
        auto store = Open();
        store->BeginSeries(
            {QStringLiteral("AF"), 0, QStringLiteral("m"), 200, TSeriesMode::Normal, 0});
        for (int i = 0; i < 200; ++i) {
            store->StoreAnswer(Answer(("Peak " + std::to_string(i)).c_str(), i % 3 != 0));
        }
        store->EndSeries(TSeriesOutcome::Finished);
    }
    void SetLastWholeCheck(std::optional<TMillis> when) const {
        RawDb raw(Path());
        raw.Exec("DELETE FROM file_check");
        if (when) {
            raw.Exec(QStringLiteral("INSERT INTO file_check VALUES (1, %1)").arg(*when));
        }
    }
    std::string LastWholeCheck() const {
        return RawDb(Path()).Value("SELECT checked FROM file_check");
    }
    std::set<std::string> Marks() const {
        std::set<std::string> marks;
        for (const std::string& name : Files()) {
            if (name.rfind("progress.sqlite.running-", 0) == 0) {
                marks.insert(name);
            }
        }
        return marks;
    }
    // What a program that was killed leaves: its mark, which nobody holds.
    void LeaveMark(const std::string& suffix) const {
        folder.Write("progress.sqlite.running-" + suffix, "");
    }
};

// Holds a mark locked as a running program does.
class THeldMark {
public:
    explicit THeldMark(const std::string& path)
        : descriptor_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        EXPECT_EQ(::flock(descriptor_, LOCK_EX), 0);
    }
    ~THeldMark() { ::close(descriptor_); }
    THeldMark(const THeldMark&) = delete;
    THeldMark& operator=(const THeldMark&) = delete;

private:
    int descriptor_;
};

struct TDepthCase {
    const char* name;
    std::optional<TMillis> lastWhole;  // before now; nullopt: never
    bool markLeft;                     // by a program that was killed
    bool markHeld;                     // by a program still running
    TCheckDepth depth;
};

const TDepthCase DepthCases[] = {
    {"NeverCheckedWhole", std::nullopt, false, false, TCheckDepth::Whole},
    {"CheckedWholeYesterday", 1 * Day, false, false, TCheckDepth::Quick},
    {"CheckedWholeAWeekAgo", 7 * Day, false, false, TCheckDepth::Whole},
    {"CheckedWholeAheadOfTheClock", -30 * Day, false, false, TCheckDepth::Whole},
    {"MarkLeftByAKilledProgram", 1 * Day, true, false, TCheckDepth::Whole},
    {"MarkOfAProgramStillRunning", 1 * Day, false, true, TCheckDepth::Quick},
};

void PrintTo(const TDepthCase& c, std::ostream* out) {
    *out << c.name;
}

class CheckDepthTest : public StoreCheckTest, public ::testing::WithParamInterface<TDepthCase> {};

// A whole check that finds the file sound keeps its time, and the marks it was made for go; a
// running program's mark stays, and a quick check changes nothing.
TEST_P(CheckDepthTest, FollowsAnUncleanEndAndTheWeek) {
    const TDepthCase& c = GetParam();
    WriteHistory();
    SetLastWholeCheck(c.lastWhole ? std::optional(now - *c.lastWhole) : std::nullopt);
    if (c.markLeft) {
        LeaveMark("killed");
    }
    std::optional<THeldMark> held;
    if (c.markHeld) {
        held.emplace(folder.File("progress.sqlite.running-living"));
    }
    const std::set<std::string> before = Marks();
    auto store = Open();
    ASSERT_TRUE(store->CheckDepth().has_value());
    EXPECT_EQ(*store->CheckDepth(), c.depth);
    store->AwaitCheck();
    EXPECT_EQ(Reports(*store), std::vector<std::string>{});
    std::set<std::string> others = Marks();
    ASSERT_EQ(others.size(), before.size() + (c.markLeft ? 0 : 1)) << "its own mark beside";
    if (c.depth == TCheckDepth::Whole) {
        EXPECT_EQ(LastWholeCheck(), std::to_string(now));
        EXPECT_EQ(others.count("progress.sqlite.running-killed"), 0u);
    } else {
        EXPECT_EQ(LastWholeCheck(), std::to_string(now - *c.lastWhole));
    }
    EXPECT_EQ(others.count("progress.sqlite.running-living"), c.markHeld ? 1u : 0u);
    store.reset();
    EXPECT_EQ(Marks().size(), c.markHeld ? 1u : 0u) << "a normal end takes its mark along";
}

INSTANTIATE_TEST_SUITE_P(Depth, CheckDepthTest, ::testing::ValuesIn(DepthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An index whose entries no longer follow its definition: every page reads well, so only the
// whole check sees it.
TEST_F(StoreCheckTest, OnlyTheWholeCheckComparesIndexAndTable) {
    const struct {
        const char* name;
        bool markLeft;
        bool moved;
    } cases[] = {{"AfterANormalEnd", false, false}, {"AfterAKilledProgram", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path());
        WriteHistory();
        SetLastWholeCheck(now - Day);
        {
            RawDb raw(Path());
            raw.Exec("PRAGMA writable_schema = ON");
            raw.Exec(
                "UPDATE sqlite_master SET sql = 'CREATE INDEX answer_item ON answer (mountain, "
                "series, kind)' WHERE name = 'answer_item'");
        }
        if (c.markLeft) {
            LeaveMark("killed");
        }
        {
            auto store = Open();
            store->AwaitCheck();
            EXPECT_EQ(Reports(*store).size(), c.moved ? 1u : 0u);
            EXPECT_EQ(RawDb(Path()).Value("SELECT count(*) FROM answer"), c.moved ? "0" : "200");
        }
        for (const std::string& name : Files()) {
            QFile::remove(QString::fromStdString(folder.File(name)));
        }
    }
}

// The check finds the file damaged after five answers of a repeat series: the file is moved
// aside, and the new one holds the session's series, the repeat still repeating its series,
// under new ids; the answers after it go there too. Said once.
TEST_F(StoreCheckTest, DamageFoundDuringASeriesKeepsEveryAnswer) {
    WriteHistory();
    SpoilPage(Path(), FirstLeaf(Path(), "answer"));
    now = QDateTime(QDate(2026, 3, 14), QTime(12, 0)).toMSecsSinceEpoch();
    auto store = Open();
    store->BeginSeries(Start());
    for (const char* mountain : {"Mont Blanc", "Elbrus", "Eiger"}) {
        store->StoreAnswer(Answer(mountain, std::string(mountain) != "Eiger"));
    }
    store->EndSeries(TSeriesOutcome::Finished);
    const int64_t first = store->LastSeries("EU", 0);
    ASSERT_GT(first, 1);
    store->BeginSeries(Start(TSeriesMode::Repeat, first));
    store->StoreAnswer(Answer("Eiger", false));
    store->StoreAnswer(Answer("Eiger", false));
    EXPECT_TRUE(store->InFile()) << "the answers so far went to the damaged file";

    store->AwaitCheck();
    const QString moved = Path() + ".broken-2026-03-14";
    EXPECT_EQ(Reports(*store), std::vector<std::string>{"Damaged " + Path().toStdString() + " -> " +
                                                        moved.toStdString()});
    EXPECT_TRUE(store->InFile());
    EXPECT_EQ(store->DamageMoves(), 1);
    EXPECT_EQ(store->MovedSeries(first), 1);
    EXPECT_EQ(store->MovedSeries(1), 0) << "the history stayed in the damaged file";
    store->StoreAnswer(Answer("Eiger", true));
    store->EndSeries(TSeriesOutcome::Finished);
    EXPECT_EQ(Reports(*store), std::vector<std::string>{}) << "said once";

    RawDb raw(Path());
    EXPECT_EQ(raw.Column("SELECT id || ' ' || mode || ' ' || ifnull(repeats, '-') || ' ' || "
                         "outcome FROM series ORDER BY id"),
              (std::vector<std::string>{"1 normal - finished", "2 repeat 1 finished"}));
    EXPECT_EQ(raw.Column("SELECT series || ' ' || mountain || ' ' || is_right || ' ' || "
                         "is_repeat FROM answer ORDER BY id"),
              (std::vector<std::string>{"1 Mont Blanc 1 0", "1 Elbrus 1 0", "1 Eiger 0 0",
                                        "2 Eiger 0 1", "2 Eiger 0 1", "2 Eiger 1 1"}));
    EXPECT_EQ(store->Items(), store->RebuildItems());
    EXPECT_EQ(store->Repeatable(store->LastSeries("EU", 0)).Mistakes.size(), 0u);
    EXPECT_EQ(RawDb(moved).Value("SELECT count(*) FROM series"), "3") << "kept as it was";
}

// The check finds the file damaged in the middle of a series, but the folder no longer lets it
// be moved aside: said once, and the session's answers, before and after, go on in memory,
// where the series still repeats its mistakes. The damaged file stays where it was.
TEST_F(StoreCheckTest, DamageThatCannotBeMovedAsideKeepsTheAnswersInMemory) {
    if (geteuid() == 0) {
        RunAsNobody();  // permissions do not bind root
        return;
    }
    WriteHistory();
    SpoilPage(Path(), FirstLeaf(Path(), "answer"));
    auto store = Open();
    store->BeginSeries(Start());
    store->StoreAnswer(Answer("Mont Blanc", true));
    store->StoreAnswer(Answer("Eiger", false));
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(folder.Str().c_str(), QFile::ReadOwner | QFile::ExeOwner));

    store->AwaitCheck();
    EXPECT_EQ(Reports(*store),
              std::vector<std::string>{"Unavailable " + Path().toStdString() + " (NotMovable)"});
    EXPECT_EQ(store->State(), TStoreState::Unavailable);
    EXPECT_GT(store->StoreAnswer(Answer("Elbrus", false)), 0);
    store->EndSeries(TSeriesOutcome::Finished);
    EXPECT_EQ(Reports(*store), std::vector<std::string>{}) << "said once";
    std::set<std::string> mistakes;
    for (const TStoredMistake& mistake : store->Repeatable(store->LastSeries("EU", 0)).Mistakes) {
        mistakes.insert(mistake.Mountain.toStdString());
    }
    EXPECT_EQ(mistakes, (std::set<std::string>{"Eiger", "Elbrus"}));
    EXPECT_EQ(store->Items().size(), 3u) << "the session's items; the history stayed in the file";
    EXPECT_EQ(store->Items(), store->RebuildItems());

    ASSERT_TRUE(QFile::setPermissions(folder.Str().c_str(), writable));
    store.reset();
    for (const std::string& name : Files()) {
        EXPECT_EQ(name.find(".broken-"), std::string::npos) << name;
    }
    EXPECT_EQ(RawDb(Path()).Value("SELECT count(*) FROM series"), "2") << "kept as it was";
}

// A write that meets a damaged page moves the file aside as the check would, and the answer
// goes to the new file with its series; the check's verdict on the old file is not told again.
TEST_F(StoreCheckTest, DamageFoundByAWriteMovesTheFileAside) {
    WriteHistory();
    const qint64 itemRoot =
        std::stoll(RawDb(Path()).Value("SELECT rootpage FROM sqlite_master WHERE name = 'item'"));
    SetLastWholeCheck(now - Day);
    auto store = Open();
    SpoilPage(Path(), itemRoot);
    store->BeginSeries(Start());
    EXPECT_GT(store->StoreAnswer(Answer("Mont Blanc", true)), 0);
    store->AwaitCheck();
    const std::vector<std::string> reports = Reports(*store);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("Damaged " + Path().toStdString() + " -> ", 0), 0u) << reports[0];
    EXPECT_TRUE(store->InFile());
    EXPECT_EQ(RawDb(Path()).Value("SELECT group_concat(mountain) FROM answer"), "Mont Blanc");
}

// Every statement the store prepares while it is opened and read as the window reads it at
// start, and for the learning boxes of a kind, with SQLite's own plan: none reads a whole table
// of the history.
std::mutex statementsMutex;
std::set<std::string> statements;

int Traced(unsigned, void*, void* statement, void*) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql != nullptr) {
        const std::lock_guard<std::mutex> lock(statementsMutex);
        statements.insert(sql);
    }
    return 0;
}

int TraceEveryConnection(sqlite3* db, const char**, const void*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, Traced, nullptr);
    return SQLITE_OK;
}

TEST_F(StoreCheckTest, WhatTheStartReadsIsSearchedNotScanned) {
    WriteHistory();
    {
        auto store = Open();
        store->BeginSeries(Start());
        store->StoreAnswer(Answer("Mont Blanc", false));
        store->EndSeries(TSeriesOutcome::Finished);
    }
    statements.clear();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(TraceEveryConnection));
    {
        auto store = Open();
        EXPECT_EQ(store->Repeatable(store->LastSeries("EU", 0)).Mistakes.size(), 1u);
        EXPECT_EQ(store->ItemsOfKind(0).size(), 201u);
        EXPECT_EQ(store->BoxCounts(0, {QStringLiteral("Mont Blanc")})[1], 1);
        store->AwaitCheck();
    }
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(TraceEveryConnection));
    ASSERT_FALSE(statements.empty());
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(Path().toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    const std::string tables[] = {"answer", "series", "item"};
    for (const std::string& sql : statements) {
        if (sql.rfind("--", 0) == 0) {
            continue;  // a trigger's
        }
        sqlite3_stmt* plan = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(raw, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan, nullptr),
            SQLITE_OK)
            << sql << ": " << sqlite3_errmsg(raw);
        while (sqlite3_step(plan) == SQLITE_ROW) {
            const std::string step = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
            for (const std::string& table : tables) {
                EXPECT_NE(step.rfind("SCAN " + table, 0), 0u) << sql << ": " << step;
            }
        }
        sqlite3_finalize(plan);
    }
    sqlite3_close(raw);
}

}  // namespace
