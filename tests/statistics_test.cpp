// The statistics window over a store filled by the test: its texts and chart description, the
// choice of list and kind, the reset, and how it is reached and read.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "i18n/translations.h"
#include "progress/progressstore.h"
#include "quiz/quizkinds.h"
#include "regional_settings.h"
#include "ui/statistics/statisticsdata.h"
#include "ui/statistics/statisticswindow.h"
#include "ui/statistics/successchart.h"
#include "ui/toolkit/qtext.h"
#include "window_fixture.h"

namespace {

// Milliseconds. The LL suffix makes the last multiplication 64-bit, where the product of
// 86,400,000 still leaves room for sums with a time stamp.
constexpr TMillis Day = 24 * 3600 * 1000LL;
constexpr TMillis FirstDay = 1'790'000'000'000LL;  // in 2026

// One series as the quiz would store it: each mountain with its verdict.
struct TPlayed {
    std::string list;
    int kind;
    // In the order they are given. The order matters, because a later false answer undoes the rise
    // that earlier right ones brought.
    std::vector<std::pair<std::string, bool>> answers;
    // False stores the series as cancelled: its answers still count in the totals and the table of
    // mistakes, but it gives no point in the chart and cannot be the best series.
    bool finished = true;
};

// Peak("Euro Peak ", 1) gives "Euro Peak 01". With two digits the order by name is also the order
// by number, which the expected table rows rely on where counts are equal.
std::string Peak(const char* stem, int n) {
    return stem + fixture::Two(n);
}

// Over Europe in the elevation quiz six series of ten, right 5 to 10 times, the first mountains
// false; then a cancelled one. Africa: one series all false; Europe by range: one all right.
std::vector<TPlayed> History() {
    // The expected numbers of several tests are worked out from this history and from its order,
    // so a series added or moved here changes totals, boxes and chart texts there.
    std::vector<TPlayed> played;
    for (int right = 5; right <= 10; ++right) {
        TPlayed series{"EU", ElevationKind, {}};
        for (int n = 1; n <= 10; ++n) {
            // With right = 7 the condition is n > 3: peaks 01 to 03 are false and 04 to 10 right.
            // Over the six series peak 01 is false five times, 02 four times, down to 05 once, and
            // 06 to 10 never.
            series.answers.emplace_back(Peak("Euro Peak ", n), n > 10 - right);
        }
        played.push_back(series);
    }
    // Comes after the six finished series, so peak 01, right in the last of them, drops back to
    // box 1, and peak 12 gets its first and only answer. It brings the answers from 60 to 62 and
    // leaves the 45 right ones as they are.
    played.push_back(
        {"EU", ElevationKind, {{"Euro Peak 12", false}, {"Euro Peak 01", false}}, false});
    TPlayed africa{"AF", ElevationKind, {}};
    // More mountains than the table of mistakes has rows, each false exactly once, so both the
    // limit of ten and the order among equal counts can be seen.
    for (int n = 1; n <= 25; ++n) {
        africa.answers.emplace_back(Peak("Afro Peak ", n), false);
    }
    played.push_back(africa);
    played.push_back({"EU", RegionKind, {{"Euro Peak 03", true}, {"Euro Peak 04", true}}});
    // The only series of this list is cancelled. That gives the case between nothing stored and
    // something finished: totals above zero, but no chart and no best series.
    played.push_back({"A1", ElevationKind, {{"K2", true}}, false});
    return played;
}

// Fills the progress file at the default path, where the window's own store looks too, so a test
// calls this before it creates the windows. The store is closed on return. A failed ASSERT here
// leaves only this function, not the test that called it.
void Store(const std::vector<TPlayed>& played) {
    TMillis now = FirstDay;
    // The store asks this lambda for the time. It holds a reference to the local clock, so moving
    // the variable forward below dates the next series and answers without any waiting.
    TProgressStore store(TProgressStore::DefaultPath(), {[&now] { return now; }, 5000, {}});
    ASSERT_TRUE(store.InFile());
    for (const TPlayed& series : played) {
        now += Day;
        // The number of questions given is that of the answers listed, also for a cancelled
        // series; what marks it as cancelled is the outcome alone.
        store.BeginSeries({QStr(series.list), series.kind, QStringLiteral("m"),
                           static_cast<int>(series.answers.size())});
        for (const auto& [mountain, right] : series.answers) {
            now += 1000;
            store.StoreAnswer({QStr(mountain), series.kind, QStringLiteral("given"),
                               QStringLiteral("correct"), right});
        }
        store.EndSeries(series.finished ? TSeriesOutcome::Finished : TSeriesOutcome::Cancelled);
    }
}

class StatisticsTest : public MainWindowTest {
protected:
    // Goes through the menu action as a user would, then finds the window by its object name.
    // EXPECT is used because gtest's ASSERT macros need a function that returns void.
    TfStatistics& Open() {
        Choose(window->mQuizStatistics);
        auto* statistics = window->findChild<TfStatistics*>(QStringLiteral("fStatistics"));
        EXPECT_NE(statistics, nullptr);
        return *statistics;
    }
    static std::vector<std::string> Texts(const std::array<QLabel*, 5>& labels) {
        std::vector<std::string> texts;
        for (const QLabel* label : labels) {
            texts.push_back(label->text().toStdString());
        }
        return texts;
    }
    // Reads the six labels from never asked through box 1 to box 5. QString::toInt takes no
    // thousands separators and gives 0 for them, so this suits only counts below 1000.
    static std::vector<int> Boxes(const TfStatistics& s) {
        std::vector<int> boxes;
        for (const QLabel* label : s.laBoxes) {
            boxes.push_back(label->text().toInt());
        }
        return boxes;
    }
    // Rows from top to bottom as name and count, so comparing the result checks the sorting too.
    // As with the boxes, a count written with a separator would read as 0.
    static std::vector<std::pair<std::string, int>> MostFalse(const TfStatistics& s) {
        std::vector<std::pair<std::string, int>> rows;
        for (int row = 0; row < s.sgMostFalse->rowCount(); ++row) {
            rows.emplace_back(s.sgMostFalse->item(row, 0)->text().toStdString(),
                              s.sgMostFalse->item(row, 1)->text().toInt());
        }
        return rows;
    }
};

TEST_F(StatisticsTest, ShowsTheCurrentListAndKindWithItsChartTotalsMistakesAndBoxes) {
    Store(History());
    CreateWindowsOver(SmallWorld());
    TfStatistics& s = Open();
    EXPECT_EQ(s.windowTitle(), "Statistics");
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.cobList->currentText(), "Mountains of Europe");
    EXPECT_EQ(s.cobKind->currentText(), "Mountain elevation");
    EXPECT_FALSE(s.chSuccess->isHidden());
    EXPECT_TRUE(s.laEmpty->isHidden());
    // The six rates are 50, 60, 70, 80, 90 and 100%. The last five add up to 400, which gives the
    // average of 80%; the cancelled series has no part in it.
    EXPECT_EQ(s.chSuccess->accessibleDescription(),
              "6 series, last 100%, average of the last five 80%");
    // 45 of 62 is 72.6%; the cancelled series counts in the totals but not as best.
    EXPECT_EQ(Texts(s.laTotals),
              (std::vector<std::string>{"7", "62", "45", "73%", "100% (10 of 10)"}));
    // Peak 01 has five mistakes from the finished series and one from the cancelled one. Peaks 05
    // and 12 both have one and stand in the order of their names.
    EXPECT_EQ(MostFalse(s), (std::vector<std::pair<std::string, int>>{{"Euro Peak 01", 6},
                                                                      {"Euro Peak 02", 4},
                                                                      {"Euro Peak 03", 3},
                                                                      {"Euro Peak 04", 2},
                                                                      {"Euro Peak 05", 1},
                                                                      {"Euro Peak 12", 1}}));
    // Peak 11 was never asked; 01 and 12 ended false; 02 and 03 rose from box 1 by two and three
    // right answers; the others reached the top box.
    EXPECT_EQ(Boxes(s), (std::vector<int>{1, 2, 0, 1, 1, 7}));
}

