#include "mountaindata/worldmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "convert_error.h"
#include "mountaindata/errors.h"
#include "temp_folder.h"
#include "worldmap_fixture.h"

namespace {

using worldmapfixture::Arc;
using worldmapfixture::TPlaces;

TWorldMap Read(const TempFolder& folder, const std::string& text) {
    folder.Write("worldmap.txt", text);
    TWorldMap map;
    ReadWorldMap(map, folder.Str());
    return map;
}

std::vector<TGeoPoint> Ring(const TPlaces& places) {
    std::vector<TGeoPoint> ring;
    for (const auto& [lon, lat] : places) {
        ring.push_back({lat / 100.0, lon / 100.0});
    }
    return ring;
}

void ExpectRing(const std::vector<TGeoPoint>& actual, const TPlaces& expected) {
    const auto ring = Ring(expected);
    ASSERT_EQ(actual.size(), ring.size());
    for (size_t i = 0; i < ring.size(); ++i) {
        EXPECT_DOUBLE_EQ(actual[i].Latitude, ring[i].Latitude) << i;
        EXPECT_DOUBLE_EQ(actual[i].Longitude, ring[i].Longitude) << i;
    }
}

// Two squares side by side sharing the border x = 100 (arc 1, run backwards by the right one),
// the left one with a square hole, marked so; comments, an empty line and CR LF line ends between
// them.
const std::string TwoCountries =
    "# head\r\n" + Arc({{100, 0}, {100, 100}}) + Arc({{100, 100}, {0, 100}, {0, 0}, {100, 0}}) +
    "\n" + Arc({{100, 0}, {200, 0}, {200, 100}, {100, 100}}) +
    Arc({{20, 20}, {20, 40}, {40, 40}, {40, 20}, {20, 20}}) + "C\tLeft\t1 2\th 4\nC\tRight\t3 -1\n";

TEST(WorldMap, ReadsCountriesFromSharedArcs) {
    TempFolder folder;
    const TWorldMap map = Read(folder, TwoCountries);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[0].Name, "Left");
    ASSERT_EQ(map[0].Rings.size(), 2u);
    ExpectRing(map[0].Rings[0], {{100, 0}, {100, 100}, {0, 100}, {0, 0}});
    ExpectRing(map[0].Rings[1], {{20, 20}, {20, 40}, {40, 40}, {40, 20}});
    EXPECT_EQ(map[0].Holes, (std::vector<bool>{false, true}));
    EXPECT_EQ(map[0].Line, 7);
    EXPECT_EQ(map[1].Name, "Right");
    ASSERT_EQ(map[1].Rings.size(), 1u);
    ExpectRing(map[1].Rings[0], {{100, 0}, {200, 0}, {200, 100}, {100, 100}});
    EXPECT_EQ(map[1].Holes, std::vector<bool>{false});
    EXPECT_EQ(map[1].Line, 8);
}

// The marks are taken as the file gives them, whatever the rings: checking them against the
// rings is --check-data's work, not the start's.
TEST(WorldMap, HoleMarksAreReadAsGiven) {
    TempFolder folder;
    const TWorldMap map = Read(folder, Arc({{0, 0}, {10, 0}, {10, 10}, {0, 0}}) +
                                           Arc({{20, 0}, {30, 0}, {30, 10}, {20, 0}}) +
                                           "C\tMarked\th 1\t2\nC\tPlain\t-1\th -2\n");
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[0].Holes, (std::vector<bool>{true, false}));
    EXPECT_EQ(map[1].Holes, (std::vector<bool>{false, true}));
    ExpectRing(map[1].Rings[1], {{20, 0}, {30, 10}, {30, 0}});
}

TEST(WorldMap, DecodesTheNumbersTheScriptWrites) {
    // Written by scripts/convert_worldmap.py for the places (-180, 90), (-179.99, 89.5) and
    // (-179.99, -90): numbers of one to four groups, positive and negative.
    TempFolder folder;
    const TWorldMap map = Read(folder, "A\t~cb@oqPAbB\nA\t|cb@knP?z`b@@_db@\nC\tX\t1 2\n");
    ASSERT_EQ(map.size(), 1u);
    ExpectRing(map[0].Rings[0], {{-18000, 9000}, {-17999, 8950}, {-17999, -9000}});
}

