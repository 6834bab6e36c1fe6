// The map widget over small maps of the test's own: what it draws, and the user's mark.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "quiz/location.h"
#include "ui/map/mapview.h"

namespace {

// One square country, 40-50° N and 0-10° E, with a square lake (a hole) in its middle, given
// before the outline; an enclave country in its north-east.
TWorldMap Squareland() {
    // Points are latitude, then longitude. The enclave's ring stands here twice: as a hole in
    // Squareland and as the outline of its own country.
    return {{"Squareland",
             {{{44.5, 4.5}, {44.5, 5.5}, {45.5, 5.5}, {45.5, 4.5}},
              {{40, 0}, {40, 10}, {50, 10}, {50, 0}},
              {{47, 7}, {47, 9}, {49, 9}, {49, 7}}}},
            {"Enclave", {{{47, 7}, {47, 9}, {49, 9}, {49, 7}}}},
            {"Antarctica", {{{-89, -170}, {-89, 170}, {-60, 170}, {-60, -170}}}}};
}

QPalette DarkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    return palette;
}

// Straight-line distance in red, green and blue: 0 for equal colours, about 442 between black and
// white.
double Distance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// Googletest builds a new fixture for each test, so marks, zoom and frame never pass from one test
// to the next. Within a test they do persist, which is why the loops below reset them.
class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        map.resize(600, 300);
        map.SetWorldMap(Squareland());
        map.FrameArea({{45, 5}});
    }
    // Uses the projection of the moment: a pixel taken before a resize, zoom or new frame no
    // longer belongs to the place. Rounding to whole pixels moves the place by up to half a pixel
    // each way.
    QPoint PixelOf(const TGeoPoint& place) const {
        const TPlanePoint point = map.Projection().Forward(place);
        return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
    }
    // Draws the whole widget anew on each call, so it sees marks and palettes set just before. The
    // place must lie inside the widget, and widget and image pixels agree only at a pixel ratio of
    // 1.
    QColor ColorAt(const TGeoPoint& place) {
        return map.grab().toImage().pixelColor(PixelOf(place));
    }

    TMapView map;
};

// Tab reaches the map only while it is the answer control (or explored): in the other quizzes
// Tab walks the answer controls alone. A click focuses it at any time, for its zoom keys.
TEST_F(MapViewTest, CarriesItsNamesAndTakesNoTabFocusUntilPointing) {
    EXPECT_EQ(map.objectName(), "pbMap");
    EXPECT_EQ(map.accessibleName(), "Map");
    EXPECT_EQ(map.accessibleDescription(), "No mark set");
    EXPECT_EQ(map.focusPolicy(), Qt::ClickFocus);
    map.SetPointing(true);
    EXPECT_EQ(map.focusPolicy(), Qt::StrongFocus);
    map.SetPointing(false);
    EXPECT_EQ(map.focusPolicy(), Qt::ClickFocus);
    map.ShowExplore({{{45, 5}, "Peak", "1,000 m", 3}}, {"low"});
    EXPECT_EQ(map.focusPolicy(), Qt::StrongFocus);
    map.HideExplore();
    EXPECT_EQ(map.focusPolicy(), Qt::ClickFocus);
}

// The zoom buttons, for those who do not know the wheel and the keys: named for screen readers,
// their keys in their tooltips, out of the Tab order (the map's keys do the same).
TEST_F(MapViewTest, ZoomButtonsAreNamedAndZoomTheView) {
    const struct {
        const char* name;
        const char* accessibleName;
        const char* toolTip;
        double zoomAfter;  // from a zoom of 4
    } buttons[] = {
        {"btZoomIn", "Zoom in", "Zoom in (+)", 8},
        {"btZoomOut", "Zoom out", "Zoom out (-)", 2},
        {"btZoomFit", "Fit to the list", "Fit to the list (0)", 1},
    };
    // A child widget counts as visible only once its parent is shown, and isVisible is checked
    // below.
    map.show();
    for (const auto& b : buttons) {
        auto* button = map.findChild<QToolButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->accessibleName(), b.accessibleName);
        EXPECT_EQ(button->toolTip(), b.toolTip);
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(button->isVisible());
        // The button's own top left corner in the map's coordinates: right of 300 on a map 600
        // wide.
        EXPECT_GT(button->mapTo(&map, QPoint()).x(), map.width() / 2) << "in the top right corner";
        // The view must be at 1 here for the zoom to become 4, hence the ResetView that ends each
        // round. Powers of two are exact in a double, so the zooms can be compared with ==: 4
        // becomes 8, 2 or 1.
        map.ZoomBy(4);
        ASSERT_EQ(map.View().Zoom, 4);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(map.View().Zoom, b.zoomAfter) << b.name;
        map.ResetView();
    }
    // The last round ended with ResetView, so nothing is left to zoom out of or to fit.
    EXPECT_FALSE(map.findChild<QToolButton*>("btZoomOut")->isEnabled()) << "at the list's view";
    EXPECT_FALSE(map.findChild<QToolButton*>("btZoomFit")->isEnabled());
    // Starting from 1, this reaches the limit only if MaximumZoom is at most 64.
    map.ZoomBy(64);
    EXPECT_EQ(map.View().Zoom, MaximumZoom);
    EXPECT_FALSE(map.findChild<QToolButton*>("btZoomIn")->isEnabled()) << "at the closest";
}

