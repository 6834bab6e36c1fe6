// Checks the shipped data files with the program's own readers. Every problem is reported with
// its file and line, so that a wrong entry is found without a search.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mountaindata/continents.h"
#include "mountaindata/mountains.h"
#include "mountaindata/textfile.h"
#include "mountaindata/utf8text.h"

namespace {

const std::string DataFolder = ALTIQUEST_DATA_DIR;
constexpr size_t MinimumListSize = 20;
constexpr size_t MinimumChoices = 12;
constexpr size_t FullSpreadSize = 30;

std::string ListFile(const std::string& kind, const std::string& code) {
    std::string name = kind + "_" + code + ".txt";
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return DataFolder + "/" + name;
}

// Where each mountain stands in mountains.txt, found the way the reader finds its fields.
std::map<std::string, int> MountainLines() {
    std::map<std::string, int> lines;
    const std::vector<std::string> text = ReadTextLines(DataFolder + "/mountains.txt");
    for (size_t i = 0; i < text.size(); ++i) {
        const std::u32string line = DecodeUtf8(text[i]);
        if (line.empty() || line[0] == U'#') {
            continue;
        }
        const std::string key =
            EncodeUtf8(Copy(line, 81, 2)) + ":" + EncodeUtf8(Trim(Copy(line, 1, 30)));
        lines.emplace(key, static_cast<int>(i + 1));
    }
    return lines;
}

class ShippedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ReadMountains(mountains, DataFolder);
        ReadContinentData(continents, worldLimits, DataFolder);
        lines = MountainLines();
    }

    static std::string Where(const TMountain& mountain) {
        const auto found = lines.find(mountain.Continent + ":" + mountain.Name);
        const int line = found == lines.end() ? 0 : found->second;
        return "mountains.txt:" + std::to_string(line) + " (" + mountain.Name + ")";
    }

    // The mountains of a list as the quiz takes them: "--" is the whole world, where a name
    // ending in "#" is left out because the Asia II list holds the same mountain.
    static std::vector<TMountain> List(const std::string& code) {
        std::vector<TMountain> list;
        for (const TMountain& mountain : mountains) {
            const bool marked = !mountain.Name.empty() && mountain.Name.back() == '#';
            if (code == "--" ? !marked : mountain.Continent == code) {
                list.push_back(mountain);
            }
        }
        return list;
    }

    static TMountains mountains;
    static TAllContinentData continents;
    static TLimits worldLimits;
    static std::map<std::string, int> lines;
};

TMountains ShippedData::mountains;
TAllContinentData ShippedData::continents;
TLimits ShippedData::worldLimits;
std::map<std::string, int> ShippedData::lines;

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

TEST_F(ShippedData, EveryMountainBelongsToAListAndUsesItsRegionsAndCountries) {
    for (const TMountain& mountain : mountains) {
        const int row = ContinentIndex(mountain.Continent);
        if (row < 0) {
            ADD_FAILURE() << Where(mountain) << ": list code \"" << mountain.Continent
                          << "\" is none of the seven";
            continue;
        }
        const TContinentData& list = continents[row];
        if (!mountain.Region.empty() && !Contains(list.Regions, mountain.Region)) {
            ADD_FAILURE() << Where(mountain) << ": region \"" << mountain.Region << "\" is not in "
                          << ListFile("regions", list.Code);
        }
        for (const std::string& country : mountain.Countries) {
            if (!Contains(list.Countries, country)) {
                ADD_FAILURE() << Where(mountain) << ": country \"" << country << "\" is not in "
                              << ListFile("countries", list.Code);
            }
        }
        if (mountain.Elevation <= 0 || mountain.ElevationFt <= mountain.Elevation) {
            ADD_FAILURE() << Where(mountain) << ": elevation " << mountain.Elevation << " m / "
                          << mountain.ElevationFt << " ft";
        }
    }
}

