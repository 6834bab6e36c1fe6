// The projection of the map and its inverse.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mountaindata/mapprojection.h"
#include "mountaindata/mapzoom.h"

namespace {

constexpr double Width = 1152;
constexpr double Height = 434;

bool Inside(const TPlanePoint& point, double margin = 0) {
    return point.X >= margin && point.X <= Width - margin && point.Y >= margin &&
           point.Y <= Height - margin;
}

const std::vector<TGeoPoint> Alps = {{45.83, 6.86}, {46.54, 8.13}, {47.42, 10.99}, {42.63, 0.66}};
// Across the date line: Fiji, Samoa, the Chatham Islands.
const std::vector<TGeoPoint> Pacific = {{-17.8, 178.0}, {-13.6, -172.5}, {-44.0, -176.5}};

// Reference points of an independent implementation, PROJ 9.1.1's natearth on a sphere of
// 6,400,000 m: echo "2 1" | proj -f "%.4f" +proj=natearth +R=6400000. A round trip alone would
// pass a wrong coefficient.
constexpr double ProjRadius = 6400000;
const struct {
    TGeoPoint place;
    double x, y;  // metres
} ProjPoints[] = {
    {{1, 2}, 194507.2653, 112508.7374},
    {{60, 10}, 796453.8793, 6685249.6972},
    {{60, -75}, -5973404.0946, 6685249.6972},
    {{-84, 150}, 9294421.9555, -8846997.6616},
    {{84, -180}, -11153306.3466, 8846997.6616},
    {{-45, 30}, 2628253.3931, -5075528.9242},
    {{90, 0}, 0, 9103299.2431},
};

TEST(MapProjectionTest, NaturalEarthAgreesWithProj) {
    for (const auto& p : ProjPoints) {
        const TUnitPlanePoint point = NaturalEarth(p.place);
        EXPECT_NEAR(point.X * ProjRadius, p.x, 0.01)
            << p.place.Latitude << ", " << p.place.Longitude;
        EXPECT_NEAR(point.Y * ProjRadius, p.y, 0.01)
            << p.place.Latitude << ", " << p.place.Longitude;
    }
}

// The world map is PROJ's plane scaled and shifted: the same proportions, y downwards.
TEST(MapProjectionTest, WorldMapIsTheNaturalEarthPlaneScaled) {
    const TMapProjection world = TMapProjection::World(Width, Height);
    const TPlanePoint origin = world.Forward({0, 0});
    const TPlanePoint unit = world.Forward({60, -75});  // a reference point far from both axes
    const double scaleX = (unit.X - origin.X) / -5973404.0946;
    const double scaleY = (origin.Y - unit.Y) / 6685249.6972;
    EXPECT_NEAR(scaleX, scaleY, 1e-12);
    for (const auto& p : ProjPoints) {
        const TPlanePoint point = world.Forward(p.place);
        // The map takes the date line as 180° E, on its east edge.
        const double x = p.place.Longitude == -180 ? -p.x : p.x;
        EXPECT_NEAR(point.X, origin.X + scaleX * x, 1e-6) << p.place.Latitude;
        EXPECT_NEAR(point.Y, origin.Y - scaleY * p.y, 1e-6) << p.place.Latitude;
        const auto back = world.Inverse(point);
        ASSERT_TRUE(back.has_value()) << "the outline itself is on the Earth: " << p.place.Latitude;
        EXPECT_NEAR(back->Latitude, p.place.Latitude, 1e-6);
        if (std::abs(p.place.Latitude) < 90) {
            EXPECT_NEAR(back->Longitude, p.place.Longitude == -180 ? 180 : p.place.Longitude, 1e-6);
        }
    }
}

TEST(MapProjectionTest, InverseTakesEachPixelBackToItsPlace) {
    const struct {
        const char* what;
        TMapProjection projection;
        std::vector<TGeoPoint> places;
    } cases[] = {
        {"world",
         TMapProjection::World(Width, Height),
         {{0, 0}, {27.99, 86.93}, {-32.65, -70.01}, {63.07, -151.0}, {-55, 179.5}, {80, -179.5}}},
        {"Alps", TMapProjection::Around(Alps, Width, Height), Alps},
        {"Pacific", TMapProjection::Around(Pacific, Width, Height), Pacific},
    };
    for (const auto& c : cases) {
        for (const TGeoPoint& place : c.places) {
            const auto back = c.projection.Inverse(c.projection.Forward(place));
            ASSERT_TRUE(back.has_value()) << c.what;
            EXPECT_NEAR(back->Latitude, place.Latitude, 1e-6) << c.what;
            EXPECT_NEAR(back->Longitude, place.Longitude, 1e-6) << c.what;
        }
    }
}

TEST(MapProjectionTest, WorldFillsTheMapWithoutAntarctica) {
    const TMapProjection world = TMapProjection::World(Width, Height);
    EXPECT_TRUE(world.IsWorld());
    // Centred; the height bounds it: from Greenland's north to Cape Horn's south.
    EXPECT_NEAR(world.Forward({0, 0}).X, Width / 2, 1e-6);
    EXPECT_NEAR(world.Forward({84, 0}).Y, 0, 1e-6);
    EXPECT_NEAR(world.Forward({-58, 0}).Y, Height, 1e-6);
    for (const double longitude : {-180.0, 180.0}) {
        EXPECT_TRUE(Inside(world.Forward({0, longitude}))) << longitude;
    }
    EXPECT_GT(world.Forward({-70, 0}).Y, Height) << "Antarctica lies below the map";
    // Natural Earth narrows towards the poles, though less than the globe does.
    const double equator = world.Forward({0, 179.9}).X - world.Forward({0, -179.9}).X;
    const double sixty = world.Forward({60, 179.9}).X - world.Forward({60, -179.9}).X;
    EXPECT_GT(sixty, 0.7 * equator);
    EXPECT_LT(sixty, 0.9 * equator);
}

TEST(MapProjectionTest, OffTheEarthHasNoPlace) {
    const TMapProjection world = TMapProjection::World(Width, Height);
    const TPlanePoint edge = world.Forward({80, 180});
    EXPECT_FALSE(world.Inverse({edge.X + 5, edge.Y}).has_value()) << "beyond the outline";
    EXPECT_FALSE(world.Inverse({-2000, Height / 2}).has_value());
    EXPECT_FALSE(world.Inverse({Width / 2, -5000}).has_value()) << "beyond the pole";
    const TMapProjection alps = TMapProjection::Around(Alps, Width, Height);
    EXPECT_FALSE(alps.Inverse({Width / 2, -1e6}).has_value());
}

TEST(MapProjectionTest, AreaHoldsEveryPlaceWithAMarginAndKeepsShapes) {
    const struct {
        const char* what;
        std::vector<TGeoPoint> places;
    } cases[] = {
        {"Alps", Alps},
        {"Pacific, across the date line", Pacific},
        {"one summit", {{-3.07, 37.36}}},
        {"Alaska to Mexico", {{63.07, -151.0}, {19.03, -98.62}, {49.0, -121.0}}},
    };
    for (const auto& c : cases) {
        const TMapProjection area = TMapProjection::Around(c.places, Width, Height);
        EXPECT_FALSE(area.IsWorld());
        double west = Width;
        double east = 0;
        double latitudes = 0;
        for (const TGeoPoint& place : c.places) {
            const TPlanePoint point = area.Forward(place);
            EXPECT_TRUE(Inside(point, 20)) << c.what << " " << point.X << ", " << point.Y;
            west = std::min(west, point.X);
            east = std::max(east, point.X);
            latitudes += place.Latitude;
        }
        EXPECT_LT(east - west, 0.9 * Width) << c.what << ": not spread over the whole map";
        // A degree of longitude is shortened by the cosine of the central latitude.
        const TGeoPoint centre = *area.Inverse({Width / 2, Height / 2});
        const TPlanePoint at = area.Forward(centre);
        const double degreeNorth = at.Y - area.Forward({centre.Latitude + 1, centre.Longitude}).Y;
        const double degreeEast = area.Forward({centre.Latitude, centre.Longitude + 1}).X - at.X;
        EXPECT_NEAR(degreeEast / degreeNorth, std::cos(Radians(centre.Latitude)), 1e-6) << c.what;
    }
    EXPECT_TRUE(TMapProjection::Around({}, Width, Height).IsWorld()) << "no places: the world";
}

// A ring over the edge of the map (here the date line over the world, the meridian opposite
// the centre over an area) continues beyond it rather than streak across the map.
TEST(MapProjectionTest, RingsStayUnbrokenOverTheEdgeOfTheMap) {
    const std::vector<TGeoPoint> island = {
        {-16, 179.5}, {-16, -179.5}, {-17, -179.5}, {-17, 179.5}};
    const std::vector<TGeoPoint> farAway = {{10, -1}, {10, 1}, {0, 1}, {0, -1}};
    const struct {
        const char* what;
        TMapProjection projection;
        const std::vector<TGeoPoint>& ring;
    } cases[] = {
        {"world", TMapProjection::World(Width, Height), island},
        {"Pacific", TMapProjection::Around(Pacific, Width, Height), island},
        {"Africa seen from the Pacific", TMapProjection::Around(Pacific, Width, Height), farAway},
    };
    for (const auto& c : cases) {
        const std::vector<TPlanePoint> points = c.projection.Ring(c.ring);
        ASSERT_EQ(points.size(), c.ring.size());
        for (size_t i = 1; i < points.size(); ++i) {
            const double step =
                std::hypot(points[i].X - points[i - 1].X, points[i].Y - points[i - 1].Y);
            EXPECT_LT(step, Width / 2) << c.what << " point " << i;
        }
    }
}

double Length(const std::vector<TPlaneSegment>& pieces) {
    double length = 0;
    for (const TPlaneSegment& piece : pieces) {
        length += std::hypot(piece.To.X - piece.From.X, piece.To.Y - piece.From.Y);
    }
    return length;
}

// The line from the mark to the summit goes the short way; over the date line of the world
// map that is two short pieces, each ending at the map's edge at the same latitude.
TEST(MapProjectionTest, LineToTheSummitTakesTheShortWayOverTheDateLine) {
    constexpr double W = 600;
    constexpr double H = 300;
    const struct {
        const char* what;
        std::vector<TGeoPoint> area;  // empty: the world
        TGeoPoint mark, summit;
        size_t pieces;
    } cases[] = {
        {"the world, east over the date line", {}, {11, 179}, {11, -179}, 2},
        {"the world, west over the date line", {}, {-30, -175}, {-20, 170}, 2},
        {"the world, not over it", {}, {10, 10}, {20, 30}, 1},
        {"the world, along it", {}, {10, 180}, {20, 180}, 1},
        {"a continent", {{45, 5}}, {44, 3}, {47, 8}, 1},
        {"an area over the date line", {{-17, 178}, {-14, -172}}, {-17, 179}, {-16, -179}, 1},
    };
    for (const auto& c : cases) {
        for (const double zoom : {1.0, 3.0}) {
            // Zoomed about the map's middle, the line is the same line, zoomed.
            const TMapProjection projection =
                (c.area.empty() ? TMapProjection::World(W, H)
                                : TMapProjection::Around(c.area, W, H))
                    .Zoomed(ZoomedAbout({}, {W / 2, H / 2}, zoom, W, H));
            const std::vector<TPlaneSegment> line = LineOnMap(projection, c.mark, c.summit);
            ASSERT_EQ(line.size(), c.pieces) << c.what;
            EXPECT_EQ(line.front().From.X, projection.Forward(c.mark).X) << c.what;
            EXPECT_EQ(line.front().From.Y, projection.Forward(c.mark).Y) << c.what;
            EXPECT_EQ(line.back().To.X, projection.Forward(c.summit).X) << c.what;
            EXPECT_EQ(line.back().To.Y, projection.Forward(c.summit).Y) << c.what;
            // No longer than the way there over the Earth, at the map's scale where it is
            // largest.
            const double east = std::abs(c.summit.Longitude - c.mark.Longitude);
            const double degrees =
                std::hypot(std::min(east, 360 - east), c.summit.Latitude - c.mark.Latitude);
            const double pixelsPerDegree =
                projection.Forward({0, 1}).X - projection.Forward({0, 0}).X;
            EXPECT_LT(Length(line), 1.2 * degrees * pixelsPerDegree) << c.what;
            if (c.pieces == 2) {
                const TPlanePoint edge = line[0].To;
                const TPlanePoint otherEdge = line[1].From;
                EXPECT_NEAR(edge.Y, otherEdge.Y, 0.01) << c.what << ": the same latitude";
                EXPECT_NEAR(std::abs(projection.Inverse(edge)->Longitude), 180, 0.01) << c.what;
                EXPECT_NEAR(std::abs(projection.Inverse(otherEdge)->Longitude), 180, 0.01)
                    << c.what;
                EXPECT_NEAR(edge.X + otherEdge.X, projection.Forward({0, 0}).X * 2, 0.01)
                    << c.what << ": the two sides of the map";
            }
        }
    }
}

// The plane of a projection is what its pixels are scaled from: the same for every size and
// zoom of one kind and centre, and the pixels of its rings are those of Ring.
TEST(MapProjectionTest, PlaneRingsScaleToThePixelsOfEveryZoom) {
    const std::vector<TGeoPoint> ring = {{-16, 179.5}, {-16, -179.5}, {-17, -179.5}, {45, 6}};
    const TMapProjection small = TMapProjection::Around(Pacific, 300, 200);
    const TMapProjection large = TMapProjection::Around(Pacific, Width, Height);
    const TMapProjection zoomed = large.Zoomed({8, -3000, -1200});
    EXPECT_TRUE(small.SamePlane(large));
    EXPECT_TRUE(large.SamePlane(zoomed));
    EXPECT_FALSE(large.SamePlane(TMapProjection::World(Width, Height)));
    EXPECT_FALSE(large.SamePlane(TMapProjection::Around(Alps, Width, Height)));
    EXPECT_NEAR(zoomed.PixelsPerDegree(), 8 * large.PixelsPerDegree(), 1e-9);
    for (const TMapProjection* projection : {&small, &large, &zoomed}) {
        const std::vector<TUnitPlanePoint> plane = large.PlaneRing(ring);
        const std::vector<TPlanePoint> pixels = projection->Ring(ring);
        ASSERT_EQ(plane.size(), pixels.size());
        for (size_t i = 0; i < plane.size(); ++i) {
            EXPECT_NEAR(projection->PixelOf(plane[i]).X, pixels[i].X, 1e-9) << i;
            EXPECT_NEAR(projection->PixelOf(plane[i]).Y, pixels[i].Y, 1e-9) << i;
        }
    }
    // Zoomed, every place falls where the zoom takes its pixel of the list's view.
    const TMapZoom zoom{8, -3000, -1200};
    for (const TGeoPoint& place : Pacific) {
        const TPlanePoint expected = zoom.Forward(large.Forward(place));
        EXPECT_NEAR(zoomed.Forward(place).X, expected.X, 1e-9);
        EXPECT_NEAR(zoomed.Forward(place).Y, expected.Y, 1e-9);
        const auto back = zoomed.Inverse(zoomed.Forward(place));
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(back->Longitude, place.Longitude, 1e-9);
    }
}

}  // namespace
