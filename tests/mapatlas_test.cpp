// The map as an atlas, over small maps of the test's own and the shipped ones: zoom and pan by
// the mouse, the keys and the buttons, the user's mark at every zoom, the list's view at each
// new frame, and the 1:10m borders read only when a zoom needs them.
#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "mapatlas_fixture.h"
#include "mountaindata/maplabels.h"

namespace {

// The wheel zooms about the pointer: the place under it stays under it, notch by notch, in
// and out, from the list's view to 32 times closer and back.
TEST_F(MapAtlasTest, WheelZoomsAboutThePointer) {
    const QPointF pointers[] = {{300, 150}, {40, 260}, {590, 10}, {123.5, 77.25}};
    for (const QPointF& pointer : pointers) {
        map.ResetView();
        const TGeoPoint under = PlaceAt(map, pointer);
        for (int notch = 1; notch <= 10; ++notch) {
            Wheel(map, pointer, 120);
            EXPECT_NEAR(map.View().Zoom, std::min(std::pow(2.0, notch / 2.0), MaximumZoom), 1e-9);
            ExpectNear(PlaceAt(map, pointer), under, 1e-9, "in, notch " + std::to_string(notch));
        }
        EXPECT_EQ(map.View().Zoom, MaximumZoom) << "no closer than 32 times";
        Wheel(map, pointer, -120);
        ExpectNear(PlaceAt(map, pointer), under, 1e-9, "out");
        for (int notch = 0; notch < 12; ++notch) {
            Wheel(map, pointer, -120);
        }
        EXPECT_EQ(map.View().Zoom, 1) << "no farther than the list's view";
        EXPECT_EQ(map.View().ShiftX, 0);
        EXPECT_EQ(map.View().ShiftY, 0);
    }
}

TEST_F(MapAtlasTest, DoubleClickAndKeysZoomAndPan) {
    const QPointF at(150, 100);
    const TGeoPoint under = PlaceAt(map, at);
    QTest::mouseDClick(&map, Qt::LeftButton, {}, Rounded(at));
    EXPECT_EQ(map.View().Zoom, 2);
    ExpectNear(PlaceAt(map, at), under, 1e-6, "double click");
    map.ResetView();

    // A click gives the map the focus for its keys, outside the location quiz too.
    QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(300, 150));
    ASSERT_TRUE(map.hasFocus());
    const QPointF middle(300, 150);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom;         // after the key, from a zoom of 4
        double east, north;  // the way the place in the middle moved, as the view shows more
    } keys[] = {
        {Qt::Key_Plus, {}, 8, 0, 0},
        {Qt::Key_Equal, {}, 8, 0, 0},
        {Qt::Key_Minus, {}, 2, 0, 0},
        {Qt::Key_0, {}, 1, 0, 0},
        {Qt::Key_Right, Qt::ControlModifier, 4, 1, 0},
        {Qt::Key_Left, Qt::ControlModifier, 4, -1, 0},
        {Qt::Key_Up, Qt::ControlModifier, 4, 0, 1},
        {Qt::Key_Down, Qt::ControlModifier, 4, 0, -1},
        {Qt::Key_Right, {}, 4, 1, 0},  // the plain arrows too, while they move no mark
    };
    for (const auto& k : keys) {
        map.SetView(CentredOn({4, 0, 0}, {300, 150}, 600, 300));
        const TGeoPoint before = PlaceAt(map, middle);
        QTest::keyClick(&map, k.key, k.modifiers);
        EXPECT_EQ(map.View().Zoom, k.zoom) << k.key;
        const TGeoPoint after = PlaceAt(map, middle);
        if (k.east != 0 || k.north != 0) {
            const double east = after.Longitude - before.Longitude;
            const double north = after.Latitude - before.Latitude;
            EXPECT_GT(east * k.east + north * k.north, 0.1) << k.key;
            EXPECT_NEAR(east * (1 - std::abs(k.east)), 0, 1e-9) << k.key << ": straight";
            EXPECT_NEAR(north * (1 - std::abs(k.north)), 0, 1e-9) << k.key;
        }
    }
}

