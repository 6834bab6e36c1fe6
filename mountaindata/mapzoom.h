#pragma once

#include <vector>

#include "mountaindata/mapprojection.h"

// The user's zoom and pan over the list's view of the map (its frame, see TMapProjection): a
// pixel p of the frame shows at Zoom * p + Shift in the view. The frame always covers the whole
// view, so that nothing but the map is ever shown: at Zoom 1 the view is the frame itself.
struct TMapZoom {
    double Zoom = 1;
    double ShiftX = 0;
    double ShiftY = 0;

    TPlanePoint Forward(const TPlanePoint& framePixel) const {
        return {Zoom * framePixel.X + ShiftX, Zoom * framePixel.Y + ShiftY};
    }
    TPlanePoint Inverse(const TPlanePoint& viewPixel) const {
        return {(viewPixel.X - ShiftX) / Zoom, (viewPixel.Y - ShiftY) / Zoom};
    }
};

// From the list's view up to 32 times closer.
constexpr double MaximumZoom = 32;

// Below, width and height are the view's in pixels, the frame's as well.

// The zoom brought within 1 to MaximumZoom, then shifted as little as it takes for the frame to
// cover the view.
TMapZoom Clamped(TMapZoom zoom, double width, double height);

// Zoomed by the factor about a pixel of the view, which stays where it is (the place under the
// pointer stays under it) unless a limit of Clamped moves it.
TMapZoom ZoomedAbout(const TMapZoom& zoom, const TPlanePoint& pixel, double factor, double width,
                     double height);

// The map moved by dx, dy pixels, as far as the frame allows.
TMapZoom Panned(const TMapZoom& zoom, double dx, double dy, double width, double height);

// The frame's pixel brought to the middle of the view, as near as the frame allows.
TMapZoom CentredOn(const TMapZoom& zoom, const TPlanePoint& framePixel, double width,
                   double height);

// The least change that shows all the frame's pixels at least margin pixels inside the view: the
// same zoom panned when they fit at it, else zoomed out (down to the list's view) and centred on
// them. A zoom that shows them already is kept.
TMapZoom Showing(const TMapZoom& zoom, const std::vector<TPlanePoint>& framePixels, double margin,
                 double width, double height);
