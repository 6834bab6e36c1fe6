#include "mountaindata/continents.h"

#include <string_view>

#include "mountaindata/conversion.h"
#include "mountaindata/errors.h"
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

// The line trimmed as Utf8Trim trims it, as a view into the line or, for a line with bytes
// that are no UTF-8, into scratch.
std::string_view TrimmedLine(std::string_view line, std::string& scratch) {
    if (IsValidUtf8(line)) {
        return TrimValidUtf8(line);
    }
    scratch.clear();
    AppendValidUtf8(scratch, line);
    return TrimValidUtf8(scratch);
}

std::vector<std::string> ListEntries(TLineReader& reader) {
    std::vector<std::string> entries;
    std::string scratch;
    std::string_view line;
    while (reader.Next(line)) {
        // Only a line without any character is skipped; a line of blanks is an empty entry.
        if (!line.empty()) {
            entries.emplace_back(TrimmedLine(line, scratch));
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

// "3 lines of limits where 8 are needed: none for AU, EU, NA, SA and the world".
std::string MissingLimitsText(int lines) {
    std::string missing;
    for (int row = lines; row < ContinentCount; ++row) {
        missing += (missing.empty() ? "" : ", ") + ContinentCodes[row];
    }
    missing += missing.empty() ? "the world" : " and the world";
    return std::to_string(lines) + (lines == 1 ? " line" : " lines") + " of limits where " +
           std::to_string(ContinentCount + 1) + " are needed: none for " + missing;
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
        // Both files are opened before either list is filled, so a missing region file leaves
        // the row without countries too.
        TLineReader countries(DataFilePath(folder, "countries_" + code + ".txt"));
        TLineReader regions(DataFilePath(folder, "regions_" + code + ".txt"));
        std::vector<std::string> countryEntries = ListEntries(countries);
        std::vector<std::string> regionEntries = ListEntries(regions);
        continent.Countries = std::move(countryEntries);
        continent.Regions = std::move(regionEntries);
    }

    TLineReader reader(DataFilePath(folder, "limits.txt"));
    std::string scratch;
    std::string_view raw;
    int n = 0;
    while (reader.Next(raw)) {
        const std::string_view line = TrimmedLine(raw, scratch);
        if (line.empty()) {
            continue;
        }
        ++n;
        TLimits& limits = LimitsOfLine(n, continents, worldLimits);
        // Numbers past the tenth have no place to go and are not even split off, so a stray
        // eleventh value, well-formed or not, is ignored.
        size_t start = 0;
        for (size_t k = 0; k < limits.size() && start < line.size(); ++k) {
            size_t end = line.find(", ", start);
            const size_t next = end == std::string_view::npos ? line.size() : end + 2;
            if (end == std::string_view::npos) {
                end = line.size();
            }
            try {
                limits[k] = StrToInt(line.substr(start, end - start));
            } catch (const EConvertError& e) {
                throw EConvertError(e.what(), reader.Path(), reader.LineNumber());
            }
            start = next;
        }
    }
    if (n < ContinentCount + 1) {
        // A list without its line would quietly get limits of zero, and every one of its
        // mountains would be "more than 0".
        throw EInOutError(MissingLimitsText(n), reader.Path());
    }
}
