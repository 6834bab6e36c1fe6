/*
 * Checks the map geometry, from point-in-country and distances to land strips and label places,
 * first on small hand-made rings whose answers can be worked out on paper, then on the shipped
 * world map. Ring turns longitude-first corners into places, and Fixture, built with it, is the
 * constant country that several tests share. The cases sit in tables, and a loop runs them and
 * prints what identifies a failing one. No test leaves state behind for another, so they can run
 * in any order. The tests on real countries read the map afresh from ALTIQUEST_DATA_DIR.
 */
#include "mountaindata/mapgeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Corners are given as longitude, latitude, like x and y on paper, but TGeoPoint takes the
// latitude first, so each pair is swapped: {30, 5} becomes latitude 5, longitude 30. Places
// written directly as TGeoPoint, as in the case tables, are therefore latitude first.
std::vector<TGeoPoint> Ring(const std::vector<std::pair<double, double>>& lonLat) {
    std::vector<TGeoPoint> ring;
    for (const auto& [lon, lat] : lonLat) {
        ring.push_back({lat, lon});
    }
    return ring;
}

// A square with a square hole, a concave notch cut into its top, and an island: a diamond
// whose corners lie on the latitudes of the places tested beside it.
const TMapCountry Fixture = {
    "Fixture",
    {Ring({{0, 0}, {10, 0}, {10, 10}, {6, 10}, {5, 7}, {4, 10}, {0, 10}}),
     Ring({{2, 2}, {4, 2}, {4, 4}, {2, 4}}), Ring({{30, 5}, {32, 3}, {34, 5}, {32, 7}})}};

struct TPlaceCase {
    const char* what;
    TGeoPoint place;
    bool inside;
};

// Crossings are counted over all rings together: going west from (3, 3) one leaves the hole and
// then the square, two crossings, so the place is outside. The island's cases lie at latitude 5,
// level with two of its corners, where a corner counted once for each of its two edges would turn
// the answer round.
TEST(MapGeometry, OddEvenRuleOverAllRings) {
    const std::vector<TPlaceCase> cases = {
        {"inside", {5, 5}, true},
        {"in the hole", {3, 3}, false},
        {"between hole and border", {3, 1}, true},
        {"in the notch", {9, 5}, false},
        {"beside the notch", {9, 3}, true},
        {"west of everything", {5, -1}, false},
        {"between the square and the island", {5, 20}, false},
        {"on the island, level with its corners", {5, 32}, true},
        {"west of the island, level with its corners", {5, 29}, false},
        {"east of the island, level with its corners", {5, 35}, false},
        {"north of the island, on the corner's meridian", {8, 32}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInCountry(Fixture, c.place), c.inside) << c.what;
    }
}

// Distances on the mean sphere (R = 6371 km) known without the formula under test: a degree of
// longitude at the equator is 2 pi R / 360, a pole to the equator a quarter of the circumference,
// antipodes half of it.
TEST(MapGeometry, GreatCircleDistancesOfKnownPlaces) {
    // The antipodes are the delicate cases: rounding may push the argument of an arcsine just
    // above 1 there, and the resulting NaN would fail EXPECT_NEAR.
    const struct {
        const char* what;
        TGeoPoint a, b;
        double km;
    } cases[] = {
        {"a degree of longitude at the equator", {0, 0}, {0, 1}, 111.195},
        {"the same across the date line", {0, 179.5}, {0, -179.5}, 111.195},
        {"a degree of latitude", {45, 10}, {46, 10}, 111.195},
        {"pole to equator", {90, 0}, {0, 0}, 10007.543},
        {"pole to equator elsewhere", {-90, 0}, {0, 123}, 10007.543},
        {"antipodes", {0, 0}, {0, 180}, 20015.087},
        {"antipodes off the equator", {27.9881, 86.9250}, {-27.9881, -93.0750}, 20015.087},
        {"the same place", {27.9881, 86.9250}, {27.9881, 86.9250}, 0},
        // 2 R asin(cos 60° sin 0.5°): a little less than half the equator's degree.
        {"a degree of longitude at 60 degrees north", {60, 0}, {60, 1}, 55.597},
    };
    for (const auto& c : cases) {
        // The expected values are rounded to three decimals, so a metre is as close as they can be
        // compared.
        EXPECT_NEAR(GreatCircleKm(c.a, c.b), c.km, 0.001) << c.what;
        EXPECT_NEAR(GreatCircleKm(c.b, c.a), c.km, 0.001) << c.what << ", backwards";
    }
}

