// The user's zoom and pan over the list's view: forward and back at every zoom, the place
// under the pointer kept, the frame always over the whole view.
#include "mountaindata/mapzoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr double W = 1152;
constexpr double H = 434;

const double Zooms[] = {1, 1.5, 2, 3, 4, 5.7, 8, 11.3, 16, 23, 31, 32};
const TPlanePoint Pointers[] = {{0, 0},     {W, H},       {W / 2, H / 2}, {17, H - 3},
                                {W - 1, 5}, {300.25, 99}, {W, 0},         {0, H}};

// The frame covers the view: no pixel of the view lies off the list's map.
void ExpectCovers(const TMapZoom& zoom, const char* what) {
    EXPECT_GE(zoom.Zoom, 1) << what;
    EXPECT_LE(zoom.Zoom, MaximumZoom) << what;
    const TPlanePoint low = zoom.Forward({0, 0});
    const TPlanePoint high = zoom.Forward({W, H});
    EXPECT_LE(low.X, 1e-9) << what;
    EXPECT_LE(low.Y, 1e-9) << what;
    EXPECT_GE(high.X, W - 1e-9) << what;
    EXPECT_GE(high.Y, H - 1e-9) << what;
}

// A zoom shifted off the middle, as the user leaves it: zoomed about a point of its own.
TMapZoom StartAt(double zoom) {
    return ZoomedAbout({}, {W * 0.3, H * 0.7}, zoom, W, H);
}

TEST(MapZoomTest, ZoomingInKeepsThePlaceUnderThePointer) {
    for (const double zoom : Zooms) {
        for (const TPlanePoint& pointer : Pointers) {
            for (const double factor : {std::sqrt(2.0), 2.0, 4.0, 100.0}) {
                const TMapZoom before = StartAt(zoom);
                const TMapZoom after = ZoomedAbout(before, pointer, factor, W, H);
                ExpectCovers(after, "zoomed in");
                EXPECT_DOUBLE_EQ(after.Zoom, std::min(zoom * factor, MaximumZoom));
                const TPlanePoint under = before.Inverse(pointer);
                const TPlanePoint still = after.Inverse(pointer);
                EXPECT_NEAR(still.X, under.X, 1e-9)
                    << zoom << " x" << factor << " at " << pointer.X << ", " << pointer.Y;
                EXPECT_NEAR(still.Y, under.Y, 1e-9) << zoom << " x" << factor;
            }
        }
    }
}

// Out again, the place under the pointer stays unless the frame's edge would come into view;
// then the frame stops at the view's edge, and back at the list's view nothing is shifted.
TEST(MapZoomTest, ZoomingOutKeepsThePlaceUnderThePointerUntilTheFramesEdge) {
    for (const double zoom : Zooms) {
        for (const TPlanePoint& pointer : Pointers) {
            const TMapZoom before = StartAt(zoom);
            const TMapZoom after = ZoomedAbout(before, pointer, 0.5, W, H);
            ExpectCovers(after, "zoomed out");
            EXPECT_DOUBLE_EQ(after.Zoom, std::max(1.0, zoom / 2));
            const TPlanePoint under = before.Inverse(pointer);
            const TPlanePoint still = after.Inverse(pointer);
            const bool atEdgeX = after.ShiftX == 0 || after.ShiftX == W - after.Zoom * W;
            const bool atEdgeY = after.ShiftY == 0 || after.ShiftY == H - after.Zoom * H;
            if (!atEdgeX) {
                EXPECT_NEAR(still.X, under.X, 1e-9) << zoom << " at " << pointer.X;
            }
            if (!atEdgeY) {
                EXPECT_NEAR(still.Y, under.Y, 1e-9) << zoom << " at " << pointer.Y;
            }
        }
        // From the middle of a centred view the frame's edge is never reached.
        const TMapZoom centred = CentredOn({zoom, 0, 0}, {W / 2, H / 2}, W, H);
        const TMapZoom out = ZoomedAbout(centred, {W / 2, H / 2}, 0.5, W, H);
        EXPECT_NEAR(out.Inverse({W / 2, H / 2}).X, W / 2, 1e-9) << zoom;
        EXPECT_NEAR(out.Inverse({W / 2, H / 2}).Y, H / 2, 1e-9) << zoom;
    }
    const TMapZoom listView = ZoomedAbout(StartAt(8), {3, 4}, 1.0 / 64, W, H);
    EXPECT_EQ(listView.Zoom, 1);
    EXPECT_EQ(listView.ShiftX, 0);
    EXPECT_EQ(listView.ShiftY, 0);
}

