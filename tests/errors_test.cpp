// The readers' errors carry a key and its arguments beside their English text, so that a window
// can word them; the text stays the one the program shows.
#include "mountaindata/errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mountaindata/continents.h"
#include "mountaindata/conversion.h"
#include "mountaindata/countrycodes.h"
#include "mountaindata/locations.h"
#include "mountaindata/worldmap.h"
#include "temp_folder.h"
#include "worldmap_fixture.h"

namespace {

struct TKeyCase {
    const char* what;
    std::function<void(const TempFolder&)> read;  // writes its file and reads it
    TErrorKey key;
    std::vector<std::string> arguments;
    std::string text;
    std::string file;  // in the folder; empty: none
    int line;
};

void ReadLocationsFrom(const TempFolder& folder, const std::string& text) {
    folder.Write("locations.txt", text);
    TLocations locations;
    ReadLocations(locations, folder.Str());
}

void ReadCodesFrom(const TempFolder& folder, const std::string& text) {
    folder.Write("countrycodes.txt", text);
    TCountryCodes codes;
    ReadCountryCodes(codes, folder.Str());
}

void ReadMapFrom(const TempFolder& folder, const std::string& text) {
    folder.Write("worldmap.txt", text);
    TWorldMap map;
    ReadWorldMap(map, folder.Str());
}

const std::string Square = worldmapfixture::Arc({{0, 0}, {10, 0}, {10, 10}, {0, 0}});

TEST(DataErrors, CarryTheirKeyAndArgumentsBesideTheText) {
    const std::vector<TKeyCase> cases = {
        {"a typed number",
         [](const TempFolder&) { StrToInt("4o"); },
         TErrorKey::InvalidInteger,
         {"4o"},
         "\"4o\" is an invalid integer",
         "",
         0},
        {"a control byte, escaped in the argument as in the text",
         [](const TempFolder&) { StrToInt(std::string("1\0", 2)); },
         TErrorKey::InvalidInteger,
         {"1\\x00"},
         "\"1\\x00\" is an invalid integer",
         "",
         0},
        {"a missing file",
         [](const TempFolder& f) {
             TLocations l;
             ReadLocations(l, f.Str());
         },
         TErrorKey::FileNotFound,
         {},
         "File not found",
         "locations.txt",
         0},
        {"a latitude out of range",
         [](const TempFolder& f) { ReadLocationsFrom(f, "# head\nPeak\t95.5\t10.0\n"); },
         TErrorKey::LatitudeOutOfRange,
         {"95.5"},
         "Latitude 95.5 is outside -90..90",
         "locations.txt",
         2},
        {"a name given twice",
         [](const TempFolder& f) { ReadLocationsFrom(f, "Peak\t1.0\t2.0\nPeak\t1.0\t3.0\n"); },
         TErrorKey::NameGivenTwice,
         {"Peak", "1"},
         "\"Peak\" is given twice (first on line 1)",
         "locations.txt",
         2},
        {"an arc used three times",
         [](const TempFolder& f) { ReadMapFrom(f, Square + "C\tX\t1\nC\tY\t-1\nC\tZ\t1\n"); },
         TErrorKey::ArcUsedTooOften,
         {"1"},
         "Arc 1 is used by more than two rings",
         "worldmap.txt",
         4},
        {"a country given twice",
         [](const TempFolder& f) { ReadMapFrom(f, Square + "C\tX\t1\nC\tX\t-1\n"); },
         TErrorKey::CountryGivenTwice,
         {"X"},
         "Country \"X\" is given twice",
         "worldmap.txt",
         3},
        {"a country code of small letters",
         [](const TempFolder& f) { ReadCodesFrom(f, "# head\nch Switzerland\n"); },
         TErrorKey::InvalidCountryCode,
         {"ch"},
         "\"ch\" is no country code (two capital letters A-Z)",
         "countrycodes.txt",
         2},
        {"a country code given twice",
         [](const TempFolder& f) { ReadCodesFrom(f, "CH Switzerland\nCH Swiss\n"); },
         TErrorKey::CodeGivenTwice,
         {"CH", "1"},
         "Code \"CH\" is given twice (first on line 1)",
         "countrycodes.txt",
         2},
        {"too few lines of limits",
         [](const TempFolder& f) {
             for (const std::string& code : ContinentCodes) {
                 for (const std::string kind : {"countries_", "regions_"}) {
                     std::string name = kind + code + ".txt";
                     for (char& c : name) {
                         c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                     }
                     f.Write(name, "A\n");
                 }
             }
             f.Write("limits.txt", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10\n");
             TAllContinentData continents;
             TLimits world{};
             ReadContinentData(continents, world, f.Str());
         },
         TErrorKey::MissingLimitLines,
         {"1", "8", "A1, A2, AU, EU, NA, SA"},
         "1 line of limits where 8 are needed: none for A1, A2, AU, EU, NA, SA and the world",
         "limits.txt",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        try {
            c.read(folder);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Key(), c.key);
            EXPECT_EQ(e.Arguments(), c.arguments);
            EXPECT_EQ(e.what(), c.text);
            EXPECT_EQ(e.FileName(), c.file.empty() ? "" : folder.File(c.file));
            EXPECT_EQ(e.Line(), c.line);
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Key(), c.key);
            EXPECT_EQ(e.Arguments(), c.arguments);
            EXPECT_EQ(e.what(), c.text);
            EXPECT_EQ(e.FileName(), folder.File(c.file));
        }
    }
}

// The key and arguments alone give the text back, which a window's own wording replaces.
TEST(DataErrors, EnglishTextOfKeyAndArgumentsIsTheMessage) {
    const struct {
        TErrorKey key;
        std::vector<std::string> arguments;
        const char* text;
    } cases[] = {
        {TErrorKey::FileTooLarge, {"256"}, "File is too large (over 256 MiB)"},
        {TErrorKey::MissingLimitLines,
         {"7", "8", ""},
         "7 lines of limits where 8 are needed: none for the world"},
        {TErrorKey::ArcNotGiven, {"-2"}, "Arc -2 is not given before this line"},
        {TErrorKey::OwnText, {"Something else"}, "Something else"},
        {TErrorKey::InvalidNumber, {}, "\"\" is an invalid number"},  // missing arguments: empty
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnglishText(c.key, c.arguments), c.text);
        EXPECT_EQ(EConvertError(c.key, c.arguments).what(), std::string(c.text));
    }
    const EConvertError located = EConvertError(TErrorKey::InvalidInteger, {"x"}).At("f.txt", 3);
    EXPECT_EQ(located.Key(), TErrorKey::InvalidInteger);
    EXPECT_EQ(located.Arguments(), std::vector<std::string>{"x"});
    EXPECT_EQ(located.FileName(), "f.txt");
    EXPECT_EQ(located.Line(), 3);
    const EInOutError own("File not found", "data/x.txt");
    EXPECT_EQ(own.Key(), TErrorKey::OwnText);
    EXPECT_STREQ(own.what(), "File not found");
}

}  // namespace