TEST_F(StatisticsTest, ChoosingAnotherListOrKindReadsItsOwnProgress) {
    Store(History());
    CreateWindowsOver(SmallWorld());
    TfStatistics& s = Open();
    // The kind constant serves as the index in the box, so the entries must stand in the order of
    // the kinds' numbers.
    s.cobKind->setCurrentIndex(RegionKind);
    EXPECT_EQ(s.chSuccess->accessibleDescription(), "1 series, last 100%");
    EXPECT_EQ(Texts(s.laTotals),
              (std::vector<std::string>{"1", "2", "2", "100%", "100% (2 of 2)"}));
    EXPECT_TRUE(MostFalse(s).empty());
    // Two of the twelve mountains were asked in this kind, each right once, and a first right
    // answer leads straight to box 2. The elevation answers for the same mountains do not show
    // here.
    EXPECT_EQ(Boxes(s), (std::vector<int>{10, 0, 2, 0, 0, 0}));

    s.cobKind->setCurrentIndex(ElevationKind);
    // The kind is already back at elevation, the only one with answers for this list. On a box
    // that cannot be edited, setCurrentText selects the entry with exactly this text.
    s.cobList->setCurrentText(QStringLiteral("Mountains of Africa"));
    const auto africa = MostFalse(s);
    ASSERT_EQ(africa.size(), 10u) << "at most ten, of 25 mountains answered falsely";
    EXPECT_EQ(africa.front(), (std::pair<std::string, int>{"Afro Peak 01", 1}));
    EXPECT_EQ(africa.back(), (std::pair<std::string, int>{"Afro Peak 10", 1}));
    // All 25 mountains are in box 1 although the table lists only ten: the limit belongs to the
    // table, not to the counting.
    EXPECT_EQ(Boxes(s), (std::vector<int>{0, 25, 0, 0, 0, 0}));
    EXPECT_EQ(s.chSuccess->accessibleDescription(), "1 series, last 0%");
}

