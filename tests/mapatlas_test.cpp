// The map as an atlas, over small maps of the test's own and the shipped ones: zoom and pan by
// the mouse, the keys and the buttons, the user's mark at every zoom, the names placed without
// overlap, the tooltips, the shapes of the marks, the location verdict's circle and the
// 1:10m borders read only when a zoom needs them.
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

#include "mountaindata/maplabels.h"
#include "ui/map/mapview.h"

namespace {

// One square country, 40-50° N and 0-10° E, and a smaller one east of it.
TWorldMap Squareland() {
    return {{"Squareland", {{{40, 0}, {40, 10}, {50, 10}, {50, 0}}}},
            {"Eastland", {{{40, 10}, {40, 14}, {50, 14}, {50, 10}}}}};
}

// What the map shows once it has settled: the country names follow its first picture.
QImage Picture(TMapView& map) {
    map.grab();
    QCoreApplication::processEvents();
    return map.grab().toImage();
}

QPointF PixelOf(const TMapView& map, const TGeoPoint& place) {
    const TPlanePoint point = map.Projection().Forward(place);
    return {point.X, point.Y};
}

QPoint Rounded(const QPointF& pixel) {
    return {static_cast<int>(std::lround(pixel.x())), static_cast<int>(std::lround(pixel.y()))};
}

// The place shown under a pixel of the view.
TGeoPoint PlaceAt(const TMapView& map, const QPointF& pixel) {
    return *map.Projection().Inverse({pixel.x(), pixel.y()});
}

void Wheel(TMapView& map, const QPointF& at, int angle) {
    QWheelEvent wheel(at, map.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&map, &wheel);
}

// A press, moves of the left button to each point, and the release at the last.
void Drag(TMapView& map, const QPointF& from, const std::vector<QPointF>& through) {
    QTest::mousePress(&map, Qt::LeftButton, {}, Rounded(from));
    for (const QPointF& at : through) {
        QMouseEvent move(QEvent::MouseMove, at, map.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&map, &move);
    }
    QTest::mouseRelease(&map, Qt::LeftButton, {}, Rounded(through.back()));
}

class MapAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        map.resize(600, 300);
        map.SetWorldMap(Squareland());
        map.FrameArea({{45, 5}});
        map.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    }
    TMapView map;
};

void ExpectNear(const TGeoPoint& place, const TGeoPoint& expected, double degrees,
                const std::string& what) {
    EXPECT_NEAR(place.Latitude, expected.Latitude, degrees) << what;
    EXPECT_NEAR(place.Longitude, expected.Longitude, degrees) << what;
}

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

// Every mark can be identified: its name and facts in a tooltip, over it and nowhere else,
// drawn beside it and gone once the pointer leaves it.
TEST_F(MapAtlasTest, TooltipOverAMarkGivesItsNameAndFacts) {
    map.AddSeriesMark(
        {{42, 2}, true, "Mont Blanc", "4,806 m (15,768 ft) - Country: France, Italy"});
    map.AddSeriesMark(
        {{47, 8}, false, "Piz Bernina", "4,049 m (13,284 ft) - Country: Switzerland"});
    for (const double zoom : {1.0, 8.0}) {
        map.SetView(CentredOn({zoom, 0, 0}, map.Frame().Forward({44.5, 5}), 600, 300));
        const struct {
            TGeoPoint place;
            QPointF off;
            const char* text;
        } cases[] = {
            {{42, 2}, {0, 0}, "Mont Blanc\n4,806 m (15,768 ft) - Country: France, Italy"},
            {{42, 2}, {3, -3}, "Mont Blanc\n4,806 m (15,768 ft) - Country: France, Italy"},
            {{47, 8}, {0, 0}, "Piz Bernina\n4,049 m (13,284 ft) - Country: Switzerland"},
            {{47, 8}, {40, 0}, ""},
        };
        for (const auto& c : cases) {
            const QPoint at = Rounded(PixelOf(map, c.place) + c.off);
            if (!map.rect().contains(at)) {
                continue;
            }
            EXPECT_EQ(map.ToolTipAt(at), c.text) << zoom;
            const QImage before = Picture(map);
            QHelpEvent help(QEvent::ToolTip, at, map.mapToGlobal(at));
            QApplication::sendEvent(&map, &help);
            EXPECT_EQ(map.ShownToolTip(), c.text) << zoom;
            EXPECT_EQ(help.isAccepted(), *c.text != 0) << "no tooltip off the marks";
            if (*c.text) {
                EXPECT_FALSE(Picture(map) == before) << "drawn beside the mark";
                QTest::mouseMove(&map, at + QPoint(30, 0));
                EXPECT_EQ(map.ShownToolTip(), "") << "gone with the pointer";
                EXPECT_TRUE(Picture(map) == before);
            }
        }
    }
    // A click on a mark shows the same outside the location quiz.
    QTest::mouseClick(&map, Qt::LeftButton, {}, Rounded(PixelOf(map, {47, 8})));
    EXPECT_EQ(map.ShownToolTip(), "Piz Bernina\n4,049 m (13,284 ft) - Country: Switzerland");
}