struct TBadLine {
    const char* what;
    std::string text;  // appended to a good arc on line 1
    int line;
    std::string message;
};

TEST(WorldMap, BadLinesAreReportedWithFileAndLine) {
    const std::string good = Arc({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    const std::vector<TBadLine> cases = {
        {"unknown kind", "B\t??\n", 2, "must be an arc (\"A\") or a country (\"C\")"},
        {"no tab", "C\n", 2, "needs a name and at least one ring"},
        {"no ring", "C\tX\n", 2, "needs a name and at least one ring"},
        {"empty name", "C\t\t1\n", 2, "needs a name and at least one ring"},
        {"empty ring", "C\tX\t\t1\n", 2, "\"\" is an invalid integer"},
        {"trailing tab", "C\tX\t1\t\n", 2, "\"\" is an invalid integer"},
        {"hole mark alone", "C\tX\t1\th \n", 2, "\"\" is an invalid integer"},
        {"hole mark without its blank", "C\tX\th1\n", 2, "\"h1\" is an invalid integer"},
        {"hole mark after a number", "C\tX\t1 h\n", 2, "\"h\" is an invalid integer"},
        {"arc number not a number", "C\tX\tone\n", 2, "\"one\" is an invalid integer"},
        {"two blanks", "C\tX\t1  1\n", 2, "\"\" is an invalid integer"},
        {"arc 0", "C\tX\t0\n", 2, "Arc 0 is not given before this line"},
        {"arc after the last", "\nC\tX\t-2\n", 3, "Arc -2 is not given before this line"},
        {"arc used three times", "C\tX\t1\nC\tY\t-1\nC\tZ\t1\n", 4,
         "Arc 1 is used by more than two rings"},
        {"arcs that do not join", Arc({{50, 50}, {60, 60}}) + "C\tX\t1 2\n", 3,
         "The arcs of a ring do not join"},
        {"open ring", Arc({{0, 0}, {10, 10}}) + "C\tX\t2\n", 3, "A ring does not close"},
        {"ring of two places", Arc({{0, 0}, {10, 10}, {0, 0}}) + "C\tX\t2\n", 3,
         "A ring needs at least three places"},
        {"name twice", "C\tX\t1\nC\tX\t-1\n", 3, "Country \"X\" is given twice"},
        {"blank in an arc", "A\t?? ??\n", 2, "\" \" is no character of an arc"},
        {"arc of one place", "A\t??\n", 2, "An arc needs at least two places"},
        {"empty arc", "A\t\n", 2, "An arc needs at least two places"},
        {"odd count of numbers", "A\t???\n", 2, "without its latitude"},
        {"number cut off", "A\t??_\n", 2, "ends inside a number"},
        {"number too long", "A\t" + std::string(7, '_') + "?\n", 2, "number that is too long"},
        {"longitude past 180", Arc({{18000, 0}, {18001, 0}}), 2, "leaves the range"},
        {"latitude past -90", Arc({{0, -9000}, {0, -9001}}), 2, "leaves the range"},
        // A ring that ends with an arc of zero steps would end on its first place again.
        {"ring closed by an arc of zero steps", Arc({{0, 0}, {0, 0}}) + "C\tX\t1 2\n", 2,
         "gives the same place twice in a row"},
        {"place repeated inside an arc", Arc({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 0}}), 2,
         "gives the same place twice in a row"},
        // Drawn the short way over the date line, inside-tested the long way across the map.
        {"step of more than 180 degrees east", Arc({{-9000, 0}, {9001, 0}, {9001, 10}, {-9000, 0}}),
         2, "steps 180 degrees of longitude or more"},
        {"step of 180 degrees west", "\n" + Arc({{9000, 0}, {-9000, 0}}), 3,
         "steps 180 degrees of longitude or more"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("worldmap.txt", good + c.text);
        TWorldMap map;
        ExpectConvertError([&]() { ReadWorldMap(map, folder.Str()); }, folder.File("worldmap.txt"),
                           c.line, c.message);
    }
}

// The limits of the rules above: a step just short of half the globe, and places that meet again
// after other places, are a ring's own.
TEST(WorldMap, StepsShortOfHalfTheGlobeAndReturnsAreRead) {
    TempFolder folder;
    const TWorldMap map =
        Read(folder, Arc({{-8999, 0}, {9000, 0}, {9000, 10}, {-8999, 0}}) +
                         Arc({{0, 0}, {10, 0}, {10, 10}, {0, 0}, {-10, 0}, {-10, -10}, {0, 0}}) +
                         "C\tWide\t1\nC\tEight\t2\n");
    ASSERT_EQ(map.size(), 2u);
    ExpectRing(map[0].Rings[0], {{-8999, 0}, {9000, 0}, {9000, 10}});
    ExpectRing(map[1].Rings[0], {{0, 0}, {10, 0}, {10, 10}, {0, 0}, {-10, 0}, {-10, -10}});
}

TEST(WorldMap, MissingFileIsAnInOutError) {
    TempFolder folder;
    TWorldMap map = {{"stale", {}}};
    EXPECT_THROW(ReadWorldMap(map, folder.Str()), EInOutError);
    EXPECT_TRUE(map.empty());
}

// The rules every ring of a shipped map keeps, whatever its scale.
void ExpectSoundRings(const TWorldMap& map) {
    for (const auto& country : map) {
        ASSERT_EQ(country.Holes.size(), country.Rings.size()) << country.Name;
        for (const auto& ring : country.Rings) {
            for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                EXPECT_LT(std::abs(ring[i].Longitude - ring[j].Longitude), 180.0) << country.Name;
                EXPECT_FALSE(ring[i].Latitude == ring[j].Latitude &&
                             ring[i].Longitude == ring[j].Longitude)
                    << country.Name;
            }
        }
    }
}

// The borders at 1:10m for a closely zoomed map: every country of the 1:50m map and a few small
// ones more, more holes and many more places, in about 1 MB.
TEST(WorldMap, DetailedMapHoldsEveryCountryOfTheWorldMapInMoreDetail) {
    TWorldMap coarse;
    TWorldMap detailed;
    ReadWorldMap(coarse, ALTIQUEST_DATA_DIR);
    ReadWorldMap(detailed, ALTIQUEST_DATA_DIR, DetailedWorldMapFile);
    const auto find = [&detailed](const std::string& name) {
        return std::find_if(detailed.begin(), detailed.end(),
                            [&name](const TMapCountry& c) { return c.Name == name; });
    };
    const auto places = [](const TWorldMap& map) {
        size_t n = 0;
        for (const auto& country : map) {
            for (const auto& ring : country.Rings) {
                n += ring.size();
            }
        }
        return n;
    };
    EXPECT_GE(detailed.size(), coarse.size());
    EXPECT_LT(detailed.size(), coarse.size() + 20);
    const auto holes = [](const TWorldMap& map) {
        size_t n = 0;
        for (const auto& country : map) {
            n += std::count(country.Holes.begin(), country.Holes.end(), true);
        }
        return n;
    };
    for (const auto& country : coarse) {
        EXPECT_NE(find(country.Name), detailed.end()) << country.Name;
    }
    EXPECT_GE(holes(detailed), holes(coarse)) << "more lakes and enclaves show";
    EXPECT_EQ(find("Antarctica"), detailed.end());
    EXPECT_GT(places(detailed), 3 * places(coarse));
    ExpectSoundRings(detailed);
    EXPECT_LE(
        std::filesystem::file_size(std::string(ALTIQUEST_DATA_DIR) + "/" + DetailedWorldMapFile),
        1u << 20);
}

TEST(WorldMap, ShippedMapHoldsTheCountriesOfTheWorld) {
    TWorldMap map;
    ReadWorldMap(map, ALTIQUEST_DATA_DIR);
    size_t places = 0;
    std::vector<std::string> names;
    for (const auto& country : map) {
        names.push_back(country.Name);
        for (const auto& ring : country.Rings) {
            places += ring.size();
        }
    }
    for (const char* name : {"Nepal", "China", "United States of America", "Dem. Rep. Congo",
                             "Russia", "Fiji", "New Zealand", "Switzerland", "Côte d'Ivoire"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    EXPECT_EQ(std::find(names.begin(), names.end(), "Antarctica"), names.end());
    EXPECT_GT(map.size(), 200u);
    // No ring spans the map: those that cross the date line are cut there.
    ExpectSoundRings(map);
    // Shared borders count once per side here: the file's own points are fewer.
    EXPECT_GT(places, 30000u);
    EXPECT_LT(places, 100000u);
}

}  // namespace
