// The atlas map in the window: each judged mountain's mark carries its name and facts (and in
// the location quiz the user's mark and the tolerance circle), the view returns to the list's
// at each question and setup, the user's marks are joined to their summits at the end of the
// series, and the 1:10m borders are not read at start.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>

#include "ui/map/mapview.h"
#include "window_fixture.h"

namespace {

class AtlasPanelTest : public MainWindowTest {
protected:
    TMapView& Map() const { return *window->pbMap; }
    void ExpectListsView(const char* when) const {
        EXPECT_EQ(Map().View().Zoom, 1) << when;
        EXPECT_EQ(Map().View().ShiftX, 0) << when;
        EXPECT_EQ(Map().View().ShiftY, 0) << when;
    }
};

TEST_F(AtlasPanelTest, JudgedMarksCarryNameFactsCrossAndTolerance) {
    const struct {
        const char* what;
        TMenuItem* TfMontara::*kind;
        TMenuItem* TfMontara::*list;
        bool location;
        double toleranceKm;
    } cases[] = {
        {"location over Europe", &TfMontara::mQuizLocation, &TfMontara::moptionsListEU, true, 150},
        {"location over the world", &TfMontara::mQuizLocation, &TfMontara::mOptionsListAll, true,
         300},
        {"elevation over Europe", &TfMontara::mQuizElevation, &TfMontara::moptionsListEU, false, 0},
    };
    CreateWindowsOver(SmallWorld());
    SetQuestions("10");
    window->show();
    for (const auto& c : cases) {
        Map().ZoomBy(4);
        Choose((*window).*(c.kind));
        ExpectListsView("a new setup");
        Map().ZoomBy(4);
        Choose((*window).*(c.list));
        ExpectListsView("a new list");
        Map().ZoomBy(4);
        Press();  // Start and the first question
        ExpectListsView(c.what);
        for (int q = 1; q <= 10; ++q) {
            if (q > 1) {
                Map().ZoomBy(8);
                Press();  // the next question
                ExpectListsView(c.what);
            }
            if (c.location) {
                QTest::mouseClick(&Map(), Qt::LeftButton, {}, QPoint(200, 150));
                ASSERT_TRUE(Map().Mark().has_value()) << c.what;
            }
            const std::optional<TGeoPoint> cross = Map().Mark();
            Press();  // the answer
            ASSERT_EQ(Map().SeriesMarks().size(), static_cast<size_t>(q)) << c.what;
            const TMapView::TSeriesMark& mark = Map().SeriesMarks().back();
            EXPECT_EQ(mark.Name, window->edName->text()) << c.what;
            EXPECT_EQ(mark.Facts, window->laFacts->text()) << c.what;
            EXPECT_FALSE(mark.Facts.isEmpty()) << c.what;
            ASSERT_EQ(mark.Cross.has_value(), c.location) << c.what;
            if (c.location) {
                EXPECT_EQ(mark.Cross->Latitude, cross->Latitude) << c.what;
                EXPECT_EQ(mark.Cross->Longitude, cross->Longitude) << c.what;
            }
            ASSERT_TRUE(Map().Asked().has_value());
            EXPECT_EQ(Map().Asked()->ToleranceKm, c.toleranceKm) << c.what;
            // At the mark's own point: a whole pixel near it may lie nearer another mark.
            const QPointF at(Map().Projection().Forward(mark.Place).X,
                             Map().Projection().Forward(mark.Place).Y);
            EXPECT_EQ(Map().ToolTipAt(at), mark.Name + "\n" + mark.Facts) << c.what;
            EXPECT_EQ(Map().CrossesJoined(), q == 10) << c.what << ": at the end of the series";
        }
        Press();  // a new series
        EXPECT_FALSE(Map().CrossesJoined()) << c.what;
        window->btCancel->click();
    }
}

TEST_F(AtlasPanelTest, DetailedBordersAreNotReadAtStart) {
    CreateWindows();  // over the shipped data, which has them
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(Map().Detail(), TMapView::TDetail::NotRead);
    Map().ZoomBy(32);
    for (int wait = 0; wait < 1000 && Map().Detail() == TMapView::TDetail::Reading; ++wait) {
        QTest::qWait(10);
    }
    EXPECT_EQ(Map().Detail(), TMapView::TDetail::Read) << "from the window's data folder";
}

}  // namespace