// Every pixel of the view is a place of the Earth's map and comes back to the same pixel, at
// every zoom, over the world and over a continent.
TEST(MapZoomTest, PixelsAndPlacesRoundTripAtEveryZoom) {
    const std::vector<TGeoPoint> alps = {{45.83, 6.86}, {46.54, 8.13}, {47.42, 10.99}};
    const struct {
        const char* what;
        TMapProjection frame;
    } frames[] = {
        {"world", TMapProjection::World(W, H)},
        {"Alps", TMapProjection::Around(alps, W, H)},
    };
    for (const auto& f : frames) {
        for (const double zoom : Zooms) {
            for (const TPlanePoint& pointer : Pointers) {
                const TMapZoom view =
                    ZoomedAbout(StartAt(zoom / 1.5 < 1 ? 1 : zoom / 1.5), pointer, 1.5, W, H);
                const TMapProjection projection = f.frame.Zoomed(view);
                for (double x = 0; x <= W; x += W / 8) {
                    for (double y = 0; y <= H; y += H / 4) {
                        const TPlanePoint frameBack = view.Inverse(view.Forward({x, y}));
                        EXPECT_NEAR(frameBack.X, x, 1e-9);
                        EXPECT_NEAR(frameBack.Y, y, 1e-9);
                        const auto place = projection.Inverse({x, y});
                        if (!place) {
                            continue;  // off the Earth's outline, over the world
                        }
                        const TPlanePoint back = projection.Forward(*place);
                        EXPECT_NEAR(back.X, x, 1e-6) << f.what << " x" << zoom;
                        EXPECT_NEAR(back.Y, y, 1e-6) << f.what << " x" << zoom;
                        // The same place as the list's view has under the frame's pixel.
                        const auto framed = f.frame.Inverse(view.Inverse({x, y}));
                        ASSERT_TRUE(framed.has_value()) << f.what;
                        EXPECT_NEAR(framed->Latitude, place->Latitude, 1e-9);
                        EXPECT_NEAR(framed->Longitude, place->Longitude, 1e-9);
                    }
                }
            }
        }
    }
}

TEST(MapZoomTest, PanningStopsAtTheFramesEdge) {
    const struct {
        double zoom, dx, dy;
        double shiftX, shiftY;  // expected
    } cases[] = {
        {1, 100, -50, 0, 0},          // the list's view does not move
        {2, 10000, 10000, 0, 0},      // at the frame's top left
        {2, -10000, -10000, -W, -H},  // at its bottom right
        {32, -1e9, 5, -31 * W, 0},    //
        {4, -100, -40, -100, -40},    // within the frame
    };
    for (const auto& c : cases) {
        const TMapZoom panned = Panned({c.zoom, 0, 0}, c.dx, c.dy, W, H);
        ExpectCovers(panned, "panned");
        EXPECT_DOUBLE_EQ(panned.ShiftX, c.shiftX) << c.zoom << " by " << c.dx;
        EXPECT_DOUBLE_EQ(panned.ShiftY, c.shiftY) << c.zoom << " by " << c.dy;
    }
    EXPECT_EQ(Clamped({100, 0, 0}, W, H).Zoom, MaximumZoom);
    EXPECT_EQ(Clamped({0.01, 5, 5}, W, H).Zoom, 1);
    EXPECT_EQ(Clamped({std::nan(""), 5, 5}, W, H).Zoom, 1) << "a strange number";
}

// The user's mark and the summit after a verdict: both shown, the view moved as little as it
// takes, zoomed out only when they do not fit at the present zoom.
TEST(MapZoomTest, ShowingBringsEveryPointIntoTheView) {
    std::mt19937 random(21);
    std::uniform_real_distribution<double> x(0, W);
    std::uniform_real_distribution<double> y(0, H);
    std::uniform_int_distribution<size_t> zoom(0, std::size(Zooms) - 1);
    constexpr double Margin = 30;
    for (int round = 0; round < 500; ++round) {
        const TMapZoom before =
            Panned({Zooms[zoom(random)], 0, 0}, -x(random) * 40, -y(random) * 40, W, H);
        const std::vector<TPlanePoint> points = {{x(random), y(random)}, {x(random), y(random)}};
        const TMapZoom after = Showing(before, points, Margin, W, H);
        ExpectCovers(after, "shown");
        EXPECT_LE(after.Zoom, before.Zoom) << "never closer";
        // Within the margin, except where the frame's edge stops the view.
        const bool edgeX = after.ShiftX == 0 || after.ShiftX == W - after.Zoom * W;
        const bool edgeY = after.ShiftY == 0 || after.ShiftY == H - after.Zoom * H;
        bool wereShown = true;
        for (const TPlanePoint& point : points) {
            const TPlanePoint at = after.Forward(point);
            const double marginX = edgeX ? 0 : Margin - 1e-6;
            const double marginY = edgeY ? 0 : Margin - 1e-6;
            EXPECT_GE(at.X, marginX) << round;
            EXPECT_LE(at.X, W - marginX) << round;
            EXPECT_GE(at.Y, marginY) << round;
            EXPECT_LE(at.Y, H - marginY) << round;
            const TPlanePoint was = before.Forward(point);
            wereShown = wereShown && was.X >= Margin && was.X <= W - Margin && was.Y >= Margin &&
                        was.Y <= H - Margin;
        }
        if (wereShown) {
            EXPECT_EQ(after.Zoom, before.Zoom) << round << ": shown already, left as it was";
            EXPECT_EQ(after.ShiftX, before.ShiftX) << round;
            EXPECT_EQ(after.ShiftY, before.ShiftY) << round;
        }
    }
}

}  // namespace
