// The main window on the screen the test runs on (a laptop's at a large scale factor, a small
// one, one just wide enough): its frame lies on the screen, and in every kind of question,
// asked and judged, each named control shows whole and none lies over another; the strip flows
// into two rows exactly where it is wider than the window.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "layout_checks.h"
#include "ui/map/mapview.h"
#include "window_fixture.h"

namespace {

using Names = std::vector<std::string>;

class ScreenFitTest : public MainWindowTest {
protected:
    void ShowActive() {
        CreateWindows();
        ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();  // placed again with the frame it was shown with
    }
    // Everything the user needs of a question shows, whole and apart.
    void ExpectInView(const std::string& what) const {
        const QScrollArea& scroller = layout::Scroller(*window);
        EXPECT_EQ(scroller.horizontalScrollBar()->maximum(), 0) << what;
        EXPECT_EQ(scroller.verticalScrollBar()->maximum(), 0) << what;
        EXPECT_EQ(layout::OutOfView(*window), Names{}) << what;
        EXPECT_EQ(layout::Overlaps(*window), Names{}) << what;
        const Names shown = [this] {
            Names names;
            for (const QWidget* control : layout::ShownControls(*window)) {
                names.push_back(layout::Name(control));
            }
            return names;
        }();
        for (const QWidget* needed :
             {static_cast<QWidget*>(window->edName), static_cast<QWidget*>(window->edEval),
              static_cast<QWidget*>(window->btQuestion), static_cast<QWidget*>(window->pbMap)}) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), layout::Name(needed)), shown.end())
                << layout::Name(needed) << " in " << what;
        }
        EXPECT_GE(window->pbMap->height(), 200 - 6) << what;
    }
};

TEST_F(ScreenFitTest, FrameOnTheScreenAndEveryControlInViewInEveryQuestion) {
    ShowActive();
    const QRect room = window->screen()->availableGeometry();
    EXPECT_TRUE(room.contains(window->frameGeometry()));
    EXPECT_EQ(Probe::TwoRows(*window), window->width() < 1152);
    ExpectInView("at the start");

    const struct {
        const char* what;
        TMenuItem* kind;
        TMenuItem* entry;  // of the ranges
        std::function<void()> answer;
    } cases[] = {
        {"elevation", window->mQuizElevation, nullptr, {}},
        {"range from the list", window->mQuizRegion, window->mOptionsRegionSelection, {}},
        {"range typed", window->mQuizRegion, window->mOptionsRegionManual,
         [this] { window->edRegion->setText("Alps"); }},
        {"continent", window->mQuizContinent, nullptr, {}},
        {"countries", window->mQuizCountries, nullptr, {}},
        {"location", window->mQuizLocation, nullptr,
         [this] {
             QTest::mouseClick(window->pbMap, Qt::LeftButton, {}, window->pbMap->rect().center());
         }},
    };
    for (const auto& c : cases) {
        Choose(c.kind);
        if (c.entry) {
            Choose(c.entry);
        }
        Press();
        ASSERT_EQ(window->btQuestion->text(), "Answer") << c.what;
        QWidget* answer = QApplication::focusWidget();
        ASSERT_NE(answer, nullptr) << c.what;
        const Names out = layout::OutOfView(*window);
        EXPECT_EQ(std::find(out.begin(), out.end(), layout::Name(answer)), out.end())
            << "the answer control " << layout::Name(answer) << " in " << c.what;
        ExpectInView(std::string(c.what) + ", asked");
        if (c.answer) {
            c.answer();
        }
        Press();
        ASSERT_EQ(window->btQuestion->text(), "Question") << c.what;
        EXPECT_FALSE(window->laFacts->isHidden()) << c.what;
        ExpectInView(std::string(c.what) + ", judged");
        EXPECT_TRUE(room.contains(window->frameGeometry())) << c.what;
    }
}

// Explore too: its search in the answer row, its table beside the map, a mountain's facts.
TEST_F(ScreenFitTest, ExploreShowsItsSearchAndTableInView) {
    ShowActive();
    Choose(window->mQuizExplore);
    ASSERT_TRUE(window->Exploring());
    window->edSearch->setText("a");
    QTest::keyClick(window->edSearch, Qt::Key_Return);
    EXPECT_FALSE(window->laFacts->isHidden());
    const QScrollArea& scroller = layout::Scroller(*window);
    EXPECT_EQ(scroller.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(layout::OutOfView(*window), Names{});
    EXPECT_EQ(layout::Overlaps(*window), Names{});
    EXPECT_TRUE(window->tvMountains->isVisible());
    EXPECT_GE(window->pbMap->height(), 200 - 6);
    EXPECT_GE(window->pbMap->width(), window->tvMountains->width());
}

}  // namespace
