// The data checker, the same one "altiquest --check-data" runs: first on the shipped data files,
// then on small folders broken one rule at a time, each problem expected at its file and line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "mountaindata/continents.h"
#include "mountaindata/datacheck.h"
#include "temp_folder.h"
#include "worldmap_fixture.h"

namespace {

// Joins the problems one to a line, for the failure messages, so that a wrong count shows what was
// found instead.
std::string Describe(const std::vector<TDataProblem>& problems) {
    std::string text;
    for (const TDataProblem& problem : problems) {
        text += FormatProblem(problem) + "\n";
    }
    return text;
}

// ALTIQUEST_DATA_DIR is a macro the build has to define as a string with the folder's path.
TEST(ShippedData, PassesTheDataCheck) {
    const std::vector<TDataProblem> problems = CheckDataFolder(ALTIQUEST_DATA_DIR);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST(FormatProblem, NamesFileAndLineLikeACompiler) {
    EXPECT_EQ(FormatProblem({"data/limits.txt", 3, "limits of list A2 do not ascend"}),
              "data/limits.txt:3: limits of list A2 do not ascend");
    EXPECT_EQ(FormatProblem({"data/regions_eu.txt", 0, "11 entries, fewer than 12"}),
              "data/regions_eu.txt: 11 entries, fewer than 12");
}

// --- A small folder that passes every rule, to be broken one rule at a time.

std::string Pad(const std::string& text, size_t width) {
    // The sizes are unsigned, so the comparison must come before the subtraction, which would wrap
    // for a longer text. Such a text is not cut: it pushes the later columns to the right and
    // breaks the fixed layout.
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

std::string RightAlign(const std::string& text, size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// A line of mountains.txt in its fixed columns; numbers right-aligned, a blank feet field
// converted from the metres.
std::string MountainLine(const std::string& name, const std::string& metres,
                         const std::string& region, const std::string& code,
                         const std::string& countries, const std::string& feet = "") {
    // Counted from 0, the name starts at 0, the metres at 30, the feet at 40, the region at 50,
    // the code at 80 and the countries at 90. PlaceEverySummit cuts the lines at these same
    // numbers, so both must change together.
    return Pad(name, 30) + RightAlign(metres, 4) + "      " + RightAlign(feet, 5) + "     " +
           Pad(region, 30) + code + "        " + countries;
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Each list has twenty mountains of 1000 to 2900 m, two in each class of the limits 950, 1150,
// ..., 2750, none on a limit; they use ranges 1-6 and countries 1-5 of twelve. A1 holds a marked
// twin of the Asia II mountain "Twin Peak", whose range and country both Asian lists offer. Line 1
// of mountains.txt is a comment, line 2 empty, line 3 a skipped name, so the records start at
// line 4.
class TDataFiles {
public:
    // Builds the whole folder in memory; nothing reaches the disk before WriteTo, so a test can
    // change lines in between. The order of the pushes fixes the line numbers that LineOf and the
    // two twin constants give.
    TDataFiles() {
        // The reference stays valid while the loops add more files, since a std::map does not move
        // its elements.
        auto& mountains = files_["mountains.txt"];
        mountains = {"# a small test list", "",
                     MountainLine("Doubtful Peak?", "1234", "", "EU", "")};
        // LineOf computes with ContinentIndex, so the mountains must be added in the order of
        // ContinentCodes, twenty to a list.
        for (const std::string& code : ContinentCodes) {
            for (int i = 0; i < 20; ++i) {
                mountains.push_back(MountainLine(Name(code, i), std::to_string(1000 + 100 * i),
                                                 Range(code, i % 6 + 1), code,
                                                 Country(code, i % 5 + 1)));
            }
            for (const std::string kind : {"countries", "regions"}) {
                auto& list = files_[Lower(kind + "_" + code + ".txt")];
                // Twelve is the least number of entries the checker accepts, so a case need only
                // take one away to break that rule.
                for (int k = 1; k <= 12; ++k) {
                    list.push_back(kind == std::string("countries") ? Country(code, k)
                                                                    : Range(code, k));
                }
            }
        }
        // Both Asian files need the entries, as the range and country of a mountain are looked up
        // in the files of its own list.
        for (const std::string code : {"a1", "a2"}) {
            files_["regions_" + code + ".txt"].push_back("Twin Range");
            files_["countries_" + code + ".txt"].push_back("Twin Land");
        }
        for (const std::string& code : ContinentCodes) {
            auto& regions = files_[Lower("regions_" + code + ".txt")];
            std::sort(regions.begin(), regions.end());  // "Range EU 1", "Range EU 10", ...
        }
        // The Asia II line goes first, on 144, and its marked twin on 145, as the constants below
        // state.
        mountains.push_back(TwinLine("A2", "Twin Peak"));
        mountains.push_back(TwinLine("A1", "Twin Peak#"));
        // One line for each of the seven lists and an eighth for the world.
        files_["limits.txt"] = std::vector<std::string>(8, Limits);
    }

    static constexpr const char* Limits =
        "950, 1150, 1350, 1550, 1750, 1950, 2150, 2350, 2550, 2750";
    static std::string Name(const std::string& code, int i) {
        return "Peak " + code + " " + std::to_string(i + 1);
    }
    static std::string Range(const std::string& code, int k) {
        return "Range " + code + " " + std::to_string(k);
    }
    static std::string Country(const std::string& code, int k) {
        return "Land " + code + " " + std::to_string(k);
    }
    // By default 2450 m, halfway between the limits 2350 and 2550; a case passes another elevation
    // to make the twins differ.
    static std::string TwinLine(const std::string& code, const std::string& name,
                                const std::string& metres = "2450") {
        return MountainLine(name, metres, "Twin Range", code, "Twin Land");
    }
    // The line of mountain i (from 0) of a list in mountains.txt.
    static int LineOf(const std::string& code, int i) { return 4 + 20 * ContinentIndex(code) + i; }
    // Three head lines and seven lists of twenty come before it: 3 + 140 + 1 = 144. A change to
    // the head or to the list size must be carried over here.
    static constexpr int Asia2TwinLine = 144;
    static constexpr int Asia1TwinLine = 145;

    // Asking for a file that is not there adds it without lines, and WriteTo would then write it
    // empty.
    std::vector<std::string>& operator[](const std::string& name) { return files_[name]; }
    // Appends a line to a file and gives its line number.
    int Append(const std::string& name, const std::string& line) {
        files_[name].push_back(line);
        // Lines count from 1, so the size after the push is the new line's number: the first line
        // appended to mountains.txt gets 146.
        return static_cast<int>(files_[name].size());
    }
    // The file is then not written at all, unlike one emptied of its lines. Without mountains.txt,
    // WriteTo makes no locations or map either.
    void Remove(const std::string& name) { files_.erase(name); }

    // Works on a copy, so the object keeps just what the test put in. The locations and the map
    // are made here and not in the constructor because they must fit mountains.txt as the case has
    // left it; otherwise an added mountain would bring further problems for its missing place.
    void WriteTo(const TempFolder& folder) const {
        auto files = files_;
        if (!files.count("locations.txt") && files.count("mountains.txt")) {
            PlaceEverySummit(files);
        }
        for (const auto& [name, lines] : files) {
            std::string bytes;
            for (const std::string& line : lines) {
                // Each line gets its end, the last one too, which LineCount relies on when it
                // reads the map back.
                bytes += line + "\n";
            }
            folder.Write(name, bytes);
        }
    }

private:
    // Every summit of mountains.txt as written at 0° N, 0° E, and every country it names a
    // square around that place, unless a case wrote the files itself.
    void PlaceEverySummit(std::map<std::string, std::vector<std::string>>& files) const {
        // Both lists keep the order of first appearance, and the place of a country in its list
        // becomes the number of its arc.
        std::vector<std::string> names;
        std::vector<std::string> lands;
        for (const std::string& line : files.at("mountains.txt")) {
            const std::string name = Trimmed(line.substr(0, std::min<size_t>(30, line.size())));
            // The order of the tests matters. An empty line must stop at the first, before line[0]
            // and name.back() are used, and a short comment at the second, since substr(30, 4)
            // throws on a line of fewer than 30 characters.
            if (name.empty() || line[0] == '#' || name.back() == '?' || name.back() == '*' ||
                !Numeric(line.substr(30, 4)) || !Numeric(line.substr(40, 5))) {
                continue;  // no mountain of the table: a bad line is reported and skipped
            }
            // "Twin Peak#" loses its mark and so equals the Asia II name, which leaves one place
            // for the two lines.
            AddOnce(names, name.back() == '#' ? name.substr(0, name.size() - 1) : name);
            // Without a further comma the end of the line serves as one, and the next start lies
            // past the end, which stops the loop. "Land NA 1, , Land NA 2" gives two countries, as
            // AddOnce drops the empty one between them.
            for (size_t at = 90; at < line.size();) {
                const size_t comma = std::min(line.find(',', at), line.size());
                AddOnce(lands, Trimmed(line.substr(at, comma - at)));
                at = comma + 1;
            }
        }
        auto& locations = files["locations.txt"];
        for (const std::string& name : names) {
            locations.push_back(name + "\t0.0\t0.0");
        }
        auto& map = files["worldmap.txt"];
        for (size_t n = 1; n <= lands.size(); ++n) {
            // Half the side of the square: country 1 reaches from -10 to 10, country 2 from -20 to
            // 20. The squares lie inside each other with no common edge, and each holds the place
            // of the summits.
            const int side = 10 * static_cast<int>(n);
            map.push_back(worldmapfixture::Arc(
                {{-side, -side}, {side, -side}, {side, side}, {-side, side}, {-side, -side}}));
            // WriteTo adds a line end itself; keeping this one would put an empty line after each
            // arc and shift the arcs off their line numbers.
            map.back().pop_back();  // the line end
        }
        // A second loop, since a country may use only arcs given on earlier lines. Arcs count from
        // 1, so country n, at index n - 1, is drawn by arc n.
        for (size_t n = 1; n <= lands.size(); ++n) {
            map.push_back("C\t" + lands[n - 1] + "\t" + std::to_string(n));
        }
    }
    // Takes off blanks only, no tabs. A text of blanks alone has no first character to find and
    // gives an empty string.
    static std::string Trimmed(const std::string& text) {
        const size_t first = text.find_first_not_of(' ');
        return first == std::string::npos
                   ? ""
                   : text.substr(first, text.find_last_not_of(' ') + 1 - first);
    }
    // An empty or blank field passes, since the feet may be left out; "2o00" or "6x" does not.
    static bool Numeric(const std::string& field) {
        return field.find_first_not_of(" 0123456789") == std::string::npos;
    }
    static void AddOnce(std::vector<std::string>& names, const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }

    // Lines by file name, kept without their line ends.
    std::map<std::string, std::vector<std::string>> files_;
};

// The fixture's countries with a code each, in the order of the lists and their files ("Land AF
// 1" is "AA", ...), after a head comment: the code of entry k (from 0) stands on line k + 2.
const std::string Codes = "countrycodes.txt";

// Counts like a number with two digits to the base 26: entry 27 is "BB", and the last one of the
// fixture, 84, is "DG". Codes such as "ZY" and "ZZ" are therefore free for the cases that add
// lines.
std::string CodeOf(size_t k) {
    return {static_cast<char>('A' + k / 26), static_cast<char>('A' + k % 26)};
}

std::vector<std::string> FixtureCountries() {
    std::vector<std::string> countries;
    for (const std::string& code : ContinentCodes) {
        for (int k = 1; k <= 12; ++k) {
            countries.push_back(TDataFiles::Country(code, k));
        }
    }
    // Listed once although two country files hold it, because a name may have only one code.
    countries.push_back("Twin Land");
    return countries;
}

// A case about codes calls this first: the file is optional, and without it no country is missed.
void WriteCodes(TDataFiles& f) {
    auto& lines = f[Codes];
    lines = {"# code name"};
    const std::vector<std::string> countries = FixtureCountries();
    for (size_t k = 0; k < countries.size(); ++k) {
        lines.push_back(CodeOf(k) + " " + countries[k]);
    }
}

// The line of a country's code, which is then left out.
int RemoveCode(TDataFiles& f, const std::string& country) {
    // The name starts after two letters and a blank, at index 3. Each line must have at least
    // three characters or substr throws, so call this before putting shorter lines in. The head
    // comment gives "ode name", which is no country.
    auto& lines = f[Codes];
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].substr(3) == country) {
            lines.erase(lines.begin() + static_cast<long>(i));
            return static_cast<int>(i + 1);
        }
    }
    // No such country: 0 is no line number, and the codes are unchanged.
    return 0;
}

struct TExpected {
    std::string File;
    int Line;
    std::string MessagePart;
};

struct TBrokenCase {
    // Also the source of the test's name, so two rules must differ in more than case and
    // punctuation.
    std::string Rule;
    // Breaks the folder and gives the problems to expect.
    std::function<std::vector<TExpected>(TDataFiles&)> Break;
};

const std::string Mountains = "mountains.txt";

// Each case gets a fresh folder that passes, breaks it and returns the full list of problems in
// the order the checker tells them. A side effect of the change must be listed too, or avoided:
// added mountains are mostly 2050 m high, between the limits 1950 and 2150, and use ranges and
// countries their list knows.
const std::vector<TBrokenCase> BrokenCases = {
    {"unknown list code, whose mountain still counts for the world list",
     [](TDataFiles& f) {
         // Name("EU", 3) is "Peak EU 4", which already stands in the Europe list. The unknown code
         // takes the line out of the lists but not out of the world, hence the second problem.
         const int line =
             f.Append(Mountains, MountainLine(TDataFiles::Name("EU", 3), "2050", "", "XX", ""));
         return std::vector<TExpected>{{Mountains, line, "list code \"XX\""},
                                       {Mountains, line,
                                        "stands twice in the world list (also line " +
                                            std::to_string(TDataFiles::LineOf("EU", 3)) + ")"}};
     }},
    {"list code in lower case",
     [](TDataFiles& f) {
         const int line = f.Append(Mountains, MountainLine("Low Peak", "2000", "", "eu", ""));
         return std::vector<TExpected>{{Mountains, line, "list code \"eu\""}};
     }},
    {"range missing from the list's region file",
     [](TDataFiles& f) {
         const int line = f.Append(
             Mountains, MountainLine("New Peak", "2050", "Nowhere Range", "EU", "Land EU 1"));
         return std::vector<TExpected>{
             {Mountains, line, "\"Nowhere Range\" is not in regions_eu.txt"}};
     }},
    {"range of another list",
     [](TDataFiles& f) {
         // The range exists in regions_af.txt, which must not help a mountain of list EU.
         const int line =
             f.Append(Mountains, MountainLine("New Peak", "2050", "Range AF 1", "EU", "Land EU 1"));
         return std::vector<TExpected>{
             {Mountains, line, "\"Range AF 1\" is not in regions_eu.txt"}};
     }},
    {"country missing from the list's country file",
     [](TDataFiles& f) {
         // The first country is in the file, so exactly one problem is expected, for the second.
         const int line =
             f.Append(Mountains, MountainLine("New Peak", "2050", "", "SA", "Land SA 1, Atlantis"));
         return std::vector<TExpected>{
             {Mountains, line, "\"Atlantis\" is not in countries_sa.txt"}};
     }},
    {"empty country between separators",
     [](TDataFiles& f) {
         const int line = f.Append(
             Mountains, MountainLine("New Peak", "2050", "", "NA", "Land NA 1, , Land NA 2"));
         return std::vector<TExpected>{{Mountains, line, "an empty country"}};
     }},
    {"feet not above metres",
     [](TDataFiles& f) {
         const int line =
             f.Append(Mountains, MountainLine("New Peak", "2050", "", "AU", "Land AU 1", "2049"));
         return std::vector<TExpected>{{Mountains, line, "2050 m / 2049 ft"}};
     }},
    {"no name",
     [](TDataFiles& f) {
         const int line = f.Append(Mountains, MountainLine("", "2050", "", "AU", "Land AU 1"));
         return std::vector<TExpected>{{Mountains, line, "no name"}};
     }},
    {"name twice in a list",
     [](TDataFiles& f) {
         // The name is repeated within one list, and that is told once, for the list and not again
         // for the world.
         const int line = f.Append(
             Mountains, MountainLine(TDataFiles::Name("EU", 3), "2050", "", "EU", "Land EU 1"));
         return std::vector<TExpected>{{Mountains, line,
                                        "stands twice in list EU (also line " +
                                            std::to_string(TDataFiles::LineOf("EU", 3)) + ")"}};
     }},
    {"name twice in the world list",
     [](TDataFiles& f) {
         // The same name in a different list is a duplicate for the world list alone.
         const int line = f.Append(
             Mountains, MountainLine(TDataFiles::Name("EU", 3), "2050", "", "AF", "Land AF 1"));
         return std::vector<TExpected>{{Mountains, line, "stands twice in the world list"}};
     }},
    {"marked Asia I line without its Asia II twin",
     [](TDataFiles& f) {
         const int line = f.Append(Mountains, TDataFiles::TwinLine("A1", "Lonely Peak#"));
         return std::vector<TExpected>{{Mountains, line, "Asia II has no \"Lonely Peak\""}};
     }},
    {"marked Asia I line that differs from its twin",
     [](TDataFiles& f) {
         // Replaces the line in place, one metre higher than its twin; the index is the line
         // number less one.
         f[Mountains][TDataFiles::Asia1TwinLine - 1] =
             TDataFiles::TwinLine("A1", "Twin Peak#", "2451");
         return std::vector<TExpected>{
             {Mountains, TDataFiles::Asia1TwinLine,
              "differs from its Asia II line " + std::to_string(TDataFiles::Asia2TwinLine)}};
     }},
    {"mark on a line of another list",
     [](TDataFiles& f) {
         const int line = f.Append(
             Mountains, MountainLine("Odd Peak#", "2450", "Range EU 1", "EU", "Land EU 1"));
         return std::vector<TExpected>{{Mountains, line, "only an Asia I name may end in \"#\""}};
     }},
    {"list of fewer than twenty mountains",
     [](TDataFiles& f) {
         auto& lines = f[Mountains];
         lines.erase(lines.begin() + TDataFiles::LineOf("AU", 19) - 1);
         return std::vector<TExpected>{{Mountains, 0, "list AU holds 19 mountains, fewer than 20"}};
     }},
    {"mountain at or below limit 0, of its list and of the world",
     [](TDataFiles& f) {
         // 950 m equals limit 0. It is told twice, because the list and the world each have their
         // own line of limits, with the same values in the fixture.
         const int line = f.Append(Mountains, MountainLine("Hill", "950", "", "EU", "Land EU 1"));
         return std::vector<TExpected>{{Mountains, line, "limit 0 (950) of list EU"},
                                       {Mountains, line, "limit 0 (950) of the world list"}};
     }},
    {"bad number in mountains.txt, after skipped lines",
     [](TDataFiles& f) {
         // The two skipped lines take numbers 146 and 147, so the bad one must be reported on 148.
         f.Append(Mountains, "");
         f.Append(Mountains, "# a comment");
         const int line =
             f.Append(Mountains, MountainLine("Bad Peak", "2o00", "", "EU", "Land EU 1"));
         return std::vector<TExpected>{{Mountains, line, "\"2o00\" is an invalid integer"}};
     }},
    {"bad number in limits.txt",
     [](TDataFiles& f) {
         // Two capital letters O stand in for the zeros. The entry still counts as one of ten, so
         // no second problem about their number follows.
         f["limits.txt"][2] = "950, 1150, 1350, 15OO, 1750, 1950, 2150, 2350, 2550, 2750";
         return std::vector<TExpected>{{"limits.txt", 3, "\"15OO\" is an invalid integer"}};
     }},
    {"bad numbers in two files, each told while the rest is still checked",
     [](TDataFiles& f) {
         // Checks that a bad line costs only itself: the mountain after the two bad ones is still
         // looked up, and so are the other files.
         const int bad1 =
             f.Append(Mountains, MountainLine("Bad Peak", "2o00", "", "EU", "Land EU 1"));
         const int bad2 =
             f.Append(Mountains, MountainLine("Bad Peak 2", "2000", "", "EU", "Land EU 1", "6x"));
         const int after = f.Append(
             Mountains, MountainLine("New Peak", "2050", "Nowhere Range", "EU", "Land EU 1"));
         f["countries_a1.txt"][0] += " ";
         // This gives two problems on one line, the unreadable "x" and the count, in which "x" is
         // included: 2 instead of ten.
         f["limits.txt"][1] = "950, x";
         f["limits.txt"][4] = "950, 1150, 1350, 1550, 1750, 1950, 2350, 2150, 2550, 2750";
         return std::vector<TExpected>{
             {Mountains, bad1, "\"2o00\" is an invalid integer"},
             {Mountains, bad2, "6x\" is an invalid integer"},
             {Mountains, after, "\"Nowhere Range\" is not in regions_eu.txt"},
             {"countries_a1.txt", 1, "blanks at an end"},
             {"limits.txt", 2, "\"x\" is an invalid integer"},
             {"limits.txt", 2, "2 limits of list A1, ten needed"},
             {"limits.txt", 5, "limits of list EU do not ascend"}};
     }},
    {"missing file",
     [](TDataFiles& f) {
         // The countries of the South American mountains can no longer be looked up, but that must
         // not add a problem for each of them.
         f.Remove("countries_sa.txt");
         return std::vector<TExpected>{{"countries_sa.txt", 0, "File not found"}};
     }},
    {"empty line in a region file",
     [](TDataFiles& f) {
         auto& lines = f["regions_af.txt"];
         lines.insert(lines.begin() + 4, "");
         return std::vector<TExpected>{{"regions_af.txt", 5, "empty line"}};
     }},
    {"blanks at an end of a country",
     [](TDataFiles& f) {
         // Mountains of this list use "Land A2 3". The blank is told once, at the entry, and they
         // are not reported as naming an unknown country.
         f["countries_a2.txt"][2] += " ";
         return std::vector<TExpected>{
             {"countries_a2.txt", 3, "blanks at an end of \"Land A2 3 \""}};
     }},
    {"entry twice in a country file",
     [](TDataFiles& f) {
         const int line = f.Append("countries_eu.txt", "Land EU 2");
         return std::vector<TExpected>{
             {"countries_eu.txt", line, "\"Land EU 2\" stands twice (also line 2)"}};
     }},
    {"too few choices",
     [](TDataFiles& f) {
         // The last entry after sorting is "Range NA 9". The mountains use ranges 1 to 6, so none
         // loses its range.
         f["regions_na.txt"].pop_back();
         return std::vector<TExpected>{{"regions_na.txt", 0, "11 entries, fewer than 12"}};
     }},
    {"byte-order mark",
     [](TDataFiles& f) {
         // The first entry is "Land AF 1", which mountains name; the mark must not make it unknown
         // to them.
         f["countries_af.txt"][0] = "\xEF\xBB\xBF" + f["countries_af.txt"][0];
         return std::vector<TExpected>{{"countries_af.txt", 1, "byte-order mark"}};
     }},
    {"invalid UTF-8",
     [](TDataFiles& f) {
         // Index 11 is "Range EU 9", which no mountain uses, so the bad byte is the one thing
         // told.
         f["regions_eu.txt"][11] += "\xFF";
         return std::vector<TExpected>{{"regions_eu.txt", 12, "not valid UTF-8"}};
     }},
    {"region file out of alphabetical order, told at its first misplaced entry",
     [](TDataFiles& f) {
         auto& lines = f["regions_sa.txt"];
         std::swap(lines[3], lines[6]);
         std::swap(lines[8], lines[9]);
         return std::vector<TExpected>{
             {"regions_sa.txt", 5,
              "\"" + lines[4] + "\" is out of alphabetical order (after \"" + lines[3] + "\")"}};
     }},
    {"limits that do not ascend",
     [](TDataFiles& f) {
         f["limits.txt"][1] = "950, 1150, 1350, 1550, 1750, 1950, 2350, 2150, 2550, 2750";
         return std::vector<TExpected>{{"limits.txt", 2, "limits of list A1 do not ascend"}};
     }},
    {"line of fewer than ten limits, after an empty line",
     [](TDataFiles& f) {
         auto& lines = f["limits.txt"];
         lines.insert(lines.begin(), "");
         lines[4] = "950, 1150, 1350, 1550, 1750, 1950, 2150, 2350, 2550";
         return std::vector<TExpected>{{"limits.txt", 5, "9 limits of list AU, ten needed"}};
     }},
    {"class holding more than a quarter of a list",
     [](TDataFiles& f) {
         // Between 950 and 1550 lie 1000 to 1500, six mountains, and a quarter of twenty is five.
         // The classes in the message count from 1.
         f["limits.txt"][0] = "950, 1550, 1650, 1750, 1950, 2150, 2350, 2550, 2650, 2750";
         return std::vector<TExpected>{{"limits.txt", 1, "class 1 of list AF holds 6 of 20"}};
     }},
    {"empty class in a list of thirty or more",
     [](TDataFiles& f) {
         // No elevation lies between 1150 and 1160, as the mountains stand at multiples of 100 and
         // the twin at 2450. The other classes hold at most about a fifth of the world list, so
         // the rule of a quarter stays kept.
         f["limits.txt"][7] = "950, 1150, 1160, 1350, 1550, 1750, 1950, 2150, 2350, 2550";
         return std::vector<TExpected>{{"limits.txt", 8, "class 2 of the world list is empty"}};
     }},
    {"line of limits past the eighth",
     [](TDataFiles& f) {
         const int line = f.Append("limits.txt", TDataFiles::Limits);
         return std::vector<TExpected>{{"limits.txt", line, "past the eighth"}};
     }},
    {"no line of limits for the world",
     [](TDataFiles& f) {
         // Leaves seven lines, one for each list, so what is missing has no line number.
         f["limits.txt"].pop_back();
         return std::vector<TExpected>{{"limits.txt", 0, "no line of limits for the world list"}};
     }},
    {"country without a code, named first by a mountain",
     [](TDataFiles& f) {
         WriteCodes(f);
         // The mountains use this country, and the message points to the first of them, the first
         // line of list EU.
         RemoveCode(f, "Land EU 1");
         return std::vector<TExpected>{{Codes, 0,
                                        "\"Land EU 1\" (mountains.txt line " +
                                            std::to_string(TDataFiles::LineOf("EU", 0)) +
                                            ") has no code"}};
     }},
    {"country of a list only, without a code, and a country of no file with one",
     [](TDataFiles& f) {
         WriteCodes(f);
         // Mountains use countries 1 to 5 of a list, so number 12 is known from countries_sa.txt
         // alone and is reported with its line there.
         RemoveCode(f, "Land SA 12");
         f[Codes].push_back("ZY Atlantis");
         const int line = static_cast<int>(f[Codes].size());
         return std::vector<TExpected>{
             {Codes, 0, "\"Land SA 12\" (countries_sa.txt line 12) has no code"},
             {Codes, line, "\"Atlantis\" is no country of mountains.txt or of the country files"}};
     }},
    {"codes that are no two capital letters, each line skipped and told",
     [](TDataFiles& f) {
         WriteCodes(f);
         auto& lines = f[Codes];
         // Index 0 is the comment, so 1 to 5 are "Land AF 1" to "Land AF 5", all used by
         // mountains. Each spoilt line also leaves its country without a code, which makes ten
         // problems, those at no line first.
         lines[1] = "Aa " + lines[1].substr(3);
         lines[2] = "ABC " + lines[2].substr(3);
         lines[3] = "\u00C4B " + lines[3].substr(3);
         // Without its code the line starts with the name, so "Land" is read as the code.
         lines[4] = lines[4].substr(3);
         lines[5] = "AE";
         return std::vector<TExpected>{
             {Codes, 0, "\"Land AF 1\" (mountains.txt line"},
             {Codes, 0, "\"Land AF 2\" (mountains.txt line"},
             {Codes, 0, "\"Land AF 3\" (mountains.txt line"},
             {Codes, 0, "\"Land AF 4\" (mountains.txt line"},
             {Codes, 0, "\"Land AF 5\" (mountains.txt line"},
             {Codes, 2, "\"Aa\" is no country code (two capital letters A-Z)"},
             {Codes, 3, "\"ABC\" is no country code"},
             {Codes, 4, "\"\u00C4B\" is no country code"},
             {Codes, 5, "\"Land\" is no country code"},
             {Codes, 6, "A line needs a country code and a name, separated by a blank"}};
     }},
    {"code and name given twice",
     [](TDataFiles& f) {
         WriteCodes(f);
         const int code = f.Append(Codes, "AB Second Land");
         const int name = f.Append(Codes, "ZZ Land AF 3");
         return std::vector<TExpected>{
             {Codes, code, "Code \"AB\" is given twice (first on line 3)"},
             {Codes, name, "\"Land AF 3\" is given twice (first on line 4)"}};
     }},
};

// GoogleTest finds this by the argument's type and prints the rule; otherwise it would dump the
// bytes of the struct.
void PrintTo(const TBrokenCase& brokenCase, std::ostream* out) {
    *out << brokenCase.Rule;
}

// Adds nothing of its own; TEST_P needs a class that carries the parameter.
class BrokenFolder : public ::testing::TestWithParam<TBrokenCase> {};

// The ground for the cases below: as the unbroken folder has no problem, whatever they find comes
// from their own change.
TEST(CleanFolder, HasNoProblems) {
    TempFolder folder;
    TDataFiles().WriteTo(folder);
    const std::vector<TDataProblem> problems = CheckDataFolder(folder.Str());
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_P(BrokenFolder, TellsEachProblemAtItsFileAndLine) {
    TempFolder folder;
    TDataFiles files;
    // Break has to run before WriteTo, which derives the locations and the map from the changed
    // mountains.
    const std::vector<TExpected> expected = GetParam().Break(files);
    files.WriteTo(folder);

    const std::vector<TDataProblem> problems = CheckDataFolder(folder.Str());
    // Fatal, as the loop indexes both lists. An equal count also shows that the change caused no
    // problem beyond those listed.
    ASSERT_EQ(problems.size(), expected.size()) << Describe(problems);
    for (size_t i = 0; i < expected.size(); ++i) {
        // The checker reports the path with its folder, while the case names the bare file.
        EXPECT_EQ(problems[i].File, folder.File(expected[i].File)) << Describe(problems);
        EXPECT_EQ(problems[i].Line, expected[i].Line) << Describe(problems);
        EXPECT_NE(problems[i].Message.find(expected[i].MessagePart), std::string::npos)
            << "expected \"" << expected[i].MessagePart << "\" in:\n"
            << Describe(problems);
    }
}

INSTANTIATE_TEST_SUITE_P(OneRuleBroken, BrokenFolder, ::testing::ValuesIn(BrokenCases),
                         [](const ::testing::TestParamInfo<TBrokenCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // rule is rewritten: "name twice in a list" becomes
                             // "Name_Twice_In_A_List".
                             std::string name;
                             for (const char c : info.param.Rule) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += name.empty() || name.back() == '_'
                                                 ? static_cast<char>(std::toupper(c))
                                                 : c;
                                 } else if (!name.empty() && name.back() != '_') {
                                     // One underscore for a whole run of other characters, and
                                     // none at the start: ", " gives a single one.
                                     name += '_';
                                 }
                             }
                             // Punctuation at the end of a rule would leave an underscore behind.
                             while (!name.empty() && name.back() == '_') {
                                 name.pop_back();
                             }
                             return name;
                         });

// The interval texts show each limit as a bound, in feet the limit times 3.28084 rounded: an
// elevation on a limit, or in feet within half a foot of it, reads as outside its interval.
// Limit 1 of the fixture is 1150 m, which is 3772.966 ft.
TEST(ElevationOnALimit, IsToldForItsListAndTheWorld) {
    // Around 3772.966 ft, 3773 is 0.034 away and told, while 3772 and 3774 are about one foot away
    // and pass. In the second case the feet are far off, but the metres alone are enough.
    const struct {
        const char* metres;
        const char* feet;
        const char* problem;  // empty: none
    } cases[] = {
        {"1150", "", "1150 m lies on limit 1 (1150 m) of list EU, limits.txt line 5"},
        {"1150", "3800", "1150 m lies on limit 1"},
        {"1149", "3773", "3773 ft lies within half a foot of limit 1 (1150 m) of list EU"},
        {"1151", "3773", "3773 ft lies within half a foot of limit 1"},
        {"1149", "3772", ""},
        {"1151", "3774", ""},
        {"2750", "", "2750 m lies on limit 9"},
        {"951", "3118", ""},  // limit 0, 950 m, is 3116.798 ft
        {"951", "3117", "3117 ft lies within half a foot of limit 0"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        TDataFiles files;
        const int line = files.Append(
            Mountains, MountainLine("Edge Peak", c.metres, "", "EU", "Land EU 1", c.feet));
        files.WriteTo(folder);
        const std::vector<TDataProblem> problems = CheckDataFolder(folder.Str());
        const std::string what = std::string(c.metres) + " m / " + c.feet + " ft:\n";
        // An empty text expects a passing folder, so there are no messages to look at.
        if (*c.problem == 0) {
            EXPECT_TRUE(problems.empty()) << what << Describe(problems);
            continue;
        }
        // Two problems, for the mountain's own list first and then for the world, since both lines
        // of limits hold the same values.
        ASSERT_EQ(problems.size(), 2u) << what << Describe(problems);
        EXPECT_EQ(problems[0].Line, line);
        EXPECT_NE(problems[0].Message.find(c.problem), std::string::npos)
            << what << Describe(problems);
        EXPECT_NE(problems[1].Message.find("the world list, limits.txt line 8"), std::string::npos)
            << what << Describe(problems);
    }
}

// Binary, so that the bytes come back unchanged. A file that cannot be opened gives an empty
// string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts line ends, so the result is the number of lines only for a text that ends with one.
int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The fixture's map: a square of side 20n around 0° N, 0° E for each of its countries, arc n
// the square of "Land n"; the lines of each case follow the map.
struct TMapCase {
    const char* what;
    std::string file;   // the map file the lines go to; the 1:10m one starts as a copy
    std::string lines;  // appended
    // Runs before the lines are appended, so the expected line number already allows for what it
    // removes.
    std::function<std::string(const std::string&)> change;  // of the map's text, or null
    std::string message;  // expected at the first appended line; empty: no problem
    bool atLine = true;   // false: a problem of the file, at no line
};

TEST(MapFiles, HoleMarksAndTheDetailedMapAreChecked) {
    const std::string world = "worldmap.txt";
    const std::string detailed = "worldmap-10m.txt";
    // Square 1 lies inside square 2. "Holy", with arc 2 and then arc 1, therefore has a hole as
    // its second ring, which needs the "h" mark; "False hole" has a single ring, which can be
    // none.
    const std::vector<TMapCase> cases = {
        {"a hole not marked", world, "C\tHoly\t2\t1\n", nullptr,
         "ring 2 of \"Holy\" is a hole but not marked as one"},
        {"a mark on no hole", world, "C\tFalse hole\th 3\n", nullptr,
         "ring 1 of \"False hole\" is marked as a hole but is none"},
        {"holes marked as they are", world, "C\tHoly\t2\th 1\n", nullptr, ""},
        {"the same map at 1:10m", detailed, "", nullptr, ""},
        {"a hole not marked at 1:10m", detailed, "C\tHoly\t2\t1\n", nullptr,
         "ring 2 of \"Holy\" is a hole but not marked as one"},
        {"a bad line at 1:10m", detailed, "C\tBroken\t999\n", nullptr,
         "Arc 999 is not given before this line"},
        {"a country of the mountains missing at 1:10m", detailed, "",
         [](const std::string& text) {
             // The tab after the name keeps a longer name with the same start from matching.
             const size_t at = text.find("C\tLand EU 3\t");
             // Cuts from the start of the country's line through its line end, so no empty line is
             // left.
             return text.substr(0, at) + text.substr(text.find('\n', at) + 1);
         },
         "\"Land EU 3\" (mountains.txt line " + std::to_string(TDataFiles::LineOf("EU", 2)) +
             ") is not on this map",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        TDataFiles().WriteTo(folder);
        // The map is read back from the disk, because WriteTo makes it in its own copy and the
        // TDataFiles never holds it.
        std::string text = ReadBytes(folder.File(world));
        if (c.change) {
            text = c.change(text);
        }
        // Taken after the change and before the append: the first appended line is the one after
        // the last line of the map.
        const int line = LineCount(text) + 1;
        // For worldmap.txt this replaces the file; for the 1:10m map it adds a second one and
        // leaves the first unchanged.
        folder.Write(c.file, text + c.lines);
        const std::vector<TDataProblem> problems = CheckDataFolder(folder.Str());
        if (c.message.empty()) {
            EXPECT_TRUE(problems.empty()) << Describe(problems);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << Describe(problems);
        EXPECT_EQ(problems[0].File, folder.File(c.file));
        EXPECT_EQ(problems[0].Line, c.atLine ? line : 0);
        EXPECT_EQ(problems[0].Message, c.message);
    }
}

// The 1:10m map is optional: a folder in its place is no file, as for the other files; one
// that cannot be read otherwise is a problem.
TEST(MapFiles, DetailedMapMayBeLeftOut) {
    TempFolder folder;
    TDataFiles().WriteTo(folder);
    std::filesystem::create_directory(folder.Path() / "worldmap-10m.txt");
    EXPECT_TRUE(CheckDataFolder(folder.Str()).empty());
    // mkfifo fails if the name is taken, so the folder must go first.
    std::filesystem::remove(folder.Path() / "worldmap-10m.txt");
    // A FIFO is there but is no regular file. The checker has to notice that without a plain open,
    // which would wait for a writer.
    ASSERT_EQ(mkfifo(folder.File("worldmap-10m.txt").c_str(), 0600), 0);
    const std::vector<TDataProblem> problems = CheckDataFolder(folder.Str());
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].File, folder.File("worldmap-10m.txt"));
    EXPECT_EQ(problems[0].Message, "Not a regular file");
}

// Every country coded, after comments and empty lines and with a tab or blanks between code and
// name, passes; the file is optional like the 1:10m map.
TEST(CountryCodes, AreOptionalAndCheckedWhenGiven) {
    const std::vector<std::pair<const char*, std::function<void(const TempFolder&)>>> cases = {
        {"every country coded",
         [](const TempFolder& folder) {
             TDataFiles files;
             WriteCodes(files);
             auto& lines = files[Codes];
             // After the insertion index 1 is still "Land AF 1", which gets a tab, and index 3 is
             // "Land AF 2", which gets three blanks and one more at its end.
             lines.insert(lines.begin() + 2, "");
             lines[1] = lines[1].substr(0, 2) + "\t" + lines[1].substr(3);
             lines[3] = lines[3].substr(0, 2) + "   " + lines[3].substr(3) + " ";
             files.WriteTo(folder);
         }},
        {"no codes", [](const TempFolder& folder) { TDataFiles().WriteTo(folder); }},
        {"a folder in the codes' place",
         [](const TempFolder& folder) {
             TDataFiles().WriteTo(folder);
             std::filesystem::create_directory(folder.Path() / Codes);
         }},
    };
    for (const auto& [what, write] : cases) {
        SCOPED_TRACE(what);
        TempFolder folder;
        write(folder);
        const std::vector<TDataProblem> problems = CheckDataFolder(folder.Str());
        EXPECT_TRUE(problems.empty()) << Describe(problems);
    }
    // Unlike a folder in its place, a FIFO is an error, and it gives one problem instead of one
    // for each country without a code.
    TempFolder folder;
    TDataFiles().WriteTo(folder);
    ASSERT_EQ(mkfifo(folder.File(Codes).c_str(), 0600), 0);
    const std::vector<TDataProblem> problems = CheckDataFolder(folder.Str());
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].File, folder.File(Codes));
    EXPECT_EQ(problems[0].Message, "Not a regular file");
}

