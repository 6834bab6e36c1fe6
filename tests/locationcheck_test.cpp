/*
 * Checks mountains.txt, locations.txt and worldmap.txt against each other on small made-up data
 * and compares the complete list of problems as text. The fixture writes a two-country map before
 * each test; Check() then writes the other two files, runs the check and formats what it finds.
 * Files stay in the folder between calls within one test, which the last test uses to break them
 * one after another. Whole vectors are compared, so the order of the problems counts as much as
 * their wording.
 */
#include "mountaindata/locationcheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"
#include "worldmap_fixture.h"

namespace {

using worldmapfixture::Arc;

// A mountain line in the columns of mountains.txt (5000 m, feet computed, list EU).
std::string MountainLine(std::string name, const std::string& countries) {
    // resize() pads a short name to 30 bytes and would cut a longer one. The elevation then fills
    // 20 columns, the region 30 and the list code 10, so the countries start at column 90, counted
    // from 0.
    name.resize(30, ' ');
    std::string region = "Range";
    region.resize(30, ' ');
    return name + "5000" + std::string(16, ' ') + region + "EU" + std::string(8, ' ') + countries +
           "\n";
}

// "Left" is the square of 0..10 degrees east and north with a hole at 2..4 (marked so);
// "United States of America" is its neighbour to the east, 10..20 degrees, sharing arc 1.
const std::string Map = Arc({{1000, 0}, {1000, 1000}}) +
                        Arc({{1000, 1000}, {0, 1000}, {0, 0}, {1000, 0}}) +
                        Arc({{1000, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}}) +
                        Arc({{200, 200}, {200, 400}, {400, 400}, {400, 200}, {200, 200}}) +
                        "C\tLeft\t1 2\th 4\nC\tUnited States of America\t3 -1\n";

class LocationCheck : public ::testing::Test {
protected:
    // Leaves worldmap.txt as it is, so a test can replace the map and call this again.
    std::vector<std::string> Check(const std::string& mountains, const std::string& locations) {
        folder_.Write("mountains.txt", mountains);
        folder_.Write("locations.txt", locations);
        std::vector<std::string> problems;
        for (const auto& problem : CheckLocations(folder_.Str())) {
            problems.push_back(FormatProblem(problem));
        }
        return problems;
    }
    std::string At(const std::string& file, int line) const {
        return folder_.File(file) + ":" + std::to_string(line) + ": ";
    }
    void SetUp() override { folder_.Write("worldmap.txt", Map); }

    TempFolder folder_;
};

TEST_F(LocationCheck, SummitsInOrNearTheirCountriesPass) {
    // At longitude 15 "Second country" is outside Left and passes through its second country,
    // whose short name must find "United States of America" on the map.
    const std::string mountains =
        MountainLine("Inside", "Left") + MountainLine("Near the border", "Left") +
        MountainLine("Second country", "Left, United States") + "\n# a comment\n" +
        MountainLine("Inside#", "Left") + MountainLine("Unnamed country", "");
    // "Inside#" has no line here and still must not be reported. "Unnamed country" lies off the
    // map, but names no country it could be outside of.
    const std::string locations =
        "# name\tlatitude\tlongitude\n"
        "Inside\t5.0\t5.0\n"
        "Near the border\t5.0\t10.2\n"  // 22 km into the neighbour
        "Second country\t5.0\t15.0\n"
        "Unnamed country\t50\t50\n";
    EXPECT_EQ(Check(mountains, locations), std::vector<std::string>{});
}

TEST_F(LocationCheck, ReportsEachProblemWhereItIsWritten) {
    const std::string mountains =
        MountainLine("Too far", "Left") + MountainLine("In the hole", "Left") +
        MountainLine("Unlocated", "Left") + MountainLine("Off the map", "Atlantis, Tuvalu") +
        MountainLine("Wrong country", "Left") + MountainLine("Wrong country#", "United States");
    // One degree is about 111 km, times cos 5° (0.996) along this parallel: 0.3 degrees past the
    // border at 10 gives 33 km, and 5 degrees give 554. The middle of the hole is one degree from
    // its rim, hence 111.
    const std::string locations =
        "Too far\t5.0\t10.3\n"  // 33 km into the neighbour
        "In the hole\t3.0\t3.0\n"
        "Nameless\t1\t1\n"
        "Off the map\t5\t5\n"
        "Wrong country\t5\t15\n";
    const std::string mountainsAt = "(mountains.txt line ";
    // The problems of locations.txt come first, in line order, then those of mountains.txt.
    EXPECT_EQ(Check(mountains, locations),
              (std::vector<std::string>{
                  At("locations.txt", 1) + "the summit of \"Too far\" lies 33 km outside Left " +
                      mountainsAt + "1)",
                  At("locations.txt", 2) + "the summit of \"In the hole\" lies 111 km outside " +
                      "Left " + mountainsAt + "2)",
                  At("locations.txt", 3) + "\"Nameless\" is no mountain of mountains.txt",
                  At("locations.txt", 4) + "none of the countries of \"Off the map\" is on the " +
                      "map: Atlantis, Tuvalu " + mountainsAt + "4)",
                  At("locations.txt", 5) + "the summit of \"Wrong country\" lies 554 km outside " +
                      "Left " + mountainsAt + "5)",
                  At("mountains.txt", 3) + "\"Unlocated\" has no place in locations.txt",
              }));
}

TEST_F(LocationCheck, ReaderErrorsAreProblemsAndStopTheChecksThatNeedTheFile) {
    const std::string mountains = MountainLine("Unlocated", "Left");
    // A bad line is told and skipped, so its mountain has no place.
    EXPECT_EQ(Check(mountains, "Bad\t95\t0\n"),
              (std::vector<std::string>{
                  At("locations.txt", 1) + "Latitude 95 is outside -90..90",
                  At("mountains.txt", 1) + "\"Unlocated\" has no place in locations.txt"}));

    // The country uses an arc that was never given. Without a map only the checks of names are
    // left, and the map's own error comes last.
    folder_.Write("worldmap.txt", "C\tLeft\t1\n");
    EXPECT_EQ(Check(mountains, "Elsewhere\t0\t0\n"),
              (std::vector<std::string>{
                  At("locations.txt", 1) + "\"Elsewhere\" is no mountain of mountains.txt",
                  At("mountains.txt", 1) + "\"Unlocated\" has no place in locations.txt",
                  At("worldmap.txt", 1) + "Arc 1 is not given before this line",
              }));

    // The broken map and the last locations.txt are still in the folder, so only the first problem
    // is compared. An error about a whole file carries no line number.
    std::filesystem::remove(folder_.Path() / "mountains.txt");
    const auto problems = CheckLocations(folder_.Str());
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(FormatProblem(problems.front()), folder_.File("mountains.txt") + ": File not found");
}

}  // namespace
