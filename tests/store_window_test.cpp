// The window and the progress store: what a series leaves in it, "Repeat mistakes" from it
// across a cancel and a restart, "Practise weakest", the store opened once the window is seen,
// a damaged file found at start or during a series, a reset by another program, and the words
// of each thing the store reports.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <set>

#include "ui/map/mapview.h"
#include "ui/toolkit/eventwatch.h"

#include "progress/progressstore.h"
#include "quiz/random.h"
#include "store_helpers.h"
#include "ui/main/progresslink.h"
#include "window_fixture.h"

namespace {

class StoreWindowTest : public MainWindowTest {
protected:
    // An elevation quiz over the twelve mountains of Europe.
    void SetUpEurope(int questions) {
        SetQuestions(std::to_string(questions));
        Choose(window->mQuizElevation);
        Choose(window->moptionsListEU);
    }
    // Asks and judges one question; returns the name asked.
    std::string Answer(bool right) {
        Press();
        const std::string name = window->edName->text().toStdString();
        QComboBox& combo =
            Probe::QuizType(*window) == 2 ? *window->cobContinent : *window->cobElevation;
        const int index = combo.findText(QString::fromStdString(Probe::Answer(*window)));
        EXPECT_GE(index, 0);
        combo.setCurrentIndex(right ? index : (index + 1) % combo.count());
        Press();
        return name;
    }
    // Plays `count` questions, false where the number from 1 is in `falses`; the false names.
    std::set<std::string> Play(int count, const std::set<int>& falses) {
        std::set<std::string> missed;
        for (int q = 1; q <= count; ++q) {
            const std::string name = Answer(falses.count(q) == 0);
            if (falses.count(q)) {
                missed.insert(name);
            }
        }
        return missed;
    }
    void Restart() {
        help.reset();
        window.reset();
        CreateWindows();
    }
    QString StorePath() const { return TProgressStore::DefaultPath(); }
    // A history of 200 answers over Africa, which a start over Europe does not read back, with
    // one page of its answers spoiled.
    void WriteSpoiledHistory() const {
        {
            TProgressStore store(StorePath());
            store.BeginSeries(
                {QStringLiteral("AF"), 0, QStringLiteral("m"), 200, TSeriesMode::Normal, 0});
            for (int i = 0; i < 200; ++i) {
                store.StoreAnswer({QStringLiteral("Afro Peak %1").arg(i), 0, QStringLiteral("1"),
                                   QStringLiteral("2"), false});
            }
            store.EndSeries(TSeriesOutcome::Finished);
        }
        SpoilPage(StorePath(), FirstLeaf(StorePath(), "answer"));
    }
    QString MovedAside() const {
        return StorePath() + ".broken-" + QDate::currentDate().toString(Qt::ISODate);
    }
    size_t DamagedMessages() const {
        size_t count = 0;
        for (const auto& message : dialogs->messages) {
            count += message.text.find(StorePath().toStdString() +
                                       " was damaged. It was moved "
                                       "aside to") != std::string::npos;
        }
        return count;
    }
};

TEST_F(StoreWindowTest, SeriesAndAnswersAreStoredAsShown) {
    CreateWindowsOver(SmallWorld());
    SetUpEurope(10);
    Randomize(1);
    const std::set<std::string> missed = Play(10, {2, 5});
    Press();
    window->btCancel->click();  // a second series, cancelled before its first answer
    const TProgressStore& store = window->ProgressStore();
    EXPECT_TRUE(store.InFile());
    RawDb raw(StorePath());
    EXPECT_EQ(
        raw.Column("SELECT list || ' ' || kind || ' ' || unit || ' ' || questions || ' ' || "
                   "outcome || ' ' || mode FROM series ORDER BY id"),
        (std::vector<std::string>{"EU 0 m 10 finished normal", "EU 0 m 10 cancelled normal"}));
    EXPECT_EQ(raw.Value("SELECT count(*) || ' ' || sum(is_right) FROM answer"), "10 8");
    const std::vector<std::string> falses = raw.Column(
        "SELECT mountain || ': ' || given || ' / ' || correct FROM answer WHERE "
        "is_right = 0 ORDER BY id");
    ASSERT_EQ(falses.size(), 2u);
    EXPECT_EQ(missed.count(falses[0].substr(0, falses[0].find(':'))), 1u) << falses[0];
    EXPECT_NE(falses[0].find(" / between "), std::string::npos) << "as the list shows it";
    EXPECT_EQ(store.Items(), store.RebuildItems());
    EXPECT_EQ(store.Items().size(), 10u);
}

// Three mistakes; a repeat that answers one right and is cancelled leaves two, which survive
// a restart; the number box meanwhile offers the number set, not the repeat's count.
TEST_F(StoreWindowTest, MistakesLeftByACancelledRepeatSurviveARestart) {
    CreateWindowsOver(SmallWorld());
    SetUpEurope(20);
    Randomize(2);
    const std::set<std::string> missed = Play(12, {1, 6, 11});
    ASSERT_TRUE(window->mQuizRepeat->Enabled());
    Choose(window->mQuizRepeat);
    EXPECT_EQ(QuizNames(), missed);
    EXPECT_EQ(Probe::Questions(*window), 3);

    dialogs->inputAnswers.push_back(std::nullopt);
    Choose(window->mOptionsQuestions);
    ASSERT_FALSE(dialogs->prompts.empty());
    EXPECT_EQ(dialogs->prompts.back(), "Geography quiz|Number of questions|20");
    dialogs->inputAnswers.push_back("20");
    Choose(window->mOptionsQuestions);
    EXPECT_EQ(Probe::QuestionsSet(*window), 20) << "OK keeps the user's number";

    const std::string right = Answer(true);
    Press();
    window->btCancel->click();
    std::set<std::string> left = missed;
    left.erase(right);
    ASSERT_TRUE(window->mQuizRepeat->Enabled());
    Choose(window->mQuizRepeat);
    EXPECT_EQ(QuizNames(), left) << "the one answered right is done with";

    Restart();
    EXPECT_TRUE(window->mQuizRepeat->Enabled()) << "the elevation quiz over Europe again";
    Choose(window->mQuizRepeat);
    EXPECT_EQ(QuizNames(), left);
    Choose(window->mQuizCountries);
    EXPECT_FALSE(window->mQuizRepeat->Enabled()) << "another quiz forgets them";
}

TEST_F(StoreWindowTest, RestartOverAnotherQuizOffersNoRepeat) {
    CreateWindowsOver(SmallWorld());
    Choose(window->mQuizContinent);
    Randomize(3);
    Play(2, {1, 2});
    window->btCancel->click();
    ASSERT_TRUE(window->mQuizRepeat->Enabled());
    // Without its settings the program starts with the elevation quiz over Europe.
    ForgetSettings();
    Restart();
    EXPECT_FALSE(window->mQuizRepeat->Enabled());
}

// The missed mountains (box 1) and the never asked (box 0) go before the known ones.
TEST_F(StoreWindowTest, PractiseWeakestAsksTheMissedAndTheNewFirst) {
    CreateWindowsOver(SmallWorld());
    const auto items = window->findChild<QMenu*>("mQuiz")->actions();
    const auto repeat = std::find(items.begin(), items.end(), window->mQuizRepeat->Action());
    ASSERT_NE(repeat, items.end());
    ASSERT_NE(repeat + 1, items.end());
    EXPECT_EQ((*(repeat + 1))->objectName(), "mQuizWeakest");

    SetUpEurope(10);
    Randomize(4);
    const std::set<std::string> missed = Play(10, {3, 4, 8});
    std::set<std::string> unasked;
    for (const TMountain& m : Probe::QuizMountains(*window)) {
        unasked.insert(m.Name);
    }
    for (const auto& [name, state] : window->ProgressStore().ItemsOfKind(0)) {
        unasked.erase(name.toStdString());
    }
    ASSERT_EQ(unasked.size(), 2u);
    Choose(window->mQuizWeakest);
    EXPECT_EQ(Probe::Questions(*window), 10);
    const std::set<std::string> asked = QuizNames();
    EXPECT_EQ(asked.size(), 10u);
    for (const std::string& name : missed) {
        EXPECT_EQ(asked.count(name), 1u) << name;
    }
    for (const std::string& name : unasked) {
        EXPECT_EQ(asked.count(name), 1u) << name;
    }
    Play(10, {});
    RawDb raw(StorePath());
    EXPECT_EQ(raw.Value("SELECT mode FROM series ORDER BY id DESC"), "weakest");
    EXPECT_EQ(raw.Value("SELECT count(*) FROM item WHERE box = 1"), "0") << "all answered right";
}

TEST_F(StoreWindowTest, DamagedFileAtStartIsSaidOnceAndTheQuizPlays) {
    QDir().mkpath(QFileInfo(StorePath()).absolutePath());
    QFile file(StorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'x'));
    file.close();
    CreateWindowsOver(SmallWorld());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].kind, TMsgKind::Warning);
    EXPECT_NE(dialogs->messages[0].text.find(StorePath().toStdString() + " was damaged"),
              std::string::npos)
        << dialogs->messages[0].text;
    SetUpEurope(10);
    Play(10, {1});
    EXPECT_EQ(dialogs->messages.size(), 2u) << "then only the end box";
    EXPECT_EQ(RawDb(StorePath()).Value("SELECT count(*) FROM answer"), "10");
}