TEST_F(StatisticsTest, SaysSoWhenNothingOrNothingFinishedIsStored) {
    Store(History());
    CreateWindowsOver(SmallWorld());
    // Two cases have no answers at all, one for the kind and one for the list. The third has one
    // right answer in a cancelled series, so its totals are filled while the chart still has
    // nothing to draw.
    const struct {
        const char* list;
        int kind;
        const char* says;
        std::vector<std::string> totals;
    } cases[] = {
        {"Mountains of Europe",
         CountriesKind,
         "Nothing is stored yet",
         {"0", "0", "0", "0%", "none finished"}},
        {"Mountains of South America",
         ElevationKind,
         "Nothing is stored yet",
         {"0", "0", "0", "0%", "none finished"}},
        {"Mountains of Asia I",
         ElevationKind,
         "No series of this list and quiz kind has been",
         {"1", "1", "1", "100%", "none finished"}},
    };
    TfStatistics& s = Open();
    for (const auto& c : cases) {
        s.cobList->setCurrentText(QString::fromLatin1(c.list));
        s.cobKind->setCurrentIndex(c.kind);
        // Chart and message take each other's place, so both are checked: one hidden and the other
        // not. All cases run in the same window, which also shows that nothing of the case before
        // is left over.
        EXPECT_TRUE(s.chSuccess->isHidden()) << c.list;
        EXPECT_FALSE(s.laEmpty->isHidden()) << c.list;
        EXPECT_TRUE(s.laEmpty->text().startsWith(QString::fromLatin1(c.says))) << c.list;
        EXPECT_EQ(Texts(s.laTotals), c.totals) << c.list;
    }
}

TEST_F(StatisticsTest, ResetAsksFirstThenKeepsTheOldFileBesideANewOne) {
    Store(History());
    CreateWindowsOver(SmallWorld());
    TfStatistics& s = Open();
    const QString path = TProgressStore::DefaultPath();

    // No answer has been queued for the dialog, so it counts as declined; the 62 answers must
    // still be shown and no message may appear.
    s.btReset->click();  // Cancel
    ASSERT_EQ(dialogs->confirmations.size(), 1u);
    EXPECT_NE(dialogs->confirmations[0].find("Reset your progress?"), std::string::npos);
    EXPECT_EQ(s.laTotals[1]->text(), "62");
    EXPECT_TRUE(dialogs->messages.empty());

    // Queued before the click, because the confirmation is asked and answered while click() runs.
    dialogs->confirmAnswers.push_back(true);
    s.btReset->click();
    // The day of the reset is part of the name, as in ".reset-2026-03-14" after the store's path.
    // The name is worked out after the click from the same calendar day.
    const QString aside =
        path + QStringLiteral(".reset-") + QDate::currentDate().toString(Qt::ISODate);
    ASSERT_TRUE(QFileInfo::exists(aside));
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_NE(dialogs->messages[0].text.find("kept as " + aside.toStdString()), std::string::npos);
    EXPECT_TRUE(s.laTotals[1]->text() == "0" && !s.laEmpty->isHidden()) << "a new, empty store";
    EXPECT_TRUE(QFileInfo::exists(path));
    // Opens the file set aside as a store of its own and compares the number of its items with
    // that of the rebuilt ones. Two empty results would be equal as well, hence the next check.
    EXPECT_EQ(TProgressStore(aside).Items().size(), TProgressStore(aside).RebuildItems().size());
    EXPECT_FALSE(TProgressStore(aside).Items().empty()) << "the old progress is all there";

    // A second reset on the same day meets a name already taken, so it must go on to the suffix
    // "-2" instead of replacing the first file.
    dialogs->confirmAnswers.push_back(true);
    s.btReset->click();
    EXPECT_TRUE(QFileInfo::exists(aside + QStringLiteral("-2"))) << "the first reset's file stays";
}

