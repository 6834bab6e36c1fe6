#pragma once

#include <vector>

#include "mountaindata/mapprojection.h"
#include "mountaindata/worldmap.h"

// A world map taken into the plane of a projection once, so that every zoom and pan of the view
// only scales and shifts it: each ring with its bounds in the plane, in the order the map draws
// them. The countries with holes come first, so that an enclave drawn later covers the hole it
// fills; within a country the land comes before its holes.
struct TPlaneRing {
    std::vector<TUnitPlanePoint> Points;
    TUnitPlanePoint Low;   // the least X and Y of the points
    TUnitPlanePoint High;  // the greatest
    bool Hole = false;
};

class TPlaneMap {
public:
    TPlaneMap() = default;
    TPlaneMap(const TWorldMap& map, const TMapProjection& projection);

    bool InPlaneOf(const TMapProjection& projection) const {
        return !rings_.empty() && projection_.SamePlane(projection);
    }
    bool Empty() const { return rings_.empty(); }
    const std::vector<TPlaneRing>& Rings() const { return rings_; }

    // Whether the ring's bounds, drawn by the projection, meet the box of pixels.
    static bool Meets(const TPlaneRing& ring, const TMapProjection& projection, double left,
                      double top, double right, double bottom);

private:
    TMapProjection projection_ = TMapProjection::World(1, 1);
    std::vector<TPlaneRing> rings_;
};