// The map is drawn before the SQL driver and the file are opened; the first turn of the event
// loop after it opens them.
TEST_F(StoreWindowTest, TheStoreOpensOnceTheWindowIsPainted) {
    CreateWindowsOver(SmallWorld(), TStart::AsMade);
    std::optional<bool> openAtFirstPaint;
    WatchEvents(*window->pbMap, [&](QObject&, QEvent& event) {
        if (event.type() == QEvent::Paint && !openAtFirstPaint) {
            openAtFirstPaint = Probe::StoreOpen(*window);
        }
        return false;
    });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Probe::StoreOpen(*window); }));
    ASSERT_TRUE(openAtFirstPaint.has_value()) << "the map was painted";
    EXPECT_FALSE(*openAtFirstPaint);
}

// Start pressed before the store opened opens it, and the series is stored whole.
TEST_F(StoreWindowTest, StartBeforeTheStoreOpensStoresTheSeries) {
    CreateWindowsOver(SmallWorld(), TStart::AsMade);
    SetUpEurope(10);
    EXPECT_FALSE(Probe::StoreOpen(*window));
    Play(10, {3});
    EXPECT_EQ(RawDb(StorePath()).Value("SELECT count(*) || ' ' || sum(is_right) FROM answer"),
              "10 9");
    Probe::SettleStart(*window);
    EXPECT_TRUE(window->mQuizRepeat->Enabled()) << "the late opening agrees with the series";
    EXPECT_EQ(dialogs->messages.size(), 1u) << "only the end box";
}