TEST_F(StatisticsTest, ReadableAndReachedByKeyboard) {
    // The longest names of the shipped list in the most-false table.
    TPlayed played{"--", ElevationKind, {}};
    // This first window serves only to read the names of the shipped list, which become the
    // answers of the series.
    CreateWindows();
    std::string longest;
    for (const TMountain& m : Probe::QuizMountains(*window)) {
        // Only a longer name replaces the one held, so the first of equal length stays. The length
        // is that of the string, not of its drawing; the width in pixels is measured later in the
        // table's font.
        longest = m.Name.size() > longest.size() ? m.Name : longest;
        played.answers.emplace_back(m.Name, false);
    }
    // The first window has to go before the progress is written under it; the one created after
    // Store then reads the filled file from the start.
    help.reset();
    window.reset();
    Store({played});
    CreateWindows();
    // The statistics open with the list in use, so the list under which the series was stored is
    // chosen first.
    Choose(window->mOptionsListAll);
    TfStatistics& s = Open();
    // Lets pending layout and resize events run. Before that the widths measured below need not be
    // the final ones.
    QCoreApplication::processEvents();
    const QFontMetrics table(s.sgMostFalse->font());
    EXPECT_GE(s.sgMostFalse->columnWidth(0), table.horizontalAdvance(QStr(longest)));
    for (const QLabel* label : s.findChildren<QLabel*>()) {
        // A label that wraps may well be narrower than its size hint, and a hidden one need not
        // have been laid out, so neither says anything about text cut off.
        if (label->isVisible() && !label->wordWrap()) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        }
    }
    EXPECT_GE(s.chSuccess->width(), s.chSuccess->minimumSizeHint().width());
    EXPECT_EQ(s.laList->buddy(), s.cobList);
    EXPECT_EQ(s.laKind->buddy(), s.cobKind);
    // The element type is spelled out because the pointers are of different classes and could not
    // be deduced to one common type.
    for (QWidget* control : std::initializer_list<QWidget*>{s.cobList, s.cobKind, s.sgMostFalse,
                                                            s.btReset, s.btClose, s.chSuccess}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(reader, nullptr);
        EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
    }
    // Escape must only hide the window. The reference s is used again afterwards, so this also
    // holds the window to being kept and shown anew rather than built again.
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    Choose(window->mQuizStatistics);
    EXPECT_TRUE(s.isVisible()) << "opened again, the same window";
}

// What a screen reader reaches and says: each value with its row's name, in the order the
// eye reads the window.
class StatisticsReaderTest : public StatisticsTest {
protected:
    // Keyboard focus belongs to the active window. Without this wait, hasFocus() and
    // QApplication::focusWidget() would depend on how quickly the platform activates it.
    TfStatistics& OpenActive() {
        TfStatistics& s = Open();
        s.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&s));
        return s;
    }
    // As Orca speaks a control: the label that labels it, then its name. (The group box around
    // it labels it too; Orca names that once, on entering the group.)
    static std::string Spoken(QWidget* control) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        if (reader == nullptr) {
            return "(no accessible interface)";
        }
        std::string spoken;
        for (const auto& [label, relation] : reader->relations(QAccessible::Label)) {
            // Keeps only relations whose other end is a QLabel, which leaves out the group box. A
            // label "Series:" and a value "7" thus become "Series: 7".
            if (qobject_cast<QLabel*>(label->object()) != nullptr) {
                spoken += label->text(QAccessible::Name).toStdString() + " ";
            }
        }
        return spoken + reader->text(QAccessible::Name).toStdString();
    }
    // The object names that Tab reaches from the list's choice on, once round.
    static std::vector<std::string> TabOrder(TfStatistics& s) {
        s.cobList->setFocus(Qt::TabFocusReason);
        std::vector<std::string> names;
        // Each Tab goes to whatever has the focus now, so the path is the one a user takes. The
        // round ends on coming back to the list's box, which is not recorded; the limit of 40 ends
        // a round that never comes back.
        for (int i = 0; i < 40 && QApplication::focusWidget() != nullptr; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || focus == s.cobList) {
                break;
            }
            names.push_back(focus->objectName().toStdString());
        }
        return names;
    }
};