TEST(MapGeometry, BorderDistanceAgreesWithTheGreatCircle) {
    struct TCase {
        const char* what;
        TGeoPoint place;
        TGeoPoint nearest;  // the border's nearest point
    };
    // The hole's border counts like the outer one. From (3, 3) each side of the hole is one degree
    // away, but a degree of longitude is shorter there, about 111.04 km against 111.195 km, so the
    // nearest point is on a side running north to south.
    const std::vector<TCase> cases = {
        {"east of the east border", {5, 10.2}, {5, 10}},
        {"north of the north-east corner", {10.3, 10.3}, {10, 10}},
        {"inside, nearer the west border", {5, 0.5}, {5, 0}},
        {"in the hole's middle", {3, 3}, {3, 2}},
        {"south of the south border", {-1, 8}, {0, 8}},
    };
    for (const auto& c : cases) {
        // The nearest points are read off the degree grid, which is not quite where a
        // perpendicular on the sphere would fall. Half a per cent covers that: about 0.11 km for
        // the 22.15 km east of the border.
        const double expected = GreatCircleKm(c.place, c.nearest);
        EXPECT_NEAR(BorderDistanceKm(Fixture, c.place), expected, expected * 0.005) << c.what;
    }
    // Exactly zero inside the country, although the border itself is some way off; outside, the
    // distance is that to the border.
    EXPECT_EQ(DistanceToCountryKm(Fixture, {5, 5}), 0.0);
    EXPECT_NEAR(DistanceToCountryKm(Fixture, {5, 10.2}), GreatCircleKm({5, 10.2}, {5, 10}), 0.2);
}

// The place is 0.1 degrees east of the border at 180, about 10.7 km, yet plain subtraction of the
// longitudes gives 359.9 degrees.
TEST(MapGeometry, BorderDistanceTakesTheShortWayOverTheDateLine) {
    const TMapCountry east = {"East", {Ring({{179, -17}, {180, -17}, {180, -16}, {179, -16}})}};
    const TGeoPoint place = {-16.5, -179.9};
    EXPECT_NEAR(BorderDistanceKm(east, place), GreatCircleKm(place, {-16.5, 180}), 0.1);
    EXPECT_FALSE(IsInCountry(east, place));
}

