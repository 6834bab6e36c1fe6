#include "mountaindata/maplabels.h"

#include <algorithm>

// Liang-Barsky: the part of the segment inside the box's open interior, along each axis in
// turn; the segment meets the box when some part is left.
bool Intersects(const TPlaneRect& box, const TPlaneSegment& segment) {
    const double dx = segment.To.X - segment.From.X;
    const double dy = segment.To.Y - segment.From.Y;
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double towards, double room) {
        // The segment's point at t lies inside this side's half-plane where towards * t < room.
        if (towards == 0) {
            return room > 0;
        }
        const double t = room / towards;
        if (towards < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        return enter < leave;
    };
    return clip(-dx, segment.From.X - box.Left) && clip(dx, box.Right - segment.From.X) &&
           clip(-dy, segment.From.Y - box.Top) && clip(dy, box.Bottom - segment.From.Y);
}

std::vector<TPlaneRect> PlacesBeside(const TPlanePoint& mark, double radius, double width,
                                     double height, double gap) {
    std::vector<TPlaneRect> places;
    for (const double away : {radius + gap, 2 * radius + 4 * gap}) {
        const double halfW = width / 2;
        const double halfH = height / 2;
        const double diagonal = away * 0.7;
        const struct {
            double x, y;
        } centres[] = {
            {away + halfW, 0},
            {-away - halfW, 0},
            {0, -away - halfH},
            {0, away + halfH},
            {diagonal + halfW, -diagonal - halfH},
            {diagonal + halfW, diagonal + halfH},
            {-diagonal - halfW, -diagonal - halfH},
            {-diagonal - halfW, diagonal + halfH},
        };
        for (const auto& centre : centres) {
            places.push_back(
                TPlaneRect::Around({mark.X + centre.x, mark.Y + centre.y}, halfW, halfH));
        }
    }
    return places;
}

bool TLabelPlacer::IsFree(const TPlaneRect& box) const {
    if (!view_.Contains(box)) {
        return false;
    }
    const auto meets = [&box](const TPlaneRect& other) { return box.Intersects(other); };
    return std::none_of(boxes_.begin(), boxes_.end(), meets) &&
           std::none_of(placed_.begin(), placed_.end(), meets) &&
           std::none_of(segments_.begin(), segments_.end(),
                        [&box](const TPlaneSegment& segment) { return Intersects(box, segment); });
}

std::optional<TPlaneRect> TLabelPlacer::Place(const std::vector<TPlaneRect>& places) {
    for (const TPlaneRect& box : places) {
        if (IsFree(box)) {
            placed_.push_back(box);
            return box;
        }
    }
    return std::nullopt;
}