// A file whose pages do not all read is found by the check that runs once the window shows:
// said once, and the quiz stores in a new file.
TEST_F(StoreWindowTest, DamageFoundInTheBackgroundAtStartIsSaidOnce) {
    QDir().mkpath(QFileInfo(StorePath()).absolutePath());
    WriteSpoiledHistory();
    CreateWindowsOver(SmallWorld());
    EXPECT_EQ(DamagedMessages(), 1u);
    EXPECT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(MovedAside()));
    SetUpEurope(10);
    Play(10, {1});
    EXPECT_EQ(dialogs->messages.size(), 2u) << "then only the end box";
    EXPECT_EQ(RawDb(StorePath()).Value("SELECT count(*) FROM answer"), "10");
}

// The check ends in the middle of a series: the user is told once, and every answer of the
// series, before and after, is in the new file under one series.
TEST_F(StoreWindowTest, DamageFoundInTheBackgroundDuringASeriesLosesNoAnswer) {
    QDir().mkpath(QFileInfo(StorePath()).absolutePath());
    WriteSpoiledHistory();
    CreateWindowsOver(SmallWorld(), TStart::AsMade);
    SetUpEurope(10);
    Randomize(6);
    std::set<std::string> missed = Play(4, {2});
    ASSERT_EQ(DamagedMessages(), 0u) << "the check's news waits for a turn of the event loop";
    Probe::SettleStart(*window);
    EXPECT_EQ(DamagedMessages(), 1u);
    const std::set<std::string> later = Play(6, {5});
    missed.insert(later.begin(), later.end());
    EXPECT_EQ(DamagedMessages(), 1u) << "said once";
    EXPECT_EQ(dialogs->messages.size(), 2u) << "and the end box";
    EXPECT_TRUE(QFileInfo::exists(MovedAside()));
    RawDb raw(StorePath());
    EXPECT_EQ(raw.Column("SELECT list || ' ' || questions || ' ' || outcome FROM series"),
              std::vector<std::string>{"EU 10 finished"});
    EXPECT_EQ(raw.Value("SELECT count(*) || ' ' || sum(is_right) FROM answer"), "10 8");
    std::set<std::string> stored;
    for (const std::string& name : raw.Column("SELECT mountain FROM answer WHERE is_right = 0")) {
        stored.insert(name);
    }
    EXPECT_EQ(stored, missed);
    ASSERT_TRUE(window->mQuizRepeat->Enabled());
    Choose(window->mQuizRepeat);
    EXPECT_EQ(QuizNames(), missed) << "the series repeats from the new file";
}

// Another program resets the progress while this one runs: the mistakes kept for repeating were
// in the old file, so there is nothing to repeat; the next series says what happened once and
// goes to the new file.
TEST_F(StoreWindowTest, ResetByAnotherProgramIsFollowedToTheNewFile) {
    CreateWindowsOver(SmallWorld());
    SetUpEurope(10);
    Randomize(5);
    Play(10, {2, 4});
    ASSERT_TRUE(window->mQuizRepeat->Enabled());
    const size_t shown = dialogs->messages.size();
    const QString aside =
        MoveStoreAside(StorePath(), QStringLiteral("reset"), QDate::currentDate());
    ASSERT_FALSE(aside.isEmpty());
    TProgressStore(StorePath()).TakeReports();

    Choose(window->mQuizRepeat);
    EXPECT_EQ(Probe::Questions(*window), 10) << "no repeat of a series of the old file";
    Play(10, {1});
    ASSERT_EQ(dialogs->messages.size(), shown + 2) << "the news, then the end box";
    EXPECT_EQ(dialogs->messages[shown].text,
              "The progress file " + StorePath().toStdString() +
                  " was replaced while Altiquest was running, for example by a reset in a second "
                  "Altiquest. The answers from now on are stored in the new file.");
    EXPECT_EQ(RawDb(StorePath()).Value("SELECT count(*) || ' ' || sum(is_right) FROM answer"),
              "10 9");
    EXPECT_EQ(RawDb(aside).Value("SELECT count(*) || ' ' || sum(is_right) FROM answer"), "10 8");
    ASSERT_TRUE(window->mQuizRepeat->Enabled());
    Choose(window->mQuizRepeat);
    EXPECT_EQ(Probe::Questions(*window), 1) << "the mistake of the new file's series";
}