TEST_F(ShippedData, ListsAreLargeEnoughAndHoldEachMountainOnce) {
    for (const std::string code : {"AF", "A1", "A2", "AU", "EU", "NA", "SA", "--"}) {
        const std::vector<TMountain> list = List(code);
        if (list.size() < MinimumListSize) {
            ADD_FAILURE() << "list " << code << " holds " << list.size()
                          << " mountains, fewer than " << MinimumListSize;
        }
        std::set<std::string> names;
        for (const TMountain& mountain : list) {
            if (!names.insert(mountain.Name).second) {
                ADD_FAILURE() << Where(mountain) << ": stands twice in list " << code;
            }
        }
    }
}

TEST_F(ShippedData, MarkedAsiaIMountainsStandInAsiaIIAsWell) {
    const std::vector<TMountain> asia2 = List("A2");
    for (const TMountain& mountain : List("A1")) {
        if (mountain.Name.empty() || mountain.Name.back() != '#') {
            continue;
        }
        const std::string name = mountain.Name.substr(0, mountain.Name.size() - 1);
        const auto twin = std::find_if(asia2.begin(), asia2.end(),
                                       [&](const TMountain& other) { return other.Name == name; });
        if (twin == asia2.end()) {
            ADD_FAILURE() << Where(mountain) << ": marked, but Asia II has no \"" << name << "\"";
        } else if (twin->Elevation != mountain.Elevation || twin->Region != mountain.Region ||
                   twin->Countries != mountain.Countries) {
            ADD_FAILURE() << Where(mountain) << ": differs from its Asia II line " << Where(*twin);
        }
    }
}

TEST_F(ShippedData, ChoiceFilesHaveOneCleanEntryPerLine) {
    for (const std::string& code : ContinentCodes) {
        for (const std::string kind : {"countries", "regions"}) {
            const std::string file = ListFile(kind, code);
            const std::vector<std::string> text = ReadTextLines(file);
            std::set<std::string> seen;
            for (size_t i = 0; i < text.size(); ++i) {
                const std::string where = file + ":" + std::to_string(i + 1);
                if (Utf8Trim(text[i]).empty()) {
                    ADD_FAILURE() << where << ": empty line";
                } else if (Utf8Trim(text[i]) != text[i]) {
                    ADD_FAILURE() << where << ": blanks at an end of \"" << text[i] << "\"";
                } else if (!seen.insert(text[i]).second) {
                    ADD_FAILURE() << where << ": \"" << text[i] << "\" stands twice";
                }
            }
            if (seen.size() < MinimumChoices) {
                ADD_FAILURE() << file << ": " << seen.size() << " entries, fewer than "
                              << MinimumChoices;
            }
        }
    }
}

// The ten classes of a list: class 1 is (L0, L1], class k+1 is (Lk, Lk+1], class 10 above L9.
TEST_F(ShippedData, LimitsAscendAndSpreadEachListOverTheTenClasses) {
    for (int row = -1; row < ContinentCount; ++row) {
        const std::string code = row < 0 ? "--" : ContinentCodes[row];
        const TLimits& limits = row < 0 ? worldLimits : continents[row].Limits;
        const std::string where = "limits.txt:" + std::to_string(row < 0 ? 8 : row + 1);
        if (!std::is_sorted(limits.begin(), limits.end(), std::less_equal<>())) {
            ADD_FAILURE() << where << ": limits of list " << code << " do not ascend";
            continue;
        }
        const std::vector<TMountain> list = List(code);
        std::array<size_t, LimitCount> classes{};
        for (const TMountain& mountain : list) {
            if (mountain.Elevation <= limits[0]) {
                ADD_FAILURE() << Where(mountain) << ": at or below limit 0 (" << limits[0]
                              << ") of list " << code;
                continue;
            }
            const auto above =
                std::lower_bound(limits.begin() + 1, limits.end(), mountain.Elevation);
            ++classes[above - limits.begin() - 1];
        }
        for (int k = 0; k < LimitCount; ++k) {
            if (classes[k] == 0 && list.size() >= FullSpreadSize) {
                ADD_FAILURE() << where << ": class " << k + 1 << " of list " << code << " is empty";
            }
            if (classes[k] * 4 > list.size()) {
                ADD_FAILURE() << where << ": class " << k + 1 << " of list " << code << " holds "
                              << classes[k] << " of " << list.size() << " mountains";
            }
        }
    }
}

}  // namespace
