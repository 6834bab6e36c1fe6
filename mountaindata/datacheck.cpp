#include "mountaindata/datacheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "mountaindata/checkedfolder.h"
#include "mountaindata/countrycodecheck.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/locationcheck.h"
#include "mountaindata/mapcheck.h"
#include "mountaindata/tablecheck.h"
#include "mountaindata/textlint.h"

namespace {

// The summits against the mountain table and the world map; the 1:10m map against both.
void CheckPlaces(const TCheckedFolder& data, TDataProblems& problems) {
    if (data.TablesRead) {
        CheckLocations(data.Folder, data.Mountains, data.SourceLines, problems);
        CheckDetailedMap(data.Folder, data.Mountains, data.SourceLines, problems);
    }
}

// The codes of the data's countries and of the map's.
void CheckCodes(const TCheckedFolder& data, TDataProblems& problems) {
    CheckCountryCodes(data, problems);
    CheckMapCountryCodes(data, problems);
}

// The groups of checks in the order they run; each appends the problems it finds.
using TCheck = void (*)(const TCheckedFolder&, TDataProblems&);
constexpr TCheck Checks[] = {
    CheckEncoding,  CheckChoiceFiles, CheckLimitLines,                // the raw text of each file
    CheckMountains, CheckLists,       CheckMarkedLines, CheckLimits,  // between the tables
    CheckPlaces,    CheckCodes,
};

// In the order of the files as the README lists them, and by line within a file.
void SortProblems(const std::string& folder, TDataProblems& problems) {
    std::vector<std::string> names = DataFileNames();
    names.push_back(LocationsFile);
    names.push_back(WorldMapFile);
    names.push_back(DetailedWorldMapFile);
    names.push_back(CountryCodesFile);
    names.push_back(MapCountryCodesFile);
    std::map<std::string, size_t> order;
    for (const std::string& name : names) {
        order.emplace(DataFilePath(folder, name), order.size());
    }
    const auto rank = [&](const TDataProblem& problem) {
        const auto found = order.find(problem.File);
        return std::make_pair(found == order.end() ? order.size() : found->second, problem.Line);
    };
    std::stable_sort(
        problems.begin(), problems.end(),
        [&](const TDataProblem& a, const TDataProblem& b) { return rank(a) < rank(b); });
}

}  // namespace

std::string FormatProblem(const TDataProblem& problem) {
    std::string text = problem.File + ":";
    if (problem.Line > 0) {
        text += std::to_string(problem.Line) + ":";
    }
    return text + " " + problem.Message;
}

std::vector<TDataProblem> CheckDataFolder(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder.empty() ? "." : folder, error)) {
        return {{folder, 0, "no such folder"}};
    }
    TDataProblems problems;
    const TCheckedFolder data = ReadCheckedFolder(folder, problems);
    for (const TCheck check : Checks) {
        check(data, problems);
    }
    SortProblems(folder, problems);
    return problems;
}