// Right and false differ by shape, not by colour alone: a disc and a diamond.
TEST_F(MapAtlasTest, RightAndFalseMarksDifferByShape) {
    const QImage before = Picture(map);
    map.AddSeriesMark({42, 2}, true);
    map.AddSeriesMark({43, 8}, false);
    const QImage image = Picture(map);
    const auto changed = [&](const TGeoPoint& place, const QPointF& off) {
        const QPoint at = Rounded(PixelOf(map, place) + off);
        return image.pixel(at) != before.pixel(at);
    };
    // The disc reaches the diagonal where the diamond does not; the diamond its tips.
    EXPECT_TRUE(changed({42, 2}, {3, 3}));
    EXPECT_FALSE(changed({43, 8}, {3.5, 3.5}));
    EXPECT_TRUE(changed({43, 8}, {0, 5}));
    EXPECT_FALSE(changed({42, 2}, {0, 6}));
}

struct TBoxes {
    std::vector<QRectF> marks;
    std::vector<TPlaneSegment> lines;
};

// No label over another, over a mark, the user's cross or the line to the summit, none out of
// the view: over random series of marks, seeded, at random zooms.
TEST_F(MapAtlasTest, LabelsNeverOverlapOverRandomSeries) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> latitude(39, 51);
    std::uniform_real_distribution<double> longitude(-1, 15);
    std::uniform_int_distribution<int> length(3, 18);
    std::uniform_int_distribution<int> count(1, 30);
    std::uniform_int_distribution<int> zoomStep(0, 4);
    size_t named = 0;
    size_t leftOut = 0;
    for (int series = 0; series < 40; ++series) {
        map.ClearMarks();
        map.ResetView();
        const int marks = count(random);
        TBoxes boxes;
        for (int i = 0; i < marks; ++i) {
            const TGeoPoint place{latitude(random), longitude(random)};
            map.AddSeriesMark(
                {place, i % 2 == 0, QString(length(random), QChar('a' + i % 26)), "facts"});
        }
        // The last one asked in a location question, with the user's cross and the line.
        const TGeoPoint summit = map.SeriesMarks().back().Place;
        map.SetPointing(true);
        QTest::mouseClick(&map, Qt::LeftButton, {},
                          Rounded(PixelOf(map, {latitude(random), longitude(random)})));
        map.SetPointing(false);
        map.ShowAsked(summit, "The asked mountain", true, 150);
        map.SetView(CentredOn({std::pow(2.0, zoomStep(random)), 0, 0}, map.Frame().Forward(summit),
                              600, 300));
        for (const auto& mark : map.SeriesMarks()) {
            boxes.marks.push_back(QRectF(PixelOf(map, mark.Place) - QPointF(5, 5), QSizeF(10, 10)));
        }
        ASSERT_TRUE(map.Mark().has_value());
        boxes.marks.push_back(QRectF(PixelOf(map, *map.Mark()) - QPointF(8, 8), QSizeF(16, 16)));
        boxes.marks.push_back(QRectF(PixelOf(map, summit) - QPointF(8, 8), QSizeF(16, 16)));
        for (const TPlaneSegment& piece : LineOnMap(map.Projection(), *map.Mark(), summit)) {
            boxes.lines.push_back(piece);
        }
        const std::vector<TMapView::TLabel> labels = map.Labels();
        size_t markLabels = 0;
        for (size_t i = 0; i < labels.size(); ++i) {
            const QRectF& box = labels[i].Box;
            EXPECT_TRUE(QRectF(map.rect()).contains(box))
                << series << ": " << labels[i].Text.toStdString();
            for (size_t j = i + 1; j < labels.size(); ++j) {
                EXPECT_FALSE(box.intersects(labels[j].Box))
                    << series << ": " << labels[i].Text.toStdString() << " over "
                    << labels[j].Text.toStdString();
            }
            for (const QRectF& mark : boxes.marks) {
                EXPECT_FALSE(box.intersects(mark))
                    << series << ": " << labels[i].Text.toStdString();
            }
            if (labels[i].Kind != TMapView::TLabelKind::Country) {
                ++markLabels;
                for (const TPlaneSegment& line : boxes.lines) {
                    EXPECT_FALSE(
                        Intersects({box.left(), box.top(), box.right(), box.bottom()}, line))
                        << series << ": " << labels[i].Text.toStdString() << " over the line";
                }
            }
        }
        named += markLabels;
        leftOut += static_cast<size_t>(marks) - markLabels;  // the asked one is named once
    }
    EXPECT_GT(named, 100u) << "names are drawn where there is room";
    EXPECT_GT(leftOut, 10u) << "and left out where there is none";
}

std::vector<std::string> CountryNames(TMapView& map) {
    QCoreApplication::processEvents();  // the names' places are found after the first picture
    std::vector<std::string> names;
    for (const auto& label : map.Labels()) {
        if (label.Kind == TMapView::TLabelKind::Country) {
            names.push_back(label.Text.toStdString());
        }
    }
    return names;
}