TEST_F(StatisticsReaderTest, EachValueIsReadWithItsRowsName) {
    Store(History());
    CreateWindowsOver(SmallWorld());
    TfStatistics& s = OpenActive();
    const struct {
        QLabel* value;
        const char* spoken;
    } cases[] = {
        {s.laTotals[0], "Series: 7"},
        {s.laTotals[1], "Answers: 62"},
        {s.laTotals[2], "Right: 45"},
        {s.laTotals[3], "Success rate: 73%"},
        {s.laTotals[4], "Best series: 100% (10 of 10)"},
        {s.laBoxes[0], "Never asked: 1"},
        {s.laBoxes[1], "Box 1 (to learn): 2"},
        {s.laBoxes[2], "Box 2: 0"},
        {s.laBoxes[3], "Box 3: 1"},
        {s.laBoxes[4], "Box 4: 1"},
        {s.laBoxes[5], "Box 5 (known): 7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Spoken(c.value), c.spoken) << c.value->objectName().toStdString();
        c.value->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(c.value->hasFocus()) << c.spoken;
    }
    EXPECT_EQ(Spoken(s.chSuccess), "Success chart")
        << "the chart's name; its description says what it shows";

    // The same labels must give the new values with their row names unchanged, so the spoken text
    // cannot be something set once when the window was built.
    s.cobKind->setCurrentIndex(RegionKind);
    EXPECT_EQ(Spoken(s.laTotals[0]), "Series: 1") << "read anew with the values";
    EXPECT_EQ(Spoken(s.laBoxes[0]), "Never asked: 10");
}

TEST_F(StatisticsReaderTest, TabReachesEveryValueAsTheEyeReads) {
    Store(History());
    CreateWindowsOver(SmallWorld());
    TfStatistics& s = OpenActive();
    // The part of the round that is the same with and without a chart: five totals, the table, six
    // boxes, then the two buttons.
    const std::vector<std::string> facts{
        "laStatTotal0",    "laStatTotal1", "laStatTotal2", "laStatTotal3", "laStatTotal4",
        "sgStatMostFalse", "laStatBox0",   "laStatBox1",   "laStatBox2",   "laStatBox3",
        "laStatBox4",      "laStatBox5",   "btStatReset",  "btStatClose"};
    const struct {
        int kind;
        const char* chart;  // where the chart stands: itself, or the message in its place
    } cases[] = {
        {ElevationKind, "chStatSuccess"},
        {CountriesKind, "laStatEmpty"},
    };
    for (const auto& c : cases) {
        s.cobKind->setCurrentIndex(c.kind);
        // The round starts at the list's box, which TabOrder leaves out, so the kind's box comes
        // first. Whichever of chart and message is hidden must be missing from the round.
        std::vector<std::string> expected{"cobStatKind", c.chart};
        expected.insert(expected.end(), facts.begin(), facts.end());
        EXPECT_EQ(TabOrder(s), expected) << c.chart;
    }
    // Relies on the loop having ended with the kind that has no answers, so the message is still
    // shown. rfind with position 0 tests for a prefix.
    EXPECT_EQ(Spoken(s.laEmpty).rfind("Nothing is stored yet", 0), 0u) << Spoken(s.laEmpty);
}

// Each average takes the value and up to four before it. In the last case the sixth is 500 / 5 =
// 100, as the leading 0 has dropped out, and the seventh is 471 / 5 = 94.2, told as 94%. The
// description names an average only from five series on.
TEST(SuccessChart, MovingAverageOfFiveAndItsDescription) {
    const struct {
        std::vector<int> rates;
        std::vector<double> averages;
        const char* description;
    } cases[] = {
        {{}, {}, "No finished series"},
        {{85}, {85}, "1 series, last 85%"},
        {{50, 60, 70, 80}, {50, 55, 60, 65}, "4 series, last 80%"},
        {{50, 60, 70, 80, 90},
         {50, 55, 60, 65, 70},
         "5 series, last 90%, average of the last five 70%"},
        {{0, 100, 100, 100, 100, 100, 71},
         {0, 50, 200.0 / 3, 75, 80, 100, 94.2},
         "7 series, last 71%, average of the last five 94%"},
    };
    for (const auto& c : cases) {
        TSuccessChart chart;
        chart.SetSeries(c.rates, FirstDay, FirstDay + Day);
        ASSERT_EQ(chart.Averages().size(), c.averages.size());
        for (size_t i = 0; i < c.averages.size(); ++i) {
            // Compared with a tolerance because a value such as 200 / 3 has no exact binary form.
            EXPECT_NEAR(chart.Averages()[i], c.averages[i], 1e-9) << c.description << " " << i;
        }
        EXPECT_EQ(chart.Description(), c.description);
        EXPECT_EQ(chart.accessibleDescription(), c.description);
    }
}

// More points than pixel columns: each column keeps its extremes, so the drawing is the same.
TEST(SuccessChart, LineOfManyPointsKeepsEachColumnsLowestAndHighest) {
    // Starts at x = 10 rather than 0, so a line that forgot the plot's offset would be noticed.
    const QRectF plot(10, 0, 100, 100);
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i) {
        // Every seventh value is 100 and the others lie from 0 to 89, with the first exactly 0.
        // About ten values fall on one pixel column, so peaks would be lost if just one of them
        // were kept.
        values.push_back(i % 7 == 3 ? 100 : (i * 37) % 90);
    }
    const QPolygonF line = ChartLine(values, plot);
    // A width of 100 has 101 pixel columns counting both edges, and each may give two points, its
    // lowest and its highest.
    EXPECT_LE(line.size(), 2 * 101);
    EXPECT_EQ(line.front().x(), 10);
    EXPECT_EQ(line.back().x(), 110);
    // Both start at the opposite edge, so that the points themselves must move them. Since y grows
    // downwards, 100% lies at y = 0 and 0% at y = 100.
    double top = 100;
    double bottom = 0;
    for (const QPointF& point : line) {
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
        EXPECT_TRUE(plot.contains(point) || point.x() == plot.right()) << point.x();
    }
    EXPECT_EQ(top, 0) << "the 100% values are all kept";
    EXPECT_EQ(bottom, 100) << "so is the lowest";
    const QPolygonF few = ChartLine({20, 40, 60}, plot);
    // With fewer points than columns nothing is merged: three values stand at the left edge, the
    // middle and the right edge, and 20% lies at y = 100 - 20 = 80.
    EXPECT_EQ(few, QPolygonF({{10, 80}, {60, 60}, {110, 40}}));
}

