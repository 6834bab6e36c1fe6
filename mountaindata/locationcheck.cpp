#include "mountaindata/locationcheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "mountaindata/checkedfolder.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/errors.h"
#include "mountaindata/locations.h"
#include "mountaindata/mapcheck.h"
#include "mountaindata/mapgeometry.h"
#include "mountaindata/mapnames.h"
#include "mountaindata/mountains.h"
#include "mountaindata/textfile.h"
#include "mountaindata/worldmap.h"

namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

class TLocationChecker {
public:
    TLocationChecker(std::string folder, const TMountains& mountains, const std::vector<int>& lines,
                     std::vector<TDataProblem>& problems)
        : folder_(std::move(folder)), mountains_(mountains), lines_(lines), problems_(problems) {}

    void Run() {
        const TBadLineSink tell = [this](const EConvertError& e) {
            problems_.push_back({e.FileName(), e.Line(), e.what()});
        };
        const bool locationsRead = Read([&]() { ReadLocations(locations_, folder_, tell); });
        const bool mapRead = Read([this]() { ReadWorldMap(map_, folder_); });
        if (mapRead) {
            CheckHoleMarks(map_, DataFilePath(folder_, WorldMapFile), problems_);
        }
        if (locationsRead) {
            CheckNames();
            if (mapRead) {
                CheckCountries();
            }
        }
    }

private:
    template <typename TReader>
    bool Read(TReader read) {
        try {
            read();
            return true;
        } catch (const EConvertError& e) {
            problems_.push_back({e.FileName(), e.Line(), e.what()});
        } catch (const EInOutError& e) {
            problems_.push_back({e.FileName(), 0, e.what()});
        }
        return false;
    }

    void CheckNames() {
        for (const auto& location : locations_) {
            places_.emplace(location.Name, &location);
        }
        std::set<std::string> located;
        for (size_t i = 0; i < mountains_.size(); ++i) {
            const std::string name = WithoutTwinMark(mountains_[i].Name);
            if (name.empty()) {
                continue;  // told by the table checks
            }
            if (places_.count(name)) {
                located.insert(name);
            } else {
                Add(MountainsFile, lines_[i], Quoted(name) + " has no place in locations.txt");
            }
        }
        for (const auto& location : locations_) {
            if (!located.count(location.Name)) {
                Add(LocationsFile, location.Line,
                    Quoted(location.Name) + " is no mountain of mountains.txt");
            }
        }
    }

    void CheckCountries() {
        for (const auto& country : map_) {
            countries_.emplace(country.Name, &country);
        }
        // A mountain of two lists is checked once for each set of countries its lines name.
        std::set<std::pair<std::string, std::vector<std::string>>> checked;
        for (size_t i = 0; i < mountains_.size(); ++i) {
            const TMountain& mountain = mountains_[i];
            const auto place = places_.find(WithoutTwinMark(mountain.Name));
            if (place != places_.end() &&
                checked.emplace(place->first, mountain.Countries).second) {
                CheckCountries(*place->second, mountain.Countries, lines_[i]);
            }
        }
    }

    void CheckCountries(const TLocation& location, const std::vector<std::string>& names,
                        int mountainLine) {
        std::vector<const TMapCountry*> countries;
        for (const auto& name : names) {
            for (const auto& onTheMap : MapCountryNames(name)) {
                const auto country = countries_.find(onTheMap);
                if (country != countries_.end()) {
                    countries.push_back(country->second);
                }
            }
        }
        const std::string where = " (mountains.txt line " + std::to_string(mountainLine) + ")";
        if (countries.empty()) {
            if (!Joined(names).empty()) {
                Add(LocationsFile, location.Line,
                    "none of the countries of " + Quoted(location.Name) +
                        " is on the map: " + Joined(names) + where);
            }
            return;
        }
        double nearest = std::numeric_limits<double>::infinity();
        for (const TMapCountry* country : countries) {
            nearest = std::min(nearest, DistanceToCountryKm(*country, location.Summit));
            if (nearest <= BorderToleranceKm) {
                return;
            }
        }
        Add(LocationsFile, location.Line,
            "the summit of " + Quoted(location.Name) + " lies " +
                std::to_string(static_cast<long>(std::lround(nearest))) + " km outside " +
                Joined(names) + where);
    }

    void Add(const std::string& file, int line, const std::string& message) {
        problems_.push_back({DataFilePath(folder_, file), line, message});
    }

    std::string folder_;
    const TMountains& mountains_;
    const std::vector<int>& lines_;
    std::vector<TDataProblem>& problems_;
    TLocations locations_;
    TWorldMap map_;
    std::map<std::string, const TLocation*> places_;
    std::map<std::string, const TMapCountry*> countries_;
};

}  // namespace

void CheckLocations(const std::string& folder, const TMountains& mountains,
                    const std::vector<int>& mountainLines, std::vector<TDataProblem>& problems) {
    TLocationChecker(folder, mountains, mountainLines, problems).Run();
}

std::vector<TDataProblem> CheckLocations(const std::string& folder) {
    std::vector<TDataProblem> problems;
    TMountains mountains;
    std::vector<int> lines;
    try {
        ReadMountains(mountains, folder, &lines);
    } catch (const EInOutError& e) {
        return {{e.FileName(), 0, e.what()}};
    } catch (const EConvertError& e) {
        return {{e.FileName(), e.Line(), e.what()}};
    }
    CheckLocations(folder, mountains, lines, problems);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const TDataProblem& a, const TDataProblem& b) {
                         return std::tie(a.File, a.Line) < std::tie(b.File, b.Line);
                     });
    return problems;
}
