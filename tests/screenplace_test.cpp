// Windows stay on the screen: the rule on rectangles, and both windows on the test platform's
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

class ScreenPlaceTest : public MainWindowTest {
protected:
    // The main window shown and active on the small screen; its scrolling client area.
    QScrollArea* ShowCutWindow() {
        CreateWindows();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
        EXPECT_NE(scroller, nullptr);
        return scroller;
    }
};

TEST_F(ScreenPlaceTest, BothWindowsStayOnASmallScreenWithEveryControlInReach) {
    CreateWindows();
    const QRect room = window->screen()->availableGeometry();
    ASSERT_LT(room.width(), 1152) << "the test platform's screen is meant to be too small";
    window->show();
    QCoreApplication::processEvents();  // placed again with the frame it was shown with
    EXPECT_TRUE(room.contains(window->frameGeometry()));
    auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
    ASSERT_NE(scroller, nullptr);
    // Cut only in width, it scrolls only sideways.
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
    // The map panel takes the height left below the quiz controls, and less than its full one.
    QWidget* map = window->pbMap;
    EXPECT_TRUE(map->isVisible());
    EXPECT_GE(map->height(), 200 - 6);
    EXPECT_LT(map->height(), 434);
    EXPECT_EQ(map->geometry().bottom() + 1, scroller->widget()->height());
    EXPECT_LE(scroller->widget()->height(), scroller->viewport()->height());
    for (QWidget* control :
         {static_cast<QWidget*>(window->btQuestion), static_cast<QWidget*>(window->btCancel),
          static_cast<QWidget*>(window->sgEval)}) {
        scroller->ensureWidgetVisible(control, 0, 0);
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

// The part of the client area the cut window shows.
QRect Shown(const QScrollArea& scroller, const QWidget& control) {
    return QRect(control.mapTo(scroller.viewport(), QPoint(0, 0)), control.size());
}

// A cut window scrolls, as little as it must, to whatever control the keyboard reaches: back
// to the left for a countries question after the main button took it to the right.
TEST_F(ScreenPlaceTest, ACutWindowScrollsToTheFocusedControlAndNoFurther) {
    QApplication::setDoubleClickInterval(0);
    QScrollArea* scroller = ShowCutWindow();
    ASSERT_NE(scroller, nullptr);
    QScrollBar& bar = *scroller->horizontalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    const QRect view = scroller->viewport()->rect();
    Choose(window->mQuizCountries);

    window->btQuestion->setFocus();
    EXPECT_TRUE(view.contains(Shown(*scroller, *window->btQuestion)));
    EXPECT_GT(bar.value(), 0);
    QTest::keyClick(window->btQuestion, Qt::Key_Return);
    ASSERT_EQ(window->btQuestion->text(), "Answer");
    ASSERT_EQ(QApplication::focusWidget(), window->cbCountry1);
    for (const QWidget* left :
         {static_cast<QWidget*>(window->Label1), static_cast<QWidget*>(window->laCountries),
          static_cast<QWidget*>(window->cbCountry1)}) {
        EXPECT_TRUE(view.contains(Shown(*scroller, *left))) << left->objectName().toStdString();
    }
    const int atTheBox = bar.value();
    EXPECT_LE(atTheBox, window->cbCountry1->x());
    window->cbCountry3->setFocus();
    EXPECT_EQ(bar.value(), atTheBox) << "a control in view does not move the window";
}

// The map is wider than the cut window: taking the focus, it leaves the window where it is while
// part of it shows, and shows its start when none does; it is never centred.
TEST_F(ScreenPlaceTest, AControlWiderThanTheViewScrollsOnlyWhenNoneOfItShows) {
    QScrollArea* scroller = ShowCutWindow();
    ASSERT_NE(scroller, nullptr);
    QScrollBar& bar = *scroller->horizontalScrollBar();
    ASSERT_GT(window->pbMap->width(), scroller->viewport()->width());
    Choose(window->mQuizLocation);
    bar.setValue(0);
    Press();
    ASSERT_EQ(QApplication::focusWidget(), window->pbMap);
    EXPECT_EQ(bar.value(), 0) << "the window opens at its left edge and stays there";

    window->btQuestion->setFocus();
    const int atTheButton = bar.value();
    ASSERT_GT(atTheButton, 0);
    window->pbMap->setFocus();
    EXPECT_EQ(bar.value(), atTheButton) << "part of the map shows already";
}

// Where the screen has room nothing moves: the help window at its layout size and place.
TEST_F(ScreenPlaceTest, HelpWindowKeepsItsLayoutWhereItFits) {
    CreateWindows();
    help->resize(1081, 524);
    EXPECT_EQ(help->Memo1->geometry(), QRect(5, 10, 1070, 465));
    EXPECT_EQ(help->btClose->geometry(), QRect(981, 488, 94, 31));
}

}  // namespace