// Each thing the store reports, in the words the user reads, whole.
TEST(StoreMessageTest, EachReportInItsSentence) {
    const QString file = QStringLiteral("/home/ana/.local/share/Altiquest/progress.sqlite");
    const struct {
        TStoreReport report;
        const char* text;  // nullptr: the user is not told
    } cases[] = {
        {{TStoreEvent::Damaged, file, file + ".broken-2026-03-14", TStoreProblem::Damaged, {}},
         "The progress file /home/ana/.local/share/Altiquest/progress.sqlite was damaged. It was "
         "moved aside to /home/ana/.local/share/Altiquest/progress.sqlite.broken-2026-03-14, and "
         "a new one was started."},
        {{TStoreEvent::NewerVersion, file, {}, TStoreProblem::Sql, {}},
         "The progress file /home/ana/.local/share/Altiquest/progress.sqlite was written by a "
         "newer version of Altiquest. It is left unchanged, and the answers of this session are "
         "not stored."},
        {{TStoreEvent::Unavailable, file, {}, TStoreProblem::Sql, "disk I/O error (%1)"},
         "The progress file /home/ana/.local/share/Altiquest/progress.sqlite cannot be used "
         "(disk I/O error (%1)). The quiz plays on, but its answers are not stored."},
        {{TStoreEvent::Unavailable, file, {}, TStoreProblem::Locked, "database is locked"},
         "The progress file /home/ana/.local/share/Altiquest/progress.sqlite cannot be used (it "
         "is locked by another program). The quiz plays on, but its answers are not stored."},
        {{TStoreEvent::Unavailable, file, {}, TStoreProblem::NoFolder, {}},
         "The progress file /home/ana/.local/share/Altiquest/progress.sqlite cannot be used (its "
         "folder cannot be made). The quiz plays on, but its answers are not stored."},
        {{TStoreEvent::Unavailable, file, {}, TStoreProblem::NotWritable, {}},
         "The progress file /home/ana/.local/share/Altiquest/progress.sqlite cannot be used (it "
         "cannot be written). The quiz plays on, but its answers are not stored."},
        {{TStoreEvent::Unavailable, file, {}, TStoreProblem::NotMovable, {}},
         "The progress file /home/ana/.local/share/Altiquest/progress.sqlite cannot be used (it "
         "is damaged and cannot be moved aside). The quiz plays on, but its answers are not "
         "stored."},
        {{TStoreEvent::WriteFailed, file, {}, TStoreProblem::Sql, "database or disk is full"},
         "An answer could not be stored in the progress file "
         "/home/ana/.local/share/Altiquest/progress.sqlite (database or disk is full). The quiz "
         "plays on, but its answers are no longer stored."},
        {{TStoreEvent::Replaced, file, {}, TStoreProblem::Sql, {}},
         "The progress file /home/ana/.local/share/Altiquest/progress.sqlite was replaced while "
         "Altiquest was running, for example by a reset in a second Altiquest. The answers from "
         "now on are stored in the new file."},
        {{TStoreEvent::Migrated,
          file,
          file + ".version-1-2026-03-14-120000",
          TStoreProblem::Sql,
          {}},
         nullptr},
        {{TStoreEvent::Damaged,
          "/tmp/100%2 done/progress.sqlite",
          "/tmp/100%2 done/progress.sqlite.broken-2026-03-14",
          TStoreProblem::Damaged,
          {}},
         "The progress file /tmp/100%2 done/progress.sqlite was damaged. It was moved aside to "
         "/tmp/100%2 done/progress.sqlite.broken-2026-03-14, and a new one was started."},
    };
    for (const auto& c : cases) {
        const std::optional<QString> message = StoreMessage(c.report);
        if (c.text == nullptr) {
            EXPECT_EQ(message, std::nullopt) << Described(c.report);
        } else {
            EXPECT_EQ(message.value_or("<none>").toStdString(), c.text) << Described(c.report);
        }
    }
}

}  // namespace