// Country names where they fit at the zoom, the larger first where two would overlap, none
// over a mark.
TEST_F(MapAtlasTest, CountryNamesFitTheirLandAndGiveWayToMarks) {
    // Bigland's name stands at its south, where Tinyland, a wedge below it, is widest.
    map.SetWorldMap({{"Tinyland", {{{40, 3}, {40, 7}, {39, 5}}}},
                     {"Bigland", {{{40, 0}, {40, 10}, {50, 10}, {50, 0}}}},
                     {"Dot", {{{45, 12}, {45, 12.3}, {45.3, 12.3}, {45.3, 12}}}}});
    map.FrameArea({{45, 5}});
    EXPECT_EQ(CountryNames(map), std::vector<std::string>{"Bigland"})
        << "Tinyland gives way to the larger, Dot is too small";
    map.SetView(CentredOn({16, 0, 0}, map.Frame().Forward({45.15, 12.15}), 600, 300));
    EXPECT_EQ(CountryNames(map), std::vector<std::string>{"Dot"}) << "closer, Dot has room";
    map.SetView(CentredOn({8, 0, 0}, map.Frame().Forward({48, 3}), 600, 300));
    ASSERT_FALSE(QRectF(map.rect()).contains(PixelOf(map, {40.2, 5})));
    EXPECT_EQ(CountryNames(map), std::vector<std::string>{"Bigland"})
        << "its label place out of view, a large country is named where it shows";
    map.ResetView();
    const auto bigland = map.Labels();
    ASSERT_FALSE(bigland.empty());
    const QPointF under = bigland.front().Box.center();
    map.AddSeriesMark({PlaceAt(map, under), true, "Peak", ""});
    for (const auto& label : map.Labels()) {
        EXPECT_NE(label.Text, "Bigland") << "not over the mark";
    }
}

// The location verdict: the tolerance circle on the ground round the summit, the summit's
// name clear of the cross and the line, and both shown when the view was elsewhere.
TEST_F(MapAtlasTest, LocationVerdictShowsTheCircleAndBothMarks) {
    const TGeoPoint summit{45, 5};
    map.SetPointing(true);
    QTest::mouseClick(&map, Qt::LeftButton, {}, Rounded(PixelOf(map, {41, 1})));
    ASSERT_TRUE(map.Mark().has_value());
    map.SetView(CentredOn({16, 0, 0}, map.Frame().Forward(*map.Mark()), 600, 300));
    map.SetPointing(false);
    map.AddSeriesMark({summit, false, "Peak", "3,000 m", map.Mark()});
    map.ShowAsked(summit, "Peak", true, 150);
    for (const TGeoPoint& place : {summit, *map.Mark()}) {
        const QPointF at = PixelOf(map, place);
        EXPECT_TRUE(QRectF(20, 20, 560, 260).contains(at))
            << "both in view: " << at.x() << ", " << at.y();
    }
    EXPECT_LE(map.View().Zoom, 16);
    // The circle: its edge 150 km from the summit, drawn where the ground circle falls.
    map.SetView(CentredOn({4, 0, 0}, map.Frame().Forward(summit), 600, 300));
    map.ShowAsked(summit, "Peak", false, 150);
    const QImage image = Picture(map);
    map.ShowAsked(summit, "Peak", false, 0);
    const QImage without = Picture(map);
    int changed = 0;
    for (const TGeoPoint& edge : GroundCircle(summit, 150, 12)) {
        const QPoint at = Rounded(PixelOf(map, edge));
        changed += image.pixel(at) != without.pixel(at);
    }
    EXPECT_GE(changed, 10) << "the circle passes through the places 150 km away";
    const QPoint inside = Rounded(PixelOf(map, Destination(summit, 200, 80)));
    EXPECT_NE(image.pixel(inside), without.pixel(inside)) << "a light tint inside";
    const QPoint outside = Rounded(PixelOf(map, Destination(summit, 200, 220)));
    EXPECT_EQ(image.pixel(outside), without.pixel(outside));
}

// At the end of the series each user's cross is joined to its summit by a thin line.
TEST_F(MapAtlasTest, SeriesEndJoinsTheCrossesToTheirSummits) {
    map.AddSeriesMark({{46, 2}, false, "A", "", TGeoPoint{42, 2}});
    map.AddSeriesMark({{44, 8}, true, "B", "", TGeoPoint{44.3, 8.2}});
    const QPoint between = Rounded(PixelOf(map, {44, 2}));
    const QImage during = Picture(map);
    map.SeriesEnded();
    const QImage ended = Picture(map);
    EXPECT_NE(during.pixel(between), ended.pixel(between)) << "the line, at the end only";
    const QPoint cross = Rounded(PixelOf(map, {42, 2}));
    EXPECT_NE(during.pixel(cross), Picture(map).pixel(cross + QPoint(0, 12)))
        << "the cross stays, small";
    map.ClearMarks();
    const QImage cleared = Picture(map);
    map.AddSeriesMark({{46, 2}, false, "A", "", TGeoPoint{42, 2}});
    EXPECT_EQ(Picture(map).pixel(between), cleared.pixel(between))
        << "a new series starts without the lines";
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
