#include "mountaindata/mapzoom.h"

#include <algorithm>
#include <cmath>

namespace {

// The shift along one axis that keeps a frame of the zoomed length over the view's.
double ClampedShift(double shift, double zoom, double length) {
    return std::clamp(shift, std::min(0.0, length - zoom * length), 0.0);
}

// The shift along one axis that brings the span [low, high] of view pixels inside [margin,
// length - margin], the least way.
double ShiftToShow(double low, double high, double margin, double length) {
    if (low < margin) {
        return margin - low;
    }
    if (high > length - margin) {
        return length - margin - high;
    }
    return 0;
}

}  // namespace

TMapZoom Clamped(TMapZoom zoom, double width, double height) {
    // A number that is none (from a broken wheel or a division by nothing) leaves the list's
    // view rather than a map nowhere.
    if (!std::isfinite(zoom.Zoom) || !std::isfinite(zoom.ShiftX) || !std::isfinite(zoom.ShiftY)) {
        return {};
    }
    zoom.Zoom = std::clamp(zoom.Zoom, 1.0, MaximumZoom);
    zoom.ShiftX = ClampedShift(zoom.ShiftX, zoom.Zoom, width);
    zoom.ShiftY = ClampedShift(zoom.ShiftY, zoom.Zoom, height);
    return zoom;
}

TMapZoom ZoomedAbout(const TMapZoom& zoom, const TPlanePoint& pixel, double factor, double width,
                     double height) {
    const double to = std::clamp(zoom.Zoom * factor, 1.0, MaximumZoom);
    const double step = to / zoom.Zoom;
    return Clamped(
        {to, pixel.X - step * (pixel.X - zoom.ShiftX), pixel.Y - step * (pixel.Y - zoom.ShiftY)},
        width, height);
}

TMapZoom Panned(const TMapZoom& zoom, double dx, double dy, double width, double height) {
    return Clamped({zoom.Zoom, zoom.ShiftX + dx, zoom.ShiftY + dy}, width, height);
}

TMapZoom CentredOn(const TMapZoom& zoom, const TPlanePoint& framePixel, double width,
                   double height) {
    return Clamped(
        {zoom.Zoom, width / 2 - zoom.Zoom * framePixel.X, height / 2 - zoom.Zoom * framePixel.Y},
        width, height);
}

TMapZoom Showing(const TMapZoom& zoom, const std::vector<TPlanePoint>& framePixels, double margin,
                 double width, double height) {
    if (framePixels.empty()) {
        return zoom;
    }
    TPlanePoint low = framePixels.front();
    TPlanePoint high = low;
    for (const TPlanePoint& point : framePixels) {
        low = {std::min(low.X, point.X), std::min(low.Y, point.Y)};
        high = {std::max(high.X, point.X), std::max(high.Y, point.Y)};
    }
    // The largest zoom, up to the present one, at which the span fits inside the margins.
    double fits = zoom.Zoom;
    const double spanX = high.X - low.X;
    const double spanY = high.Y - low.Y;
    if (spanX > 0) {
        fits = std::min(fits, (width - 2 * margin) / spanX);
    }
    if (spanY > 0) {
        fits = std::min(fits, (height - 2 * margin) / spanY);
    }
    if (fits < zoom.Zoom) {
        const TMapZoom out{std::max(1.0, fits), 0, 0};
        return CentredOn(out, {(low.X + high.X) / 2, (low.Y + high.Y) / 2}, width, height);
    }
    const TPlanePoint shownLow = zoom.Forward(low);
    const TPlanePoint shownHigh = zoom.Forward(high);
    return Panned(zoom, ShiftToShow(shownLow.X, shownHigh.X, margin, width),
                  ShiftToShow(shownLow.Y, shownHigh.Y, margin, height), width, height);
}