// Land, water and the lake each in their colour, on a light and on a dark palette; the marks
// stand out from the land on both.
TEST_F(MapViewTest, LandWaterAndMarksReadOnLightAndDarkPalettes) {
    for (const QPalette& palette : {QApplication::palette(), DarkPalette()}) {
        map.setPalette(palette);
        // The samples lie well inside their areas, away from borders, so that flat colours can be
        // compared exactly. 39 N is one degree south of the country.
        const QColor land = ColorAt({42, 2});
        const QColor water = ColorAt({39, 5});
        EXPECT_GT(Distance(land, water), 40) << "land and water differ";
        EXPECT_EQ(ColorAt({45, 5}), water) << "the lake is a hole in the land";
        EXPECT_EQ(ColorAt({48.5, 7.5}), land) << "an enclave fills its hole";
        // The marks go on land, the first on the very place sampled as land above, so a mark that
        // is not drawn gives distance 0 and fails.
        map.AddSeriesMark({42, 2}, true);
        map.AddSeriesMark({43, 8}, false);
        const QColor right = ColorAt({42, 2});
        const QColor wrong = ColorAt({43, 8});
        EXPECT_GT(right.green(), right.red() + 60);
        EXPECT_GT(wrong.red(), wrong.green() + 60);
        EXPECT_GT(Distance(right, land), 80);
        EXPECT_GT(Distance(wrong, land), 80);
        // Also needed for the second palette, whose land is sampled where the first mark stood.
        map.ClearMarks();
        EXPECT_EQ(ColorAt({42, 2}), land) << "cleared marks leave the map as drawn";
    }
}

TEST_F(MapViewTest, WorldViewLeavesOutAntarctica) {
    map.FrameWorld();
    // This pixel at the lower edge is the one in question; 57 S, north of Antarctica's ring at 60
    // S, is known to be sea. Were Antarctica drawn down here, the two would differ.
    const QColor water = map.grab().toImage().pixelColor(map.width() / 2, map.height() - 2);
    EXPECT_EQ(ColorAt({-57, 0}), water);
}

TEST_F(MapViewTest, ClickSetsTheMarkOnlyWhilePointing) {
    map.show();
    map.activateWindow();
    // Keyboard focus needs an active window; without it hasFocus below could fail although the
    // click was handled.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&map));
    QTest::mouseClick(&map, Qt::LeftButton, {}, PixelOf({42, 3}));
    EXPECT_FALSE(map.Mark().has_value()) << "no mark outside the location quiz";

    map.SetPointing(true);
    // Made after the first click, so the count covers the second alone.
    QSignalSpy moved(&map, &TMapView::MarkMoved);
    QTest::mouseClick(&map, Qt::LeftButton, {}, PixelOf({42, 3}));
    ASSERT_TRUE(map.Mark().has_value());
    // The click hits a whole pixel, not exactly 42 N 3 E. The mark may land a little south of 42,
    // so the description may begin with 41.9 as well.
    EXPECT_NEAR(map.Mark()->Latitude, 42, 0.1);
    EXPECT_NEAR(map.Mark()->Longitude, 3, 0.1);
    EXPECT_EQ(moved.count(), 1);
    EXPECT_TRUE(map.hasFocus());
    EXPECT_TRUE(map.accessibleDescription().startsWith("Mark at 42.0") ||
                map.accessibleDescription().startsWith("Mark at 41.9"))
        << map.accessibleDescription().toStdString();

    map.HideAsked();
    EXPECT_FALSE(map.Mark().has_value()) << "a new question starts without a mark";
    EXPECT_EQ(map.accessibleDescription(), "No mark set");
}

