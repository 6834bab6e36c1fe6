// The world map reader on any bytes as worldmap.txt. It may only fail with its own two errors,
// and every ring it reads must have at least three places on the globe, none following itself
// (the last not the first again), and no step of 180 degrees of longitude or more; each ring
// has its hole mark.
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_files.h"
#include "mountaindata/worldmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TWorldMap map;
    if (!fuzzfiles::ReadsFromBytes("worldmap.txt", data, size,
                                   [&](const std::string& folder) { ReadWorldMap(map, folder); })) {
        return 0;
    }
    for (const auto& country : map) {
        if (country.Holes.size() != country.Rings.size()) {
            std::abort();
        }
        for (const auto& ring : country.Rings) {
            if (ring.size() < 3) {
                std::abort();
            }
            for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const auto& p = ring[i];
                const auto& q = ring[j];
                if (!(std::fabs(p.Latitude) <= 90) || !(std::fabs(p.Longitude) <= 180) ||
                    (p.Latitude == q.Latitude && p.Longitude == q.Longitude) ||
                    !(std::fabs(p.Longitude - q.Longitude) < 180)) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