// The map's codes name the countries of either world map; a name of neither (a typo) is told at
// its line, as are the reader's bad lines; without the 1:10m map, whose small lands the codes
// may name, the names go unchecked. Each case writes the code lines after a head comment.
TEST(MapCountryCodes, NameCountriesOfTheMapsAndAreCheckedAtTheirLines) {
    const std::string codes = "mapcountrycodes.txt";
    const struct {
        const char* what;
        std::vector<std::string> lines;
        bool detailedMap;
        std::vector<std::pair<int, std::string>> problems;  // line, message
    } cases[] = {
        {"names of either map", {"AA Land EU 1", "", "AB\tIslet"}, true, {}},
        {"a name of no map",
         {"AA Land EU 1", "AB Land EU 13", "AC Islet"},
         true,
         {{3, "\"Land EU 13\" is no country of worldmap.txt or worldmap-10m.txt"}}},
        {"a code given twice and a code that is none",
         {"AA Land EU 1", "AA Land EU 2", "aa Land EU 3"},
         true,
         {{3, "Code \"AA\" is given twice (first on line 2)"}, {4, "\"aa\" is no country code"}}},
        {"names unchecked without the 1:10m map", {"AA Islet", "AB Land EU 13"}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        TDataFiles().WriteTo(folder);
        if (c.detailedMap) {
            // "Islet" is drawn with arc 1 and added to the 1:10m map alone. "Land EU 13" is on
            // neither map, as the fixture's countries end at 12.
            folder.Write("worldmap-10m.txt",
                         ReadBytes(folder.File("worldmap.txt")) + "C\tIslet\t1\n");
        }
        std::string text = "# code name\n";
        for (const std::string& line : c.lines) {
            text += line + "\n";
        }
        folder.Write(codes, text);
        const std::vector<TDataProblem> problems = CheckDataFolder(folder.Str());
        // Fatal before the loop, which uses the same index for both lists.
        ASSERT_EQ(problems.size(), c.problems.size()) << Describe(problems);
        for (size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].File, folder.File(codes));
            EXPECT_EQ(problems[i].Line, c.problems[i].first);
            EXPECT_NE(problems[i].Message.find(c.problems[i].second), std::string::npos)
                << Describe(problems);
        }
    }
}

TEST(MissingFolder, IsOneProblem) {
    TempFolder folder;
    // The name is only put together here; nothing creates the folder.
    const std::string missing = folder.File("no_such_folder");
    const std::vector<TDataProblem> problems = CheckDataFolder(missing);
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems[0].File, missing);
    EXPECT_EQ(problems[0].Message, "no such folder");
}

// The order expected is mountains, list files, limits, not that of the alphabet. Without
// mountains.txt WriteTo also leaves out the locations and the map, yet exactly three problems must
// be told.
TEST(MissingFiles, AreAllTold) {
    TempFolder folder;
    TDataFiles files;
    files.Remove("mountains.txt");
    files.Remove("regions_a1.txt");
    files.Remove("limits.txt");
    files.WriteTo(folder);
    const std::vector<TDataProblem> problems = CheckDataFolder(folder.Str());
    ASSERT_EQ(problems.size(), 3u) << Describe(problems);
    EXPECT_EQ(problems[0].File, folder.File("mountains.txt"));
    EXPECT_EQ(problems[1].File, folder.File("regions_a1.txt"));
    EXPECT_EQ(problems[2].File, folder.File("limits.txt"));
}

}  // namespace
