#include "mountaindata/continents.h"

#include <string_view>

#include "mountaindata/conversion.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/errors.h"
#include "mountaindata/textfile.h"
#include "mountaindata/utf8text.h"

const std::array<std::string, ContinentCount> ContinentCodes = {"AF", "A1", "A2", "AU",
                                                                "EU", "NA", "SA"};
const std::array<std::string, ContinentCount> ContinentNames = {
    "Africa", "Asia", "Asia", "Australia", "Europe", "North America", "South America"};

namespace {

std::vector<std::string> ListEntries(TLineReader& reader) {
    std::vector<std::string> entries;
    std::string scratch;
    std::string_view line;
    while (reader.Next(line)) {
        // Only a line without any character is skipped; a line of blanks is an empty entry.
        if (!line.empty()) {
            entries.emplace_back(TrimToValidUtf8(line, scratch));
        }
    }
    return entries;
}

// A later world line overwrites value by value what an earlier one wrote.
TLimits& LimitsOfLine(int n, TAllContinentData& continents, TLimits& worldLimits) {
    const int row = LimitRowOfLine(n);
    return row < 0 ? worldLimits : continents[row].Limits;
}

// Fills the limits from the numbers of a trimmed line. Numbers past the tenth have no place to
// go and are not even split off, so a stray eleventh value, well-formed or not, is ignored.
void ReadLimitsLine(std::string_view line, TLimits& limits) {
    size_t start = 0;
    for (size_t k = 0; k < limits.size() && start < line.size(); ++k) {
        size_t end = line.find(", ", start);
        const size_t next = end == std::string_view::npos ? line.size() : end + 2;
        if (end == std::string_view::npos) {
            end = line.size();
        }
        limits[k] = StrToInt(line.substr(start, end - start));
        start = next;
    }
}

// The lists without a line of limits, after the given number of lines (the world's is told
// by the message itself).
std::string ListsWithoutLimits(int lines) {
    std::string missing;
    for (int row = lines; row < ContinentCount; ++row) {
        missing += (missing.empty() ? "" : ", ") + ContinentCodes[row];
    }
    return missing;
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
                       const std::string& folder, const TBadLineSink& badLines) {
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
        // Both files are opened before either list is filled, so a missing region file leaves
        // the row without countries too.
        TLineReader countries(DataFilePath(folder, CountriesFile(continent.Code)));
        TLineReader regions(DataFilePath(folder, RegionsFile(continent.Code)));
        std::vector<std::string> countryEntries = ListEntries(countries);
        std::vector<std::string> regionEntries = ListEntries(regions);
        continent.Countries = std::move(countryEntries);
        continent.Regions = std::move(regionEntries);
    }

    TLineReader reader(DataFilePath(folder, LimitsFile));
    std::string scratch;
    std::string_view raw;
    int n = 0;
    while (reader.Next(raw)) {
        if (!IsCountedLimitLine(raw)) {
            continue;
        }
        ++n;
        try {
            ReadLimitsLine(TrimToValidUtf8(raw, scratch), LimitsOfLine(n, continents, worldLimits));
        } catch (const EConvertError& e) {
            TellBadLine(e, reader, badLines);
        }
    }
    if (n < LimitLineCount) {
        // A list without its line would quietly get limits of zero, and every one of its
        // mountains would be "more than 0".
        throw EInOutError(
            TErrorKey::MissingLimitLines, reader.Path(),
            {std::to_string(n), std::to_string(LimitLineCount), ListsWithoutLimits(n)});
    }
}
