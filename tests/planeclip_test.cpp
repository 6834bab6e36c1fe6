// A ring of pixels cut to a box covers, filled, exactly what the ring covers inside the box.
#include "mountaindata/planeclip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// Odd-even, as a painter fills a ring.
bool Covers(const std::vector<TPlanePoint>& ring, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        if ((ring[i].Y > y) != (ring[j].Y > y) &&
            x < ring[i].X + (y - ring[i].Y) / (ring[j].Y - ring[i].Y) * (ring[j].X - ring[i].X)) {
            inside = !inside;
        }
    }
    return inside;
}

const TPlaneRect Box = {0, 0, 100, 50};

TEST(PlaneClipTest, KeepsWhatLiesInsideAndNothingElse) {
    const std::vector<TPlanePoint> inside = {{10, 10}, {90, 10}, {90, 40}, {10, 40}};
    const auto kept = ClippedToBox(inside, Box);
    ASSERT_EQ(kept.size(), inside.size()) << "a ring inside stays as it is";
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].X, inside[i].X);
        EXPECT_EQ(kept[i].Y, inside[i].Y);
    }
    EXPECT_TRUE(ClippedToBox({{200, 10}, {300, 10}, {300, 40}}, Box).empty()) << "outside";
    EXPECT_TRUE(ClippedToBox({}, Box).empty());
    const auto half = ClippedToBox({{50, 10}, {150, 10}, {150, 40}, {50, 40}}, Box);
    ASSERT_EQ(half.size(), 4u);
    for (const TPlanePoint& point : half) {
        EXPECT_LE(point.X, 100);
        EXPECT_GE(point.X, 50);
    }
    // A ring round the whole box becomes the box.
    const auto around = ClippedToBox({{-10, -10}, {200, -10}, {200, 90}, {-10, 90}}, Box);
    EXPECT_EQ(around.size(), 4u);
}

// Random rings, star-shaped round random centres (many of them concave), against the box: at
// every sample point the cut ring covers what the ring covers inside the box.
TEST(PlaneClipTest, CutRingsCoverTheRingsInsideTheBox) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> centre(-60, 160);
    std::uniform_real_distribution<double> radius(5, 90);
    std::uniform_int_distribution<int> corners(3, 40);
    for (int round = 0; round < 200; ++round) {
        const double cx = centre(random);
        const double cy = centre(random) / 2;
        const int n = corners(random);
        std::vector<TPlanePoint> ring;
        for (int k = 0; k < n; ++k) {
            const double angle = 2 * 3.14159265358979 * k / n;
            const double r = radius(random);
            ring.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
        }
        const auto cut = ClippedToBox(ring, Box);
        for (double x = 0.37; x < 100; x += 2.9) {
            for (double y = 0.41; y < 50; y += 2.3) {
                ASSERT_EQ(!cut.empty() && Covers(cut, x, y), Covers(ring, x, y))
                    << "round " << round << " at " << x << ", " << y;
            }
        }
        for (const TPlanePoint& point : cut) {
            EXPECT_TRUE(point.X >= -1e-9 && point.X <= 100 + 1e-9 && point.Y >= -1e-9 &&
                        point.Y <= 50 + 1e-9);
        }
    }
}

}  // namespace
