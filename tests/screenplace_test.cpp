// Windows stay on the screen: the rules on rectangles, and both windows on the test platform's
// screen, which is smaller than the main window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <optional>

#include "ui/map/mapview.h"
#include "ui/toolkit/screenplace.h"
#include "window_fixture.h"

namespace {

TEST(PlacedInside, KeepsAFittingFrameAndMovesOrCutsOthers) {
    const QRect screen(0, 0, 1600, 1000);
    const struct {
        const char* what;
        QRect frame;
        QRect available;
        QRect expected;
    } cases[] = {
        {"fits: the layout's place", {203, 211, 1152, 310}, screen, {203, 211, 1152, 310}},
        {"at scale 1.5 too low", {203, 211, 1000, 500}, {0, 0, 1067, 667}, {67, 167, 1000, 500}},
        {"too wide for the screen", {203, 211, 1152, 310}, {0, 0, 1067, 667}, {0, 211, 1067, 310}},
        {"at scale 2, help too big", {337, 226, 1081, 555}, {0, 0, 800, 500}, {0, 0, 800, 500}},
        {"left of a panel", {-40, -20, 300, 200}, {48, 30, 1552, 970}, {48, 30, 300, 200}},
        {"on a second screen", {1700, 100, 400, 300}, {1600, 0, 1920, 1080}, {1700, 100, 400, 300}},
        {"no screen room known", {10, 10, 50, 50}, QRect(), {10, 10, 50, 50}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlacedInside(c.frame, c.available), c.expected) << c.what;
    }
}

// Where a box goes that must not cover the marks on the map: over the window's strip above the
// map, else beside the window, else below the marks; nowhere when no place is clear.
TEST(PlaceClearOf, PutsABoxOverTheStripOrBesideTheWindowClearOfTheMarks) {
    const QRect screen(0, 0, 1600, 1000);
    const QRect window(203, 211, 1160, 753);   // its frame
    const QRect map(207, 508, 1152, 434);      // on the screen
    const QRect fewMarks(500, 600, 300, 200);  // within the map
    const struct {
        const char* what;
        QSize box;
        QRect keepClear;
        QRect window;
        std::optional<QPoint> expected;
    } cases[] = {
        {"over the strip, across the window's middle", {400, 200}, map, window, QPoint(583, 300)},
        {"over the strip, above a few marks", {400, 300}, fewMarks, window, QPoint(583, 292)},
        {"too tall for the strip: right of the window",
         {300, 520},
         map.translated(-183, 0),
         window.translated(-183, 0),
         QPoint(1188, 465)},
        {"right of the window off the screen: left of it",
         {180, 520},
         map.translated(220, 0),
         window.translated(220, 0),
         QPoint(235, 465)},
        {"no room above or beside: below the marks",
         {400, 301},
         QRect(0, 300, 1600, 300),
         QRect(0, 150, 1600, 600),
         QPoint(600, 608)},
        {"no clear place at all", {1000, 600}, QRect(0, 250, 1600, 500), screen, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QPoint> place = PlaceClearOf(c.box, c.keepClear, c.window, screen);
        EXPECT_EQ(place, c.expected) << c.what;
        if (place) {
            const QRect box(*place, c.box);
            EXPECT_FALSE(box.intersects(c.keepClear)) << c.what;
            EXPECT_TRUE(screen.contains(box)) << c.what;
        }
    }
}

class ScreenPlaceTest : public MainWindowTest {};

// The strip flows into two rows: nothing scrolls, and the map takes the height left below.
TEST_F(ScreenPlaceTest, BothWindowsStayOnASmallScreenWithEveryControlInReach) {
    CreateWindows();
    const QRect room = window->screen()->availableGeometry();
    ASSERT_LT(room.width(), 1152) << "the test platform's screen is meant to be too small";
    window->show();
    QCoreApplication::processEvents();  // placed again with the frame it was shown with
    EXPECT_TRUE(room.contains(window->frameGeometry()));
    auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
    // The map panel takes the height left below the quiz controls, and less than its full one.
    QWidget* map = window->pbMap;
    EXPECT_TRUE(map->isVisible());
    EXPECT_GE(map->height(), 200 - 6);
    EXPECT_LT(map->height(), 434);
    EXPECT_EQ(map->geometry().bottom() + 1, scroller->widget()->height());
    EXPECT_LE(scroller->widget()->height(), scroller->viewport()->height());
    EXPECT_EQ(map->width(), scroller->viewport()->width());
    for (QWidget* control :
         {static_cast<QWidget*>(window->btQuestion), static_cast<QWidget*>(window->btCancel),
          static_cast<QWidget*>(window->sgEval), static_cast<QWidget*>(window->edName)}) {
        const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(scroller->viewport()->rect().contains(shown))
            << control->objectName().toStdString();
    }

    help->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(room.contains(help->frameGeometry()));
    EXPECT_TRUE(help->rect().contains(help->btClose->geometry()));
    EXPECT_TRUE(help->rect().contains(help->Memo1->geometry()));
    EXPECT_LT(help->Memo1->geometry().bottom(), help->btClose->y());
}

// Where the screen has room nothing moves: the help window at its layout size and place.
TEST_F(ScreenPlaceTest, HelpWindowKeepsItsLayoutWhereItFits) {
    CreateWindows();
    help->resize(1081, 524);
    EXPECT_EQ(help->Memo1->geometry(), QRect(5, 10, 1070, 465));
    EXPECT_EQ(help->btClose->geometry(), QRect(981, 488, 94, 31));
}

}  // namespace
