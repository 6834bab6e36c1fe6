#pragma once

#include <vector>

#include "mountaindata/maplabels.h"
#include "mountaindata/mapprojection.h"

// A ring of pixels cut to a box (Sutherland and Hodgman, edge by edge): what lies inside stays,
// and where the ring leaves the box it runs along the box's edge until it comes back. Filled,
// it covers exactly the part of the ring's inside within the box; the edges it gains lie on the
// box, so a box a little larger than the view keeps them out of sight. Empty when nothing of
// the ring lies inside.
std::vector<TPlanePoint> ClippedToBox(const std::vector<TPlanePoint>& ring, const TPlaneRect& box);
