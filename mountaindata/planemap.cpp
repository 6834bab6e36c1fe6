#include "mountaindata/planemap.h"

#include <algorithm>

#include "mountaindata/mapgeometry.h"

TPlaneMap::TPlaneMap(const TWorldMap& map, const TMapProjection& projection)
    : projection_(projection) {
    std::vector<std::vector<bool>> holes;
    std::vector<size_t> withHoles;
    std::vector<size_t> without;
    for (size_t c = 0; c < map.size(); ++c) {
        holes.push_back(HolesOf(map[c]));
        const bool any =
            std::find(holes.back().begin(), holes.back().end(), true) != holes.back().end();
        (any ? withHoles : without).push_back(c);
    }
    withHoles.insert(withHoles.end(), without.begin(), without.end());
    for (const size_t c : withHoles) {
        for (const bool hole : {false, true}) {
            for (size_t r = 0; r < map[c].Rings.size(); ++r) {
                if (holes[c][r] != hole || map[c].Rings[r].empty()) {
                    continue;
                }
                TPlaneRing ring;
                ring.Points = projection.PlaneRing(map[c].Rings[r]);
                ring.Hole = hole;
                ring.Low = ring.High = ring.Points.front();
                for (const TUnitPlanePoint& point : ring.Points) {
                    ring.Low = {std::min(ring.Low.X, point.X), std::min(ring.Low.Y, point.Y)};
                    ring.High = {std::max(ring.High.X, point.X), std::max(ring.High.Y, point.Y)};
                }
                rings_.push_back(std::move(ring));
            }
        }
    }
}

bool TPlaneMap::Meets(const TPlaneRing& ring, const TMapProjection& projection, double left,
                      double top, double right, double bottom) {
    // The plane's Y runs north, the pixels' down: High.Y is the ring's top.
    const TPlanePoint topLeft = projection.PixelOf({ring.Low.X, ring.High.Y});
    const TPlanePoint bottomRight = projection.PixelOf({ring.High.X, ring.Low.Y});
    return topLeft.X <= right && bottomRight.X >= left && topLeft.Y <= bottom &&
           bottomRight.Y >= top;
}