// A drag pans the map and sets no mark; a press that hardly moves is still a click.
TEST_F(MapAtlasTest, DragPansAndSetsNoMark) {
    map.SetPointing(true);
    map.SetView(CentredOn({4, 0, 0}, {300, 150}, 600, 300));
    const QPointF from(300, 150);
    const TGeoPoint grabbed = PlaceAt(map, from);
    QSignalSpy moved(&map, &TMapView::MarkMoved);
    Drag(map, from, {{310, 152}, {330, 160}, {360, 170}});
    EXPECT_FALSE(map.Mark().has_value()) << "a drag is no click";
    EXPECT_EQ(moved.count(), 0);
    ExpectNear(PlaceAt(map, {360, 170}), grabbed, 1e-9, "the map followed the pointer");

    const int slight = QApplication::startDragDistance() / 2;
    Drag(map, from, {from + QPointF(slight, 0)});
    ASSERT_TRUE(map.Mark().has_value()) << "within the drag distance it is a click";
    ExpectNear(*map.Mark(), PlaceAt(map, from), 1e-9, "the mark where pressed");
}

// On the drawn map: in the list's frame (all the view may show) and, over the world, on the
// Earth; and in view.
bool ShownOnTheMap(const TMapView& map, const QPointF& pixel) {
    const TPlanePoint inFrame = map.View().Inverse({pixel.x(), pixel.y()});
    return pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < map.width() &&
           pixel.y() < map.height() && inFrame.X >= 0 && inFrame.X <= map.width() &&
           inFrame.Y >= 0 && inFrame.Y <= map.height() &&
           map.Projection().Inverse({pixel.x(), pixel.y()});
}

// At every zoom the arrows keep the mark on the drawn map and in view: the view follows it to
// the frame's edge, where it stops.
TEST_F(MapAtlasTest, ArrowsKeepTheMarkOnTheMapAndInViewAtEveryZoom) {
    const struct {
        const char* view;
        std::vector<TGeoPoint> area;  // empty: the world
    } views[] = {{"a continent", {{45, 5}}}, {"the world", {}}};
    const struct {
        Qt::Key key;
        QPointF direction;
    } keys[] = {{Qt::Key_Left, {-1, 0}},
                {Qt::Key_Right, {1, 0}},
                {Qt::Key_Up, {0, -1}},
                {Qt::Key_Down, {0, 1}}};
    map.SetPointing(true);
    map.setFocus();
    for (const auto& view : views) {
        for (const double zoom : {1.0, 2.0, 4.0, 8.0, 16.0, 32.0}) {
            for (const auto& key : keys) {
                view.area.empty() ? map.FrameWorld() : map.FrameArea(view.area);
                map.SetView(CentredOn({zoom, 0, 0}, {300, 150}, 600, 300));
                map.ClearMarks();
                QTest::keyClick(&map, key.key);  // at the centre
                const TMapZoom start = map.View();
                for (int press = 0; press < 60; ++press) {
                    QTest::keyClick(&map, key.key, Qt::ShiftModifier);
                    ASSERT_TRUE(map.Mark().has_value());
                    ASSERT_TRUE(ShownOnTheMap(map, PixelOf(map, *map.Mark())))
                        << view.view << " x" << zoom << ", key " << key.key << ", press " << press;
                }
                EXPECT_EQ(map.View().Zoom, zoom) << "following does not zoom";
                if (zoom >= 4) {
                    EXPECT_TRUE(map.View().ShiftX != start.ShiftX ||
                                map.View().ShiftY != start.ShiftY)
                        << view.view << " x" << zoom << ", key " << key.key
                        << ": the view followed";
                }
            }
        }
    }
}

