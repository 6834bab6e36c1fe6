/*
 * Feeds single texts to the reader of locations.txt and checks what comes out: name, coordinates
 * and line number for good lines, an error with file and line for bad ones. Each text is written
 * to a temporary folder first, because the reader takes a folder and not a text. Between them the
 * tables of cases fix the file's format: three fields separated by tabs, plain decimals without
 * sign "+" or exponent, and degrees within the limits of the globe.
 */
#include "mountaindata/locations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert_error.h"
#include "mountaindata/errors.h"
#include "temp_folder.h"

using namespace std::string_literals;

namespace {

// Errors of the reader pass through to the caller, so this suits only texts that are expected to
// be good.
TLocations Read(const TempFolder& folder, const std::string& text) {
    folder.Write("locations.txt", text);
    TLocations locations;
    ReadLocations(locations, folder.Str());
    return locations;
}

struct TGoodLine {
    std::string line;
    std::string name;
    double latitude;
    double longitude;
};

TEST(Locations, ReadsGoodLines) {
    // "Tiny" is 1e-401, below the smallest double, and must become 0 rather than an error.
    // "Subnormal" has 315 zeros before its 1, which makes 1e-316. Blanks around a name are
    // dropped, while a blank beside a number is an error in the table of bad lines.
    const std::vector<TGoodLine> cases = {
        {"Mount Everest\t27.9881\t86.9250", "Mount Everest", 27.9881, 86.9250},
        {"Aconcagua\t-32.6532\t-70.0109", "Aconcagua", -32.6532, -70.0109},
        {"Whole degrees\t45\t-7", "Whole degrees", 45, -7},
        {"Poles and date line\t-90.0000\t180.0000", "Poles and date line", -90, 180},
        {"North pole\t90\t-180", "North pole", 90, -180},
        {"Negative zero\t-0.0\t-0", "Negative zero", 0, 0},
        {"  Trimmed like mountains.txt \t1.5\t2.5", "Trimmed like mountains.txt", 1.5, 2.5},
        {"Pico Cristóbal Colón\t10.8383\t-73.6870", "Pico Cristóbal Colón", 10.8383, -73.6870},
        // Plain decimals too small for a double are the numbers they are: 0, or the nearest
        // (subnormal) double.
        {"Tiny\t0." + std::string(400, '0') + "1\t-0." + std::string(400, '0') + "1", "Tiny", 0, 0},
        {"Subnormal\t0." + std::string(315, '0') + "1\t12.5", "Subnormal", 1e-316, 12.5},
        {"Long zeros\t" + std::string(400, '0') + "45.5\t-7." + std::string(400, '0'), "Long zeros",
         45.5, -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder folder;
        const TLocations locations = Read(folder, c.line + "\n");
        ASSERT_EQ(locations.size(), 1u);
        EXPECT_EQ(locations[0].Name, c.name);
        // Allows for the last few bits of rounding, and takes -0.0 and 0 as equal.
        EXPECT_DOUBLE_EQ(locations[0].Summit.Latitude, c.latitude);
        EXPECT_DOUBLE_EQ(locations[0].Summit.Longitude, c.longitude);
        EXPECT_EQ(locations[0].Line, 1);
    }
}

TEST(Locations, SkipsCommentsAndEmptyLinesAndCountsEveryLine) {
    TempFolder folder;
    const TLocations locations = Read(
        folder,
        "# name\tlatitude\tlongitude\r\n\r\nK2\t35.8808\t76.5155\r\n#\n\nElbrus\t43.3550\t42.4392");
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].Name, "K2");
    EXPECT_EQ(locations[0].Line, 3);
    EXPECT_EQ(locations[1].Name, "Elbrus");
    EXPECT_EQ(locations[1].Line, 6);
    EXPECT_TRUE(Read(folder, "# only a head\n").empty());
}

struct TBadLine {
    std::string text;  // follows a good line 1
    int line;
    std::string message;
};

TEST(Locations, BadLinesAreReportedWithFileAndLine) {
    const std::string tabs = "A line needs a name, a latitude and a longitude, separated by tabs";
    // The number of fields is judged before the numbers: "Two tabs" has four fields, while "Empty
    // latitude" has three and fails on its empty number. A number too large for a double is out of
    // range, not invalid, and is quoted as written. The NUL case needs the s suffix, since a plain
    // literal would end at the NUL.
    const std::vector<TBadLine> cases = {
        {"Nameless\t10.0\n", 2, tabs},
        {"Blanks not tabs 10.0 20.0\n", 2, tabs},
        {"Four fields\t1\t2\t3\n", 2, tabs},
        {"Trailing tab\t1\t2\t\n", 2, tabs},
        {"\t1\t2\n", 2, tabs},
        {"Two tabs\t\t1\t2\n", 2, tabs},
        {"\nEmpty latitude\t\t2\n", 3, "\"\" is an invalid number"},
        {"Comma\t27,9881\t86.9250\n", 2, "\"27,9881\" is an invalid number"},
        {"Blank after\t27.9881 \t86.9250\n", 2, "\"27.9881 \" is an invalid number"},
        {"Plus\t+27.9\t86.9\n", 2, "\"+27.9\" is an invalid number"},
        {"Exponent\t2.7e1\t86.9\n", 2, "\"2.7e1\" is an invalid number"},
        {"Nan\t27.9\tnan\n", 2, "\"nan\" is an invalid number"},
        {"Point without digits\t27.\t86.9\n", 2, "\"27.\" is an invalid number"},
        {"No whole part\t.5\t86.9\n", 2, "\".5\" is an invalid number"},
        {"Minus alone\t-\t86.9\n", 2, "\"-\" is an invalid number"},
        {"Cut by a NUL\t27.9\t86\x00.9\n"s, 2, "is an invalid number"},
        {"North of the pole\t90.0001\t0\n", 2, "Latitude 90.0001 is outside -90..90"},
        {"South of the pole\t-91\t0\n", 2, "Latitude -91 is outside -90..90"},
        {"Past the date line\t0\t180.5\n", 2, "Longitude 180.5 is outside -180..180"},
        {"Far west\t0\t-360\n", 2, "Longitude -360 is outside -180..180"},
        {"Too large for a double\t1" + std::string(400, '0') + "\t0\n", 2,
         "Latitude 1" + std::string(400, '0') + " is outside -90..90"},
        {"Too small below zero\t0\t-1" + std::string(400, '0') + ".5\n", 2,
         "Longitude -1" + std::string(400, '0') + ".5 is outside -180..180"},
        {"# comment\nK2\t36\t77\n", 3, "\"K2\" is given twice (first on line 1)"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Write("locations.txt", "K2\t35.8808\t76.5155\n" + c.text);
        TLocations locations;
        ExpectConvertError([&]() { ReadLocations(locations, folder.Str()); },
                           folder.File("locations.txt"), c.line, c.message);
    }
}

TEST(Locations, FileThatCannotBeReadIsAnInOutError) {
    TempFolder folder;
    // The old entry must be gone even though reading fails, so that no caller goes on with stale
    // places.
    TLocations locations = {{"stale", {}, 1}};
    EXPECT_THROW(ReadLocations(locations, folder.Str()), EInOutError);
    EXPECT_TRUE(locations.empty());
    // Now the name exists but is a directory, which must give the same error as a missing file.
    std::filesystem::create_directory(folder.Path() / "locations.txt");
    EXPECT_THROW(ReadLocations(locations, folder.Str()), EInOutError);
}

}  // namespace
