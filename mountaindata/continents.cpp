#include "mountaindata/continents.h"

#include "mountaindata/conversion.h"
#include "mountaindata/textfile.h"
#include "mountaindata/utf8text.h"

const std::array<std::string, ContinentCount> ContinentCodes = {"AF", "A1", "A2", "AU",
                                                                "EU", "NA", "SA"};
const std::array<std::string, ContinentCount> ContinentNames = {
    "Africa", "Asia", "Asia", "Australia", "Europe", "North America", "South America"};

namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::vector<std::string> ListEntries(const std::vector<std::string>& lines) {
    std::vector<std::string> entries;
    for (const std::string& line : lines) {
        // Only a line without any character is skipped; a line of blanks is an empty entry.
        if (!line.empty()) {
            entries.push_back(Utf8Trim(line));
        }
    }
    return entries;
}

// Line n (from 1, empty lines not counted) holds the limits of row n-1 for the seven rows;
// the eighth and every later line hold the world limits, a later line overwriting value by
// value what an earlier one wrote.
TLimits& LimitsOfLine(int n, TAllContinentData& continents, TLimits& worldLimits) {
    return n <= ContinentCount ? continents[n - 1].Limits : worldLimits;
}

}  // namespace

int ContinentIndex(const std::string& code) {
    for (int i = 0; i < ContinentCount; ++i) {
        if (ContinentCodes[i] == code) {
            return i;
        }
    }
    return -1;
}

void ReadContinentData(TAllContinentData& continents, TLimits& worldLimits,
                       const std::string& folder) {
    worldLimits.fill(0);
    for (TContinentData& continent : continents) {
        continent.Limits.fill(0);
    }
    for (int i = 0; i < ContinentCount; ++i) {
        TContinentData& continent = continents[i];
        continent.Code = ContinentCodes[i];
        continent.Name = ContinentNames[i];
        continent.Countries.clear();
        continent.Regions.clear();
        const std::string code = LowerAscii(ContinentCodes[i]);
        // Both files are read before either list is filled, so a missing region file leaves
        // the row without countries too.
        const std::vector<std::string> countryLines =
            ReadTextLines(DataFilePath(folder, "countries_" + code + ".txt"));
        const std::vector<std::string> regionLines =
            ReadTextLines(DataFilePath(folder, "regions_" + code + ".txt"));
        continent.Countries = ListEntries(countryLines);
        continent.Regions = ListEntries(regionLines);
    }

    const std::vector<std::string> lines = ReadTextLines(DataFilePath(folder, "limits.txt"));
    int n = 0;
    for (const std::string& bytes : lines) {
        const std::u32string line = Trim(DecodeUtf8(bytes));
        if (line.empty()) {
            continue;
        }
        ++n;
        TLimits& limits = LimitsOfLine(n, continents, worldLimits);
        const std::vector<std::u32string> pieces = SplitAtCommaBlank(line);
        // Numbers past the tenth have no place to go and are not even converted, so a stray
        // eleventh value, well-formed or not, is ignored.
        for (size_t k = 0; k < pieces.size() && k < limits.size(); ++k) {
            limits[k] = StrToInt(EncodeUtf8(pieces[k]));
        }
    }
}
