#pragma once

#include <optional>
#include <vector>

#include "mountaindata/mapprojection.h"

// Where the names go on the map: each label takes the first of its places that lies in the view
// and meets nothing placed or marked before it; a label that finds none is left out rather than
// drawn over another.

// A box of pixels, y downwards.
struct TPlaneRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    static TPlaneRect Around(const TPlanePoint& centre, double halfWidth, double halfHeight) {
        return {centre.X - halfWidth, centre.Y - halfHeight, centre.X + halfWidth,
                centre.Y + halfHeight};
    }
    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
    // Whether the two share more than an edge.
    bool Intersects(const TPlaneRect& other) const {
        return Left < other.Right && other.Left < Right && Top < other.Bottom && other.Top < Bottom;
    }
    bool Contains(const TPlaneRect& other) const {
        return other.Left >= Left && other.Right <= Right && other.Top >= Top &&
               other.Bottom <= Bottom;
    }
};

// Whether any point of the segment lies inside the box (not merely on its edge).
bool Intersects(const TPlaneRect& box, const TPlaneSegment& segment);

// The places of a label of the given size beside a mark whose drawing reaches `radius` pixels
// from its centre, `gap` pixels away from it: right, left, above, below, then the four corners,
// then the same again farther away.
std::vector<TPlaneRect> PlacesBeside(const TPlanePoint& mark, double radius, double width,
                                     double height, double gap);

class TLabelPlacer {
public:
    explicit TLabelPlacer(const TPlaneRect& view) : view_(view) {}

    // What no label may cover: a mark, a line, a part of the view that is covered.
    void Avoid(const TPlaneRect& box) { boxes_.push_back(box); }
    void Avoid(const TPlaneSegment& segment) { segments_.push_back(segment); }

    // The first of the places that lies wholly in the view and meets no obstacle and no label
    // placed before, which it then becomes; nullopt when none does.
    std::optional<TPlaneRect> Place(const std::vector<TPlaneRect>& places);
    // Whether the box would be free (in the view, meeting nothing).
    bool IsFree(const TPlaneRect& box) const;

    const std::vector<TPlaneRect>& Placed() const { return placed_; }

private:
    TPlaneRect view_;
    std::vector<TPlaneRect> boxes_;
    std::vector<TPlaneSegment> segments_;
    std::vector<TPlaneRect> placed_;
};