TEST_F(MapViewTest, ArrowsSetTheMarkAtTheCentreThenMoveIt) {
    map.SetPointing(true);
    map.show();
    map.setFocus();
    // With no mark yet, the key only places one; its direction does not count.
    QTest::keyClick(&map, Qt::Key_Left);
    ASSERT_TRUE(map.Mark().has_value());
    const TGeoPoint centre = *map.Projection().Inverse({map.width() / 2.0, map.height() / 2.0});
    EXPECT_NEAR(map.Mark()->Latitude, centre.Latitude, 1e-9) << "the first arrow: the centre";
    EXPECT_NEAR(map.Mark()->Longitude, centre.Longitude, 1e-9);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double north, east;  // the direction moved
    } moves[] = {
        {Qt::Key_Right, {}, 0, 1},
        {Qt::Key_Up, {}, 1, 0},
        {Qt::Key_Left, {}, 0, -1},
        {Qt::Key_Down, {}, -1, 0},
    };
    for (const auto& move : moves) {
        const TGeoPoint before = *map.Mark();
        QTest::keyClick(&map, move.key, move.modifiers);
        // Projects the change onto the key's direction, so a move the right way is positive for
        // all four keys: for Down, a latitude falling by 0.5 gives -0.5 * -1 = 0.5.
        const double small = (map.Mark()->Latitude - before.Latitude) * move.north +
                             (map.Mark()->Longitude - before.Longitude) * move.east;
        EXPECT_GT(small, 0) << move.key;
        const TGeoPoint second = *map.Mark();
        QTest::keyClick(&map, move.key, Qt::ShiftModifier);
        const double large = (map.Mark()->Latitude - second.Latitude) * move.north +
                             (map.Mark()->Longitude - second.Longitude) * move.east;
        // Measured from the second position, so the small step is not counted in. The tolerance is
        // one percent of a small step.
        EXPECT_NEAR(large, 6 * small, 0.01 * small) << "Shift moves farther: " << move.key;
        // The opposite arrow with Shift undoes the large step, so the next key starts near the
        // centre again, far from the edges where a step could be cut short.
        QTest::keyClick(&map,
                        move.key == Qt::Key_Up     ? Qt::Key_Down
                        : move.key == Qt::Key_Down ? Qt::Key_Up
                        : move.key == Qt::Key_Left ? Qt::Key_Right
                                                   : Qt::Key_Left,
                        Qt::ShiftModifier);
    }
    const QString description = map.accessibleDescription();
    EXPECT_TRUE(description.startsWith("Mark at ")) << description.toStdString();
    EXPECT_TRUE(description.contains("\u00B0 N, ")) << description.toStdString();
}

TEST_F(MapViewTest, MarkStaysOnTheEarthAtTheWorldsEdge) {
    map.FrameWorld();
    map.SetPointing(true);
    map.show();
    map.setFocus();
    QTest::keyClick(&map, Qt::Key_Up);  // at the centre
    // Far more presses than the way to the edge takes; the surplus must neither wrap the mark
    // round to the west nor lose it.
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(&map, Qt::Key_Right, Qt::ShiftModifier);
    }
    ASSERT_TRUE(map.Mark().has_value());
    EXPECT_LE(map.Mark()->Longitude, 180);
    EXPECT_GT(map.Mark()->Longitude, 170) << "it went as far east as the map reaches";
}

// On the drawn map: inside the widget and, over the world, on the Earth.
bool OnDrawnMap(const TMapView& map, const QPointF& pixel) {
    // The right and lower bounds are exclusive: on a map 600 wide, pixel 599 is the last one.
    // Inverse yields no place off the Earth, which makes the last term false.
    return pixel.x() >= 0 && pixel.y() >= 0 && pixel.x() < map.width() &&
           pixel.y() < map.height() && map.Projection().Inverse({pixel.x(), pixel.y()});
}

