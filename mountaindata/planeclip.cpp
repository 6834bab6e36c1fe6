#include "mountaindata/planeclip.h"

#include <utility>

namespace {

// Keeps the part of the ring on the inner side of one edge of the box: inside(point) tells
// the side, cross(a, b) where the segment meets the edge.
template <class TInside, class TCross>
void ClipToEdge(std::vector<TPlanePoint>& ring, std::vector<TPlanePoint>& kept,
                const TInside& inside, const TCross& cross) {
    kept.clear();
    if (ring.empty()) {
        return;
    }
    TPlanePoint previous = ring.back();
    bool previousInside = inside(previous);
    for (const TPlanePoint& point : ring) {
        const bool pointInside = inside(point);
        if (pointInside != previousInside) {
            kept.push_back(cross(previous, point));
        }
        if (pointInside) {
            kept.push_back(point);
        }
        previous = point;
        previousInside = pointInside;
    }
    ring.swap(kept);
}

TPlanePoint AtX(const TPlanePoint& a, const TPlanePoint& b, double x) {
    return {x, a.Y + (x - a.X) / (b.X - a.X) * (b.Y - a.Y)};
}

TPlanePoint AtY(const TPlanePoint& a, const TPlanePoint& b, double y) {
    return {a.X + (y - a.Y) / (b.Y - a.Y) * (b.X - a.X), y};
}

}  // namespace

std::vector<TPlanePoint> ClippedToBox(const std::vector<TPlanePoint>& ring, const TPlaneRect& box) {
    std::vector<TPlanePoint> clipped = ring;
    std::vector<TPlanePoint> kept;
    kept.reserve(ring.size());
    ClipToEdge(
        clipped, kept, [&](const TPlanePoint& p) { return p.X >= box.Left; },
        [&](const TPlanePoint& a, const TPlanePoint& b) { return AtX(a, b, box.Left); });
    ClipToEdge(
        clipped, kept, [&](const TPlanePoint& p) { return p.X <= box.Right; },
        [&](const TPlanePoint& a, const TPlanePoint& b) { return AtX(a, b, box.Right); });
    ClipToEdge(
        clipped, kept, [&](const TPlanePoint& p) { return p.Y >= box.Top; },
        [&](const TPlanePoint& a, const TPlanePoint& b) { return AtY(a, b, box.Top); });
    ClipToEdge(
        clipped, kept, [&](const TPlanePoint& p) { return p.Y <= box.Bottom; },
        [&](const TPlanePoint& a, const TPlanePoint& b) { return AtY(a, b, box.Bottom); });
    if (clipped.size() < 3) {
        clipped.clear();
    }
    return clipped;
}