// The edges belong to the bounds, so the corners (0, 0) and (10, 10) are held and a hundredth of a
// degree more is not. Bounds are only a box: a place they hold may still lie outside the ring.
TEST(MapGeometry, BoundsHoldTheRingsPlacesAndNothingBeyond) {
    const TGeoBounds notch = BoundsOf(Fixture.Rings[0]);
    EXPECT_EQ(notch.South, 0);
    EXPECT_EQ(notch.North, 10);
    EXPECT_EQ(notch.West, 0);
    EXPECT_EQ(notch.East, 10);
    const struct {
        TGeoPoint place;
        bool held;
    } cases[] = {
        {{5, 5}, true},      {{0, 0}, true},
        {{10, 10}, true},    {{9, 5}, true},  // in the notch too
        {{10.01, 5}, false}, {{-0.01, 5}, false},
        {{5, 10.01}, false}, {{5, -0.01}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(notch.Holds(c.place), c.held) << c.place.Latitude << ", " << c.place.Longitude;
    }
    // Since edges count as held, bounds left at zero on all four sides would wrongly hold this
    // very place.
    EXPECT_FALSE(BoundsOf({}).Holds({0, 0})) << "an empty ring holds nothing";
}

TEST(MapGeometry, HolesAreRingsInsideAnOddNumberOfTheOthers) {
    // The arguments are the west edge, the south edge and the side in degrees, longitude before
    // latitude as Ring expects.
    const auto square = [](double west, double south, double side) {
        return Ring({{west, south},
                     {west + side, south},
                     {west + side, south + side},
                     {west, south + side}});
    };
    // The flags follow the order of the rings, one for each, also for an empty ring. In country C
    // the smallest square lies in two others, an even number, and is land again, while the middle
    // one lies in one and is a hole.
    const struct {
        const char* what;
        TMapCountry country;
        std::vector<bool> holes;
    } cases[] = {
        {"one ring", {"A", {square(0, 0, 10)}}, {false}},
        {"a lake and an island", Fixture, {false, true, false}},
        {"the lake given before the land",
         {"B", {square(4, 4, 1), square(0, 0, 10)}},
         {true, false}},
        {"an island in the lake",
         {"C", {square(0, 0, 10), square(2, 2, 6), square(4, 4, 1)}},
         {false, true, false}},
        // The notch's own place (5, 8) lies within the notched square's bounds but outside it.
        {"in the bounds of a concave ring, outside it",
         {"D", {Fixture.Rings[0], Ring({{5, 8}, {5.2, 8}, {5.1, 8.5}})}},
         {false, false}},
        {"two islands", {"E", {square(0, 0, 1), square(5, 5, 1)}}, {false, false}},
        {"an empty ring", {"F", {square(0, 0, 10), {}}}, {false, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindHoles(c.country), c.holes) << c.what;
        EXPECT_EQ(HolesOf(c.country), c.holes) << c.what << ": a country without marks";
    }
    // Marks, as a map file gives them, are taken as they stand.
    TMapCountry marked = Fixture;
    // These marks differ on purpose from what the shapes give, {false, true, false}, so equality
    // shows that they were not worked out anew.
    marked.Holes = {true, false, true};
    EXPECT_EQ(HolesOf(marked), marked.Holes);
}

TEST(MapGeometry, ShippedMapPlacesKnownTownsInTheirCountries) {
    TWorldMap map;
    ReadWorldMap(map, ALTIQUEST_DATA_DIR);
    // A missing name is reported and an empty country returned, so the end iterator is never
    // dereferenced. ASSERT_NE cannot be used here, because it returns without a value and the
    // lambda must return a country.
    const auto country = [&map](const std::string& name) {
        const auto found = std::find_if(map.begin(), map.end(),
                                        [&name](const TMapCountry& c) { return c.Name == name; });
        EXPECT_NE(found, map.end()) << name;
        return found == map.end() ? TMapCountry{} : *found;
    };
    struct TCase {
        const char* where;
        TGeoPoint place;
        const char* country;
        bool inside;
    };
    const std::vector<TCase> cases = {
        {"Kathmandu", {27.717, 85.324}, "Nepal", true},
        {"Bern", {46.948, 7.447}, "Switzerland", true},
        {"Quito", {-0.181, -78.468}, "Ecuador", true},
        {"Wahiawa, Oahu", {21.50, -158.02}, "United States of America", true},
        {"Maseru", {-29.310, 27.480}, "Lesotho", true},
        // Lesotho is a hole in South Africa.
        {"Maseru", {-29.310, 27.480}, "South Africa", false},
        {"Rome", {41.893, 12.483}, "Italy", true},
        {"Viti Levu", {-17.8, 178.0}, "Fiji", true},
        // The rings that cross the date line are cut there, so both halves hold.
        {"Chukotka west of the date line", {66.5, 175.0}, "Russia", true},
        {"Chukotka east of the date line", {66.0, -172.0}, "Russia", true},
        {"Bering Sea", {60.0, -179.0}, "Russia", false},
        {"Lima", {-12.046, -77.043}, "Chile", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInCountry(country(c.country), c.place), c.inside)
            << c.where << " in " << c.country;
    }
    // Mount Everest stands on the border of Nepal and China.
    EXPECT_LT(DistanceToCountryKm(country("Nepal"), {27.988, 86.925}), 10.0);
    // The distance is zero inside a country, so it does not matter on which side of the drawn
    // border the summit falls: it must be in or close to both.
    EXPECT_LT(DistanceToCountryKm(country("China"), {27.988, 86.925}), 10.0);
}

// The tolerance circle: every place at its distance from the summit, evenly round it from due
// north, also over the date line and close to a pole.
TEST(MapGeometry, GroundCircleLiesAtItsDistance) {
    // Near the pole, 300 km is about 2.7 degrees, less than the 5 degrees left, so the circle does
    // not enclose the pole and its first place still has the higher latitude.
    const struct {
        const char* what;
        TGeoPoint centre;
        double km;
    } cases[] = {
        {"Mont Blanc, 150 km", {45.833, 6.865}, 150},
        {"Fiji over the date line, 300 km", {-17.8, 179.9}, 300},
        {"near the pole", {85, 40}, 300},
        {"a kilometre", {0, 0}, 1},
    };
    for (const auto& c : cases) {
        // With 72 places the step is 5 degrees, which puts index 18 at 90 degrees, due east.
        const std::vector<TGeoPoint> circle = GroundCircle(c.centre, c.km, 72);
        ASSERT_EQ(circle.size(), 72u) << c.what;
        EXPECT_NEAR(circle[0].Longitude, c.centre.Longitude, 1e-9) << c.what << ": due north";
        EXPECT_GT(circle[0].Latitude, c.centre.Latitude) << c.what;
        // East of Fiji the longitude wraps to about -177.27, a difference of -357.17 from the
        // centre; adding 360 makes it 2.83, east again.
        EXPECT_GT(circle[18].Longitude - c.centre.Longitude + (c.centre.Longitude > 179 ? 360 : 0),
                  0)
            << c.what << ": a quarter round, due east";
        // The first side serves as the measure for the others, including the closing one from the
        // last place back to the first.
        const double side = GreatCircleKm(circle[0], circle[1]);
        for (size_t i = 0; i < circle.size(); ++i) {
            EXPECT_NEAR(GreatCircleKm(c.centre, circle[i]), c.km, 1e-6 * c.km) << c.what << i;
            EXPECT_LE(std::abs(circle[i].Longitude), 180) << c.what;
            EXPECT_NEAR(GreatCircleKm(circle[i], circle[(i + 1) % circle.size()]), side,
                        1e-6 * c.km)
                << c.what << ": evenly round";
        }
    }
    EXPECT_EQ(GroundCircle({0, 0}, 10, 0).size(), 3u) << "at least a triangle";
}

// The land along a parallel or a meridian: the hole, the notch and the island cut it.
TEST(MapGeometry, LandAlongParallelsAndMeridians) {
    using TLand = std::vector<std::pair<double, double>>;
    // The value of at is a latitude, or a longitude when alongMeridian is set, and the pairs are
    // the start and end of each stretch in the other coordinate. At latitude 8.5 the notch's sides
    // have moved in by 1.5 / 3 = 0.5 degrees, leaving land up to 4.5 and again from 5.5. The
    // island's corner touched at latitude 3 adds no stretch of zero width.
    const struct {
        const char* what;
        double at;
        bool alongMeridian;
        TLand land;
    } cases[] = {
        {"through the hole and a corner of the island", 3, false, {{0, 2}, {4, 10}}},
        {"through the island", 4.5, false, {{0, 10}, {30.5, 33.5}}},
        {"through the notch", 8.5, false, {{0, 4.0 + 1.5 / 3}, {6.0 - 1.5 / 3, 10}}},
        {"north of it all", 11, false, {}},
        {"down through the hole", 3, true, {{0, 2}, {4, 10}}},
        {"down through the notch", 5, true, {{0, 7}}},
    };
    for (const auto& c : cases) {
        const TLand land = LandAlong(Fixture, c.at, c.alongMeridian);
        ASSERT_EQ(land.size(), c.land.size()) << c.what;
        for (size_t i = 0; i < land.size(); ++i) {
            EXPECT_NEAR(land[i].first, c.land[i].first, 1e-9) << c.what;
            EXPECT_NEAR(land[i].second, c.land[i].second, 1e-9) << c.what;
        }
    }
}

// A country's name goes on its land, at the middle of its widest stretch.
TEST(MapGeometry, LabelPlaceIsTheMiddleOfTheWidestLand) {
    const auto place = LabelPlaceOf(Fixture);
    ASSERT_TRUE(place.has_value());
    EXPECT_TRUE(IsInCountry(Fixture, place->At));
    EXPECT_NEAR(place->West, 0, 1e-9) << "the square's full width, below its hole";
    EXPECT_NEAR(place->East, 10, 1e-9);
    EXPECT_NEAR(place->At.Longitude, 5, 1e-9);
    EXPECT_LT(place->South, place->At.Latitude);
    EXPECT_GT(place->North, place->At.Latitude);
    // Along longitude 5 the land runs unbroken from 0 to 7, because the hole only spans longitudes
    // 2 to 4.
    EXPECT_LE(place->North, 7) << "the land north of it ends at the notch";
    EXPECT_FALSE(LabelPlaceOf(TMapCountry{"Empty", {}}).has_value());

    TWorldMap map;
    ReadWorldMap(map, ALTIQUEST_DATA_DIR);
    // Both areas start at zero, so a country missing from the map fails the comparison at the end.
    double russia = 0;
    double switzerland = 0;
    for (const TMapCountry& country : map) {
        const auto label = LabelPlaceOf(country);
        ASSERT_TRUE(label.has_value()) << country.Name;
        EXPECT_TRUE(IsInCountry(country, label->At)) << country.Name;
        EXPECT_LE(label->West, label->At.Longitude) << country.Name;
        EXPECT_GE(label->East, label->At.Longitude) << country.Name;
        if (country.Name == "Russia") {
            russia = label->AreaKm2;
        } else if (country.Name == "Switzerland") {
            switzerland = label->AreaKm2;
        }
    }
    // Roughly the atlases' areas: 17.1 million km² and 41,285 km².
    EXPECT_NEAR(russia, 17.1e6, 0.15 * 17.1e6);
    // A tenth either way allows about 37,160 to 45,410 km².
    EXPECT_NEAR(switzerland, 41285, 0.1 * 41285);
}

}  // namespace