// A store whose statistics cannot be read says so in one sentence that names the file.
TEST_F(StatisticsTest, UnreadableProgressIsOneSentenceNamingTheFile) {
    Store(History());
    CreateWindowsOver(SmallWorld());
    TfStatistics& s = Open();
    const QString path = TProgressStore::DefaultPath();
    {
        // A second connection with its own name damages the file while the window's store has it
        // open. The block ends the life of this handle, because Qt wants no copy of a connection
        // left when removeDatabase is called.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "damage");
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(QStringLiteral("DROP TABLE item"), other).isActive());
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
    // Changing the kind makes the window read again, and that reading is the first to meet the
    // missing table.
    s.cobKind->setCurrentIndex(RegionKind);
    const QString said = s.laEmpty->text();
    EXPECT_TRUE(said.startsWith(QStringLiteral("The progress file %1 cannot be read: ").arg(path)))
        << StdStr(said);
    // The database's own reason has to be in the text, recognised by the name of the dropped
    // table, and the whole must still end as a sentence.
    EXPECT_TRUE(said.contains(QStringLiteral("item")) && said.endsWith(QLatin1Char('.')))
        << StdStr(said);
    EXPECT_EQ(said.count(QStringLiteral("cannot be read")), 1) << StdStr(said);
    EXPECT_FALSE(s.laEmpty->isHidden());
    EXPECT_EQ(Texts(s.laTotals), (std::vector<std::string>{"0", "0", "0", "0%", "none finished"}));
}

