#include "mountaindata/countrycodecheck.h"

#include <map>
#include <optional>
#include <set>

#include "mountaindata/conversion.h"
#include "mountaindata/countrycodes.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/errors.h"
#include "mountaindata/utf8text.h"
#include "mountaindata/worldmap.h"

namespace {

// Where a country is first named: a data file and its line.
struct TFirstNamed {
    std::string File;
    int Line;
};

// Every country of mountains.txt and of the country files, in the order of the files, each with
// the first line that names it.
std::map<std::string, TFirstNamed> NamedCountries(const TCheckedFolder& data) {
    std::map<std::string, TFirstNamed> countries;
    for (const TEntry& entry : data.Entries()) {
        for (const std::string& country : entry.Mountain->Countries) {
            if (!country.empty()) {
                countries.emplace(country, TFirstNamed{MountainsFile, entry.Line});
            }
        }
    }
    std::string scratch;
    for (const std::string& code : ContinentCodes) {
        const std::string file = CountriesFile(code);
        const std::vector<std::string>& lines = data.Text.at(file);
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string country(TrimToValidUtf8(lines[i], scratch));
            if (!country.empty()) {
                countries.emplace(country, TFirstNamed{file, static_cast<int>(i + 1)});
            }
        }
    }
    return countries;
}

// The codes of the file read; false when it is missing or cannot be read at all.
bool ReadCodes(const TCheckedFolder& data, const std::string& file, TCountryCodes& codes,
               TDataProblems& problems) {
    try {
        return ReadCountryCodesIfAny(
            codes, data.Folder,
            [&](const EConvertError& error) {
                problems.push_back({error.FileName(), error.Line(), error.what()});
            },
            file);
    } catch (const EInOutError& error) {
        problems.push_back({error.FileName(), 0, error.what()});
    }
    return false;
}

// The countries of both world maps; nullopt when either cannot be read (its map check tells
// why), or the 1:10m map is missing, whose small lands the codes may name.
std::optional<std::set<std::string>> MapCountries(const std::string& folder) {
    std::set<std::string> names;
    for (const std::string& file : {WorldMapFile, DetailedWorldMapFile}) {
        TWorldMap map;
        try {
            ReadWorldMap(map, folder, file);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        for (const TMapCountry& country : map) {
            names.insert(country.Name);
        }
    }
    return names;
}

}  // namespace

void CheckCountryCodes(const TCheckedFolder& data, TDataProblems& problems) {
    TCountryCodes codes;
    if (!data.TablesRead || !ReadCodes(data, CountryCodesFile, codes, problems)) {
        return;
    }
    const std::map<std::string, TFirstNamed> countries = NamedCountries(data);
    std::map<std::string, const TCountryCode*> byName;
    for (const TCountryCode& code : codes) {
        byName.emplace(code.Name, &code);
        if (!countries.count(code.Name)) {
            data.Add(problems, CountryCodesFile, code.Line,
                     Quoted(ErrorText(code.Name)) +
                         " is no country of mountains.txt or of the country files");
        }
    }
    for (const auto& [country, named] : countries) {
        if (!byName.count(country)) {
            data.Add(problems, CountryCodesFile, 0,
                     Quoted(ErrorText(country)) + " (" + named.File + " line " +
                         std::to_string(named.Line) + ") has no code");
        }
    }
}

void CheckMapCountryCodes(const TCheckedFolder& data, TDataProblems& problems) {
    TCountryCodes codes;
    if (!ReadCodes(data, MapCountryCodesFile, codes, problems)) {
        return;
    }
    const std::optional<std::set<std::string>> countries = MapCountries(data.Folder);
    if (!countries) {
        return;
    }
    for (const TCountryCode& code : codes) {
        if (!countries->count(code.Name)) {
            data.Add(problems, MapCountryCodesFile, code.Line,
                     Quoted(ErrorText(code.Name)) + " is no country of " + WorldMapFile + " or " +
                         DetailedWorldMapFile);
        }
    }
}
