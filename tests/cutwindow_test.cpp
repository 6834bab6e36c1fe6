// The main window on a screen too small even for the strip's two rows: its client area
// scrolls, as little as it must, to whatever control the keyboard reaches.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "ui/map/mapview.h"
#include "window_fixture.h"

namespace {

class CutWindowTest : public MainWindowTest {
protected:
    // The main window shown and active on the tiny screen; its scrolling client area.
    QScrollArea* ShowCutWindow() {
        CreateWindows();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
        auto* scroller = qobject_cast<QScrollArea*>(window->centralWidget());
        EXPECT_NE(scroller, nullptr);
        return scroller;
    }
};

// The part of the client area the cut window shows.
QRect Shown(const QScrollArea& scroller, const QWidget& control) {
    return QRect(control.mapTo(scroller.viewport(), QPoint(0, 0)), control.size());
}

// Back to the left for a countries question after the grid at the right took the view there,
// as far as the first box needs.
TEST_F(CutWindowTest, ACutWindowScrollsToTheFocusedControlAndNoFurther) {
    QScrollArea* scroller = ShowCutWindow();
    ASSERT_NE(scroller, nullptr);
    QScrollBar& bar = *scroller->horizontalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    const QRect view = scroller->viewport()->rect();
    Choose(window->mQuizCountries);

    window->sgEval->setFocus();
    EXPECT_TRUE(view.contains(Shown(*scroller, *window->sgEval)));
    const int atTheGrid = bar.value();
    EXPECT_GT(atTheGrid, 0);
    QTest::keyClick(window->sgEval, Qt::Key_Return);
    ASSERT_EQ(window->btQuestion->text(), "Answer");
    ASSERT_EQ(QApplication::focusWidget(), window->cbCountry1);
    EXPECT_TRUE(view.contains(Shown(*scroller, *window->cbCountry1)));
    const int atTheBox = bar.value();
    EXPECT_LT(atTheBox, atTheGrid);
    EXPECT_EQ(atTheBox, window->cbCountry1->x() - 6) << "no further than the box needs";
    // The second box lies in view whatever country it names; the third's width follows its
    // name, which may reach beyond the view.
    ASSERT_TRUE(view.contains(Shown(*scroller, *window->cbCountry2)));
    window->cbCountry2->setFocus();
    EXPECT_EQ(bar.value(), atTheBox) << "a control in view does not move the window";
}

// The map is wider than the cut window: taking the focus, it leaves the window where it is while
// part of it shows, and shows its start when none does; it is never centred.
TEST_F(CutWindowTest, AControlWiderThanTheViewScrollsOnlyWhenNoneOfItShows) {
    QScrollArea* scroller = ShowCutWindow();
    ASSERT_NE(scroller, nullptr);
    QScrollBar& bar = *scroller->horizontalScrollBar();
    ASSERT_GT(window->pbMap->width(), scroller->viewport()->width());
    Choose(window->mQuizLocation);
    bar.setValue(0);
    Press();
    ASSERT_EQ(QApplication::focusWidget(), window->pbMap);
    EXPECT_EQ(bar.value(), 0) << "the window opens at its left edge and stays there";

    window->sgEval->setFocus();
    const int atTheGrid = bar.value();
    ASSERT_GT(atTheGrid, 0);
    window->pbMap->setFocus();
    EXPECT_EQ(bar.value(), atTheGrid) << "part of the map shows already";
}

}  // namespace