// The regional settings of a case: the C library's, whose thousands separator the counts take
// as the quiz's numbers do, and Qt's default locale, which writes the number of a plural form.
class TRegion {
public:
    explicit TRegion(const char* name) : settings_(name) {
        // By now the member saved_ already holds the earlier default locale, since members are
        // initialised before the body runs. Setting the new default in an initialiser ahead of it
        // would make the destructor restore the wrong one.
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~TRegion() { QLocale::setDefault(saved_); }
    // No copies: each would put the old settings back at its own end, perhaps while another is
    // still in use.
    TRegion(const TRegion&) = delete;
    TRegion& operator=(const TRegion&) = delete;

private:
    RegionalSettings settings_;
    QLocale saved_;
};

// The language in use, whose months the dates name, with the chart's and the totals' texts as a
// translator would write them ("wording"): each plural message with its forms, chosen by the
// language's rule (German: the first for 1; French: for 0 and 1).
class TWordingTranslator : public QTranslator {
public:
    TWordingTranslator(const std::string& language, bool wording) : language_(language) {
        // The shipped translation goes in first. Qt asks the translator installed last before the
        // others, so the test's wording wins where it has a text and the shipped one answers for
        // the rest.
        InstallTranslations(*qApp, QString::fromStdString(language));
        if (wording) {
            QCoreApplication::installTranslator(this);
        }
    }
    ~TWordingTranslator() override {
        // Also called when this translator was never installed, in which case Qt simply has
        // nothing to remove.
        QCoreApplication::removeTranslator(this);
        InstallTranslations(*qApp, QStringLiteral("en"));
    }
    // No translation file is loaded, so the base class would report itself empty and Qt would not
    // take it as a translator with texts.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int n) const override {
        const auto found = Texts().find({language_, source});
        if (found == Texts().end()) {
            // A null string tells Qt to go on to the next translator.
            return QString();
        }
        // For 0 the French rule gives the singular and the German one the plural. A text without a
        // number has a single form, which is taken whatever n is.
        const bool one = language_ == "fr" ? n <= 1 : n == 1;
        const std::vector<const char*>& forms = found->second;
        return QString::fromUtf8(forms.size() == 1 || one ? forms[0] : forms[1]);
    }

private:
    using TTexts = std::map<std::pair<std::string, std::string>, std::vector<const char*>>;
    static const TTexts& Texts() {
        // The keys are the exact source texts, the date format among them. The French format
        // equals its source but is still listed, so that it is answered here and not by the
        // shipped translation.
        static const TTexts texts = {
            {{"de", "%Ln series, last %1"}, {"%Ln Serie, zuletzt %1", "%Ln Serien, zuletzt %1"}},
            {{"de", "%Ln series, last %1, average of the last five %2"},
             {"%Ln Serie, zuletzt %1, Mittel der letzten fünf %2",
              "%Ln Serien, zuletzt %1, Mittel der letzten fünf %2"}},
            {{"de", "%1%"}, {"%1\u00A0%"}},
            {{"de", "d MMM yyyy"}, {"d. MMM yyyy"}},
            {{"fr", "%Ln series, last %1"}, {"%Ln série, dernière %1", "%Ln séries, dernière %1"}},
            {{"fr", "%Ln series, last %1, average of the last five %2"},
             {"%Ln série, dernière %1, moyenne des cinq dernières %2",
              "%Ln séries, dernière %1, moyenne des cinq dernières %2"}},
            {{"fr", "%1%"}, {"%1\u202F%"}},
            {{"fr", "d MMM yyyy"}, {"d MMM yyyy"}},
        };
        return texts;
    }
    std::string language_;
};

std::vector<int> Rates(int count, int each) {
    return std::vector<int>(static_cast<size_t>(count), each);
}

