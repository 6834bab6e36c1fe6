/*
 * Checks the country names of the data files against those of the maps. Two helpers read from
 * ALTIQUEST_DATA_DIR anew on each call: one collects a map file's names, the other the countries
 * of the continents and mountains. The first test goes from the data through MapCountryNames to
 * the map; the second walks MapNameTable the other way, so a stale or needless entry fails too.
 * The last pins single results and reads no file.
 */
#include "mountaindata/mapnames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "mountaindata/continents.h"
#include "mountaindata/mountains.h"
#include "mountaindata/worldmap.h"

namespace {

// Both shipped maps, 1:50m and 1:10m, take the same names.
const std::string MapFiles[] = {WorldMapFile, DetailedWorldMapFile};

std::set<std::string> ShippedMapNames(const std::string& file) {
    TWorldMap map;
    ReadWorldMap(map, ALTIQUEST_DATA_DIR, file);
    std::set<std::string> names;
    for (const auto& country : map) {
        names.insert(country.Name);
    }
    return names;
}

// Every country of the continents' files and of the mountain list, with where it stands.
std::set<std::pair<std::string, std::string>> ShippedCountries() {
    TAllContinentData continents;
    TLimits world{};
    ReadContinentData(continents, world, ALTIQUEST_DATA_DIR);
    // The pair is the key: a country listed for a continent and for two mountains stays in three
    // times, so a failure can name each place.
    std::set<std::pair<std::string, std::string>> countries;
    for (const auto& continent : continents) {
        for (const auto& country : continent.Countries) {
            countries.emplace(country, "countries_" + continent.Code);
        }
    }
    TMountains mountains;
    ReadMountains(mountains, ALTIQUEST_DATA_DIR);
    for (const auto& mountain : mountains) {
        for (const auto& country : mountain.Countries) {
            // An empty name is no country and would be looked up in vain.
            if (!country.empty()) {
                countries.emplace(country, "mountains.txt: " + mountain.Name);
            }
        }
    }
    return countries;
}

TEST(MapNames, EveryCountryOfTheShippedDataIsOnTheMap) {
    for (const std::string& file : MapFiles) {
        SCOPED_TRACE(file);
        const auto onTheMap = ShippedMapNames(file);
        for (const auto& [country, where] : ShippedCountries()) {
            const auto names = MapCountryNames(country);
            // rfind from position 0 tests only the start of the label: "countries_..." gives npos
            // and passes, "mountains.txt: ..." gives 0 and fails.
            if (names.empty()) {
                // Too small for the map: then no mountain may stand in it.
                EXPECT_EQ(where.rfind("mountains.txt", 0), std::string::npos)
                    << country << ", " << where;
            }
            for (const auto& name : names) {
                EXPECT_TRUE(onTheMap.count(name))
                    << country << " (" << where << ") as \"" << name << "\"";
            }
        }
    }
}

TEST(MapNames, TableHoldsOnlyNamesOfOurDataThatDiffer) {
    for (const std::string& file : MapFiles) {
        SCOPED_TRACE(file);
        const auto onTheMap = ShippedMapNames(file);
        std::set<std::string> ours;
        for (const auto& entry : ShippedCountries()) {
            ours.insert(entry.first);
        }
        for (const auto& entry : MapNameTable()) {
            EXPECT_TRUE(ours.count(entry.Ours)) << entry.Ours << " is in none of our files";
            // An entry that maps a name to itself alone says what MapCountryNames answers without
            // one.
            EXPECT_FALSE(entry.OnTheMap == std::vector<std::string>{entry.Ours})
                << entry.Ours << " needs no entry";
            for (const auto& name : entry.OnTheMap) {
                EXPECT_TRUE(onTheMap.count(name)) << name << " is not on the map";
            }
        }
    }
}

TEST(MapNames, NamesWithoutAnEntryStandForThemselves) {
    EXPECT_EQ(MapCountryNames("Nepal"), std::vector<std::string>{"Nepal"});
    EXPECT_EQ(MapCountryNames("DR Congo"), std::vector<std::string>{"Dem. Rep. Congo"});
    EXPECT_EQ(MapCountryNames("United States"),
              std::vector<std::string>{"United States of America"});
    // An empty list differs from a missing entry, which would give "Tuvalu" itself.
    EXPECT_TRUE(MapCountryNames("Tuvalu").empty());
}

}  // namespace
