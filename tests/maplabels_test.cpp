// Where the names go on the map: no label over another, over a mark or over a line, none out of
// the view, and a label left out only where every place it had was taken.
#include "mountaindata/maplabels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Left, top, right and bottom, so the box spans 10 to 20 both ways with its middle at (15, 15).
const TPlaneRect Box = {10, 10, 20, 20};

// Only the open inside counts, so a line along an edge or ending on it leaves the box free.
// Comparing extents is not enough: the segment from (0, 19) to (11, 30) overlaps the box's range
// in x and in y, yet is already at y = 29 when it reaches x = 10. A segment of no length has no
// direction and is judged by its place alone.
TEST(MapLabelsTest, SegmentsMeetABoxOnlyThroughItsInside) {
    const struct {
        const char* what;
        TPlaneSegment segment;
        bool meets;
    } cases[] = {
        {"across", {{0, 15}, {30, 15}}, true},
        {"wholly inside", {{12, 12}, {18, 18}}, true},
        {"from inside out", {{15, 15}, {50, 60}}, true},
        {"a diagonal through the corners", {{5, 5}, {25, 25}}, true},
        {"along an edge", {{0, 10}, {30, 10}}, false},
        {"touching a corner", {{0, 20}, {10, 30}}, false},
        {"past a corner", {{0, 19}, {11, 30}}, false},
        {"ending at the edge", {{0, 15}, {10, 15}}, false},
        {"beside it", {{0, 0}, {30, 0}}, false},
        {"a point inside", {{15, 15}, {15, 15}}, true},
        {"a point outside", {{25, 15}, {25, 15}}, false},
        {"vertical across", {{15, -5}, {15, 40}}, true},
        {"vertical beside", {{21, -5}, {21, 40}}, false},
        {"short of it", {{0, 15}, {9.9, 15}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Intersects(Box, c.segment), c.meets) << c.what;
        const TPlaneSegment backwards = {c.segment.To, c.segment.From};
        EXPECT_EQ(Intersects(Box, backwards), c.meets) << c.what << ", backwards";
    }
}

TEST(MapLabelsTest, PlacesBesideAMarkLeaveItFreeAndKeepTheirSize) {
    const TPlanePoint mark = {100, 50};
    const std::vector<TPlaneRect> places = PlacesBeside(mark, 6, 40, 14, 3);
    // The checks below need a first place, and the loop over an empty list would pass without
    // testing anything.
    ASSERT_FALSE(places.empty());
    EXPECT_GT(places.front().Left, mark.X) << "right of the mark first";
    EXPECT_NEAR((places.front().Top + places.front().Bottom) / 2, mark.Y, 1e-9);
    const TPlaneRect markBox = TPlaneRect::Around(mark, 6, 6);
    for (const TPlaneRect& place : places) {
        EXPECT_FALSE(place.Intersects(markBox));
        EXPECT_DOUBLE_EQ(place.Width(), 40);
        EXPECT_DOUBLE_EQ(place.Height(), 14);
    }
}

// Random marks with a label each, lines between some, a covered corner: over many seeded
// series, nothing overlaps and what is left out had no free place.
TEST(MapLabelsTest, RandomSeriesPlaceLabelsWithoutOverlap) {
    const TPlaneRect view = {0, 0, 600, 300};
    // The seed is printed with a failure, so the series can be repeated alone with the same
    // standard library.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 random(seed);
        // The marks may fall up to 20 beyond the view on each side, so some labels have places cut
        // off by its edge.
        std::uniform_real_distribution<double> x(-20, 620);
        std::uniform_real_distribution<double> y(-20, 320);
        std::uniform_real_distribution<double> width(20, 140);
        // Between 5 and 44 marks: seed 40 gives 5 and seed 39 gives 44, from a sparse view to a
        // crowded one.
        const int count = 5 + static_cast<int>(seed % 40);
        std::vector<TPlanePoint> marks;
        for (int i = 0; i < count; ++i) {
            marks.push_back({x(random), y(random)});
        }
        std::vector<TPlaneRect> obstacles = {{0, 250, 90, 300}};  // a legend
        std::vector<TPlaneSegment> lines;
        // Joins marks 0 and 1, 3 and 4, and so on, leaving every third mark without a line.
        for (size_t i = 1; i < marks.size(); i += 3) {
            lines.push_back({marks[i - 1], marks[i]});
        }
        TLabelPlacer placer(view);
        // All marks are made obstacles before the first label is placed; otherwise an early label
        // could cover a mark whose turn comes later.
        for (const TPlanePoint& mark : marks) {
            obstacles.push_back(TPlaneRect::Around(mark, 6, 6));
        }
        for (const TPlaneRect& box : obstacles) {
            placer.Avoid(box);
        }
        for (const TPlaneSegment& line : lines) {
            placer.Avoid(line);
        }
        std::vector<TPlaneRect> placed;
        for (const TPlanePoint& mark : marks) {
            const std::vector<TPlaneRect> places = PlacesBeside(mark, 6, width(random), 15, 3);
            const auto box = placer.Place(places);
            // Judges a place afresh from the test's own lists, independently of the placer. It
            // captures by reference and so sees placed as it stands at the moment of the call.
            const auto taken = [&](const TPlaneRect& place) {
                if (!view.Contains(place)) {
                    return true;
                }
                for (const TPlaneRect& other : obstacles) {
                    if (place.Intersects(other)) {
                        return true;
                    }
                }
                for (const TPlaneRect& other : placed) {
                    if (place.Intersects(other)) {
                        return true;
                    }
                }
                for (const TPlaneSegment& line : lines) {
                    if (Intersects(place, line)) {
                        return true;
                    }
                }
                return false;
            };
            if (box) {
                // Must come before the box is recorded: once in placed, it would overlap itself
                // and count as taken.
                EXPECT_FALSE(taken(*box)) << "seed " << seed;
                placed.push_back(*box);
            } else {
                // A label may be left out only if each place offered was blocked, judged against
                // the labels placed so far, as later ones had no say.
                for (const TPlaneRect& place : places) {
                    EXPECT_TRUE(taken(place)) << "seed " << seed << ": left out with room";
                }
            }
        }
        // The placer's own list holds the labels alone, not the obstacles it was told to avoid.
        EXPECT_EQ(placed.size(), placer.Placed().size());
    }
}

}  // namespace