// The plural forms follow the number of series in each language; the numbers in them, the
// counts and the percentages are written as the region writes numbers, the chart's dates as
// the language writes them, and everything stays as it was in English.
TEST(StatisticsWording, PluralsDatesAndNumbersFollowTheLanguageAndTheRegion) {
    // Noon local time keeps the date clear of midnight. The second date is earlier than the first,
    // which does no harm, as each is only turned into text.
    const qint64 march14 = QDateTime(QDate(2026, 3, 14), QTime(12, 0)).toMSecsSinceEpoch();
    const qint64 january5 = QDateTime(QDate(2026, 1, 5), QTime(12, 0)).toMSecsSinceEpoch();
    // Region and language vary separately. A German region with English gives "1.234" but "73%";
    // only with German in use does the percentage get its no-break space. So the separator comes
    // from the region and the form of the percentage from the language.
    const struct {
        const char* region;
        const char* language;  // in use
        bool wording;  // the test's words for the texts given, else the shipped translation's
        std::vector<int> rates;
        const char* description;
        const char* dates;    // the chart's first and last date
        const char* counts;   // 1234 and 7
        const char* percent;  // 72.6
    } cases[] = {
        {"C", "en", false, {85}, "1 series, last 85%", "14 Mar 2026 - 5 Jan 2026", "1234 7", "73%"},
        {"C", "en", false, Rates(1234, 80), "1234 series, last 80%, average of the last five 80%",
         "14 Mar 2026 - 5 Jan 2026", "1234 7", "73%"},
        {"en_US.UTF-8", "en", false, Rates(1234, 80),
         "1,234 series, last 80%, average of the last five 80%", "14 Mar 2026 - 5 Jan 2026",
         "1,234 7", "73%"},
        {"de_DE.UTF-8",
         "en",
         false,
         {60, 70},
         "2 series, last 70%",
         "14 Mar 2026 - 5 Jan 2026",
         "1.234 7",
         "73%"},
        {"de_DE.UTF-8",
         "de",
         false,
         {60, 70},
         "2 Runden, zuletzt 70\u00A0%",
         "14. März 2026 - 5. Jan. 2026",
         "1.234 7",
         "73\u00A0%"},
        {"fr_FR.UTF-8",
         "fr",
         false,
         {60, 70},
         "2 séries, dernière\u202F: 70\u202F%",
         "14 mars 2026 - 5 janv. 2026",
         "1\u202F234 7",
         "73\u202F%"},
        {"de_DE.UTF-8",
         "de",
         true,
         {85},
         "1 Serie, zuletzt 85\u00A0%",
         "14. März 2026 - 5. Jan. 2026",
         "1.234 7",
         "73\u00A0%"},
        {"de_DE.UTF-8",
         "de",
         true,
         {60, 70},
         "2 Serien, zuletzt 70\u00A0%",
         "14. März 2026 - 5. Jan. 2026",
         "1.234 7",
         "73\u00A0%"},
        {"de_DE.UTF-8", "de", true, Rates(1234, 80),
         "1.234 Serien, zuletzt 80\u00A0%, Mittel der letzten fünf 80\u00A0%",
         "14. März 2026 - 5. Jan. 2026", "1.234 7", "73\u00A0%"},
        {"fr_FR.UTF-8",
         "fr",
         true,
         {85},
         "1 série, dernière 85\u202F%",
         "14 mars 2026 - 5 janv. 2026",
         "1\u202F234 7",
         "73\u202F%"},
        {"fr_FR.UTF-8",
         "fr",
         true,
         {60, 70},
         "2 séries, dernière 70\u202F%",
         "14 mars 2026 - 5 janv. 2026",
         "1\u202F234 7",
         "73\u202F%"},
        {"fr_FR.UTF-8", "fr", true, Rates(1234, 80),
         "1\u202F234 séries, dernière 80\u202F%, moyenne des cinq dernières 80\u202F%",
         "14 mars 2026 - 5 janv. 2026", "1\u202F234 7", "73\u202F%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + c.language + " " + c.description);
        // A missing locale counts as a failure rather than being passed over, and the other cases
        // still run.
        if (!RegionalSettings::Installed(c.region)) {
            ADD_FAILURE() << "the locale " << c.region << " is missing (scripts/setup.sh)";
            continue;
        }
        // Both last for one round of the loop and are undone in reverse order at its end, so no
        // case sees the settings of the one before. The chart is made after them and writes its
        // texts under them.
        const TRegion region(c.region);
        const TWordingTranslator language(c.language, c.wording);
        TSuccessChart chart;
        chart.SetSeries(c.rates, march14, january5);
        EXPECT_EQ(StdStr(chart.Description()), c.description);
        EXPECT_EQ(StdStr(chart.accessibleDescription()), c.description);
        EXPECT_EQ(StdStr(ChartDate(march14) + " - " + ChartDate(january5)), c.dates);
        EXPECT_EQ(StdStr(GroupedCount(1234) + " " + GroupedCount(7)), c.counts);
        EXPECT_EQ(StdStr(PercentText(72.6)), c.percent);
    }
}

// The window writes its counts as the region writes numbers, in the totals and in the table of
// the mountains most often false.
TEST_F(StatisticsTest, CountsAreWrittenAsTheRegionWritesNumbers) {
    TPlayed series{"EU", ElevationKind, {}};
    for (int n = 0; n < 1100; ++n) {
        // 1100 mistakes on one mountain put it in the first row with a count that needs a
        // separator. With the 134 right answers below there are 1234 in all, and 134 / 1234 =
        // 10.9% is shown as 11%.
        series.answers.emplace_back("Euro Peak 01", false);
    }
    for (int n = 0; n < 134; ++n) {
        // Spreads the right answers over peaks 02 to 11, so none of them touches the mountain with
        // the mistakes.
        series.answers.emplace_back(Peak("Euro Peak ", 2 + n % 10), true);
    }
    Store({series});
    CreateWindowsOver(SmallWorld());
    const struct {
        const char* region;
        std::vector<std::string> totals;
        const char* mostFalse;
    } cases[] = {
        {"C", {"1", "1234", "134", "11%", "11% (134 of 1234)"}, "1100"},
        {"en_US.UTF-8", {"1", "1,234", "134", "11%", "11% (134 of 1,234)"}, "1,100"},
        {"de_DE.UTF-8", {"1", "1.234", "134", "11%", "11% (134 of 1.234)"}, "1.100"},
        {"fr_FR.UTF-8", {"1", "1\u202F234", "134", "11%", "11% (134 of 1\u202F234)"}, "1\u202F100"},
    };
    TfStatistics& s = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        const TRegion region(c.region);
        // The window is already open when the region changes. Setting the index it already has
        // would trigger nothing, so the kind is changed and changed back to have the counts
        // written again.
        s.cobKind->setCurrentIndex(RegionKind);
        s.cobKind->setCurrentIndex(ElevationKind);
        EXPECT_EQ(Texts(s.laTotals), c.totals);
        // Without a row, item(0, 1) would be a null pointer, so the test ends here in that case;
        // the region is still put back by its destructor.
        ASSERT_GE(s.sgMostFalse->rowCount(), 1);
        EXPECT_EQ(StdStr(s.sgMostFalse->item(0, 1)->text()), c.mostFalse);
    }
}

}  // namespace