TEST_F(MapAtlasTest, NewFramesAndResetReturnToTheListsView) {
    map.SetView({8, -1000, -500});
    ASSERT_EQ(map.View().Zoom, 8);
    map.ResetView();
    EXPECT_EQ(map.View().Zoom, 1);
    EXPECT_EQ(map.View().ShiftX, 0);
    EXPECT_EQ(map.View().ShiftY, 0);
    for (const auto& frame :
         {std::function<void()>([&] { map.FrameWorld(); }), std::function<void()>([&] {
              map.FrameArea({{30, 80}});
          })}) {
        map.SetView({8, -1000, -500});
        frame();
        EXPECT_EQ(map.View().Zoom, 1);
        EXPECT_EQ(map.View().ShiftX, 0);
    }
    // A resize keeps the zoom and the place in the middle.
    map.FrameArea({{45, 5}});
    map.SetView(CentredOn({8, 0, 0}, map.Frame().Forward({44, 3}), 600, 300));
    map.resize(500, 280);
    EXPECT_EQ(map.View().Zoom, 8);
    ExpectNear(PlaceAt(map, {250, 140}), {44, 3}, 0.01, "the middle kept");
}

// The 1:10m borders: not read at start, nor for a view that does not need them; read in the
// background at a close zoom and drawn there; a missing or broken file leaves the 1:50m ones.
class MapDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReadWorldMap(world, ALTIQUEST_SHIPPED_DATA);
        for (TMapView* view : {&map, &plain}) {
            view->resize(600, 300);
            view->SetWorldMap(world);
            view->FrameArea({{45.83, 6.86}, {47.42, 10.99}});
        }
    }
    void WaitForDetail() {
        for (int wait = 0; wait < 1000 && map.Detail() == TMapView::TDetail::Reading; ++wait) {
            QTest::qWait(10);
        }
    }
    TWorldMap world;
    TMapView map;
    TMapView plain;  // without the detailed map
};

TEST_F(MapDetailTest, DetailedBordersAreReadOnlyWhenAZoomNeedsThem) {
    map.SetDetailFolder(ALTIQUEST_SHIPPED_DATA);
    Picture(map);
    EXPECT_EQ(map.Detail(), TMapView::TDetail::NotRead) << "not at start";
    map.ZoomBy(1.5);
    Picture(map);
    EXPECT_EQ(map.Detail(), TMapView::TDetail::NotRead) << "not for a view the 1:50m map serves";
    map.ZoomBy(8);
    EXPECT_EQ(map.Detail(), TMapView::TDetail::Reading) << "in the background";
    WaitForDetail();
    ASSERT_EQ(map.Detail(), TMapView::TDetail::Read);
    plain.SetView(map.View());
    EXPECT_FALSE(Picture(map) == Picture(plain)) << "drawn from 1:10m";
    map.ResetView();
    plain.ResetView();
    EXPECT_TRUE(Picture(map) == Picture(plain)) << "1:50m in the list's view";
}

TEST_F(MapDetailTest, MissingOrBrokenDetailKeepsTheCoarseBorders) {
    const struct {
        const char* what;
        const char* content;  // nullptr: no file
        const char* warning;
    } cases[] = {
        {"missing", nullptr, "worldmap-10m.txt"},
        {"broken", "A ?\nC Nowhere\t1\n", "worldmap-10m.txt, line 1"},
        {"empty", "", "no country"},
    };
    static std::vector<std::string> warnings;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            warnings.push_back(text.toStdString());
        });
    for (const auto& c : cases) {
        QTemporaryDir folder;
        if (c.content) {
            std::ofstream(folder.filePath("worldmap-10m.txt").toStdString()) << c.content;
        }
        warnings.clear();
        TMapView view;
        view.resize(600, 300);
        view.SetWorldMap(world);
        view.FrameArea({{45.83, 6.86}, {47.42, 10.99}});
        view.SetDetailFolder(folder.path().toStdString());
        view.ZoomBy(16);
        for (int wait = 0; wait < 1000 && view.Detail() == TMapView::TDetail::Reading; ++wait) {
            QTest::qWait(10);
        }
        EXPECT_EQ(view.Detail(), TMapView::TDetail::Missing) << c.what;
        ASSERT_EQ(warnings.size(), 1u) << c.what << ": a console warning, no box";
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << c.what << ": " << warnings[0];
        plain.SetView(view.View());
        EXPECT_TRUE(Picture(view) == Picture(plain)) << c.what;
    }
    qInstallMessageHandler(previous);
}

}  // namespace
