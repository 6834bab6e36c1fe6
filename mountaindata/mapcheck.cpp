#include "mountaindata/mapcheck.h"

#include <set>

#include "mountaindata/datafiles.h"
#include "mountaindata/errors.h"
#include "mountaindata/mapgeometry.h"
#include "mountaindata/mapnames.h"

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

void CheckHoleMarks(const TWorldMap& map, const std::string& path,
                    std::vector<TDataProblem>& problems) {
    for (const TMapCountry& country : map) {
        const std::vector<bool> found = FindHoles(country);
        for (size_t r = 0; r < found.size() && r < country.Holes.size(); ++r) {
            if (found[r] == country.Holes[r]) {
                continue;
            }
            const std::string ring =
                "ring " + std::to_string(r + 1) + " of " + Quoted(country.Name);
            problems.push_back({path, country.Line,
                                found[r] ? ring + " is a hole but not marked as one"
                                         : ring + " is marked as a hole but is none"});
        }
    }
}

void CheckDetailedMap(const std::string& folder, const TMountains& mountains,
                      const std::vector<int>& mountainLines, std::vector<TDataProblem>& problems) {
    TWorldMap map;
    try {
        ReadWorldMap(map, folder, DetailedWorldMapFile);
    } catch (const EInOutError& e) {
        // Missing (a folder in its place reads so too): the map keeps its 1:50m borders.
        if (e.Key() != TErrorKey::FileNotFound) {
            problems.push_back({e.FileName(), 0, e.what()});
        }
        return;
    } catch (const EConvertError& e) {
        problems.push_back({e.FileName(), e.Line(), e.what()});
        return;
    }
    const std::string path = DataFilePath(folder, DetailedWorldMapFile);
    CheckHoleMarks(map, path, problems);
    std::set<std::string> onTheMap;
    for (const TMapCountry& country : map) {
        onTheMap.insert(country.Name);
    }
    std::set<std::string> told;
    for (size_t i = 0; i < mountains.size(); ++i) {
        for (const std::string& ours : mountains[i].Countries) {
            for (const std::string& name : MapCountryNames(ours)) {
                if (!name.empty() && !onTheMap.count(name) && told.insert(name).second) {
                    const int line = i < mountainLines.size() ? mountainLines[i] : 0;
                    problems.push_back({path, 0,
                                        Quoted(name) + " (mountains.txt line " +
                                            std::to_string(line) + ") is not on this map"});
                }
            }
        }
    }
}
