#include "mountaindata/mapcheck.h"

#include "mountaindata/mapgeometry.h"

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