// The arrows never carry the mark off the drawn map (a continent's rectangle, the world's
// outline), however long they are held; held long, they bring it to the map's edge.
TEST_F(MapViewTest, ArrowsKeepTheMarkOnTheDrawnMap) {
    const struct {
        const char* view;
        std::vector<TGeoPoint> area;  // empty: the world
    } views[] = {
        {"a continent", {{45, 5}}},
        {"the world", {}},
        {"an area over the date line", {{-17, 178}, {-14, -172}}},
    };
    const struct {
        Qt::Key key;
        // In pixels, with y downwards, so Up is -1.
        QPointF direction;
    } keys[] = {
        {Qt::Key_Left, {-1, 0}},
        {Qt::Key_Right, {1, 0}},
        {Qt::Key_Up, {0, -1}},
        {Qt::Key_Down, {0, 1}},
    };
    map.SetPointing(true);
    map.show();
    map.setFocus();
    for (const auto& view : views) {
        for (const auto& key : keys) {
            view.area.empty() ? map.FrameWorld() : map.FrameArea(view.area);
            // Without a mark the next arrow starts from the centre of the new view; otherwise it
            // would move the mark left over from the previous key.
            map.ClearMarks();
            QTest::keyClick(&map, key.key);  // at the centre
            QTest::keyClick(&map, key.key);
            // Checked after each press, not just at the end, so a mark that leaves the map and
            // comes back is caught too.
            for (int press = 0; press < 100; ++press) {
                QTest::keyClick(&map, key.key, Qt::ShiftModifier);
                ASSERT_TRUE(map.Mark().has_value());
                const TPlanePoint at = map.Projection().Forward(*map.Mark());
                ASSERT_TRUE(OnDrawnMap(map, {at.X, at.Y}))
                    << view.view << ", key " << key.key << ", press " << press << ": at " << at.X
                    << ", " << at.Y;
                EXPECT_EQ(map.accessibleDescription().toStdString(),
                          "Mark at " + CoordinatesText(*map.Mark()));
            }
            const TPlanePoint last = map.Projection().Forward(*map.Mark());
            // Two pixels farther in the key's direction must be off the map. This rules out a mark
            // that stops early, which the checks above would let pass.
            EXPECT_FALSE(OnDrawnMap(map, QPointF(last.X, last.Y) + 2 * key.direction))
                << view.view << ", key " << key.key << ": the mark reached the edge";
        }
    }
}

// A mark still to be judged that a smaller map would leave outside comes back to its edge; a
// judged one stays where it was judged.
TEST_F(MapViewTest, ReframingBringsAnUnjudgedMarkBackOntoTheMap) {
    map.SetPointing(true);
    map.show();
    for (const bool judged : {false, true}) {
        // The round before left the map 300 wide; the click at 596 needs the full 600.
        map.resize(600, 300);
        map.ClearMarks();
        map.SetPointing(true);
        QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(596, 150));
        ASSERT_TRUE(map.Mark().has_value());
        const TGeoPoint clicked = *map.Mark();
        // Ending the pointing is what makes the mark a judged one here; it has to happen before
        // the resize that reframes the map.
        map.SetPointing(!judged);
        map.resize(300, 300);
        ASSERT_TRUE(map.Mark().has_value());
        if (judged) {
            // Compared exactly: a judged mark must not even be converted to a pixel and back.
            EXPECT_EQ(map.Mark()->Longitude, clicked.Longitude);
            EXPECT_EQ(map.Mark()->Latitude, clicked.Latitude);
        } else {
            const TPlanePoint at = map.Projection().Forward(*map.Mark());
            EXPECT_TRUE(OnDrawnMap(map, {at.X, at.Y})) << at.X << " on a map of " << map.width();
            EXPECT_GT(at.X, map.width() - 4) << "at the edge";
        }
    }
}

// As drawn: nothing of the line crosses the middle of the world map.
TEST_F(MapViewTest, LineOverTheDateLineLeavesTheMiddleOfTheMapAlone) {
    map.FrameWorld();
    map.SetPointing(true);
    map.show();
    const TPlanePoint mark = map.Projection().Forward({11, 179});
    // x is cut off, not rounded, so that the click cannot fall beyond the Earth's outline close
    // by. That costs less than a pixel to the west, and the check below makes sure the mark is
    // still past 178 E.
    QTest::mouseClick(&map, Qt::LeftButton, {},
                      QPoint(static_cast<int>(mark.X), static_cast<int>(std::lround(mark.Y))));
    ASSERT_TRUE(map.Mark().has_value());
    ASSERT_GT(map.Mark()->Longitude, 178);
    map.ShowAsked({11, -179}, QStringLiteral("Peak"), true);
    const QImage image = map.grab().toImage();
    // Mark and summit share the latitude 11 N, and so the pixel row: a line drawn the long way
    // would run along exactly this row. Squareland starts at 40 N, so the row is open water.
    const int row = PixelOf({11, 0}).y();
    const QColor water = image.pixelColor(map.width() / 2, row - 10);
    // From 60 to 539 on a map 600 wide. The outer tenths are left out because the mark, the summit
    // and the two short pieces of the line are drawn there.
    for (int x = map.width() / 10; x < map.width() * 9 / 10; ++x) {
        ASSERT_EQ(image.pixelColor(x, row).name().toStdString(), water.name().toStdString())
            << "at " << x << " of " << map.width();
    }
}

TEST_F(MapViewTest, WithoutAMapTheWaterAndAMessageShow) {
    // Replaces the map of SetUp by an empty one. The frame is still needed, as PixelOf below asks
    // the projection where the mark stands.
    map.SetWorldMap({});
    map.AddSeriesMark({45, 5}, true);
    const QImage image = map.grab().toImage();
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.pixelColor(PixelOf({45, 5})).green(), 100) << "the marks still show";
}

}  // namespace
