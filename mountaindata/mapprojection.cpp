#include "mountaindata/mapprojection.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "mountaindata/mapzoom.h"

namespace {

// Without Antarctica: from south of Cape Horn to the north of Greenland.
constexpr double WorldSouth = -58;
constexpr double WorldNorth = 84;

// Around one continent's mountains: at least this much on each side, and an area at least this
// wide and high, so that a single peak still shows its surroundings.
constexpr double MarginShare = 0.15;
constexpr double MinimumMargin = 2;
constexpr double MinimumSpan = 10;

// The Natural Earth projection (Šavrič, Jenny, Patterson, 2011), in radians.
double NaturalEarthWidth(double phi) {
    const double p2 = phi * phi;
    const double p4 = p2 * p2;
    return 0.870700 - 0.131979 * p2 - 0.013791 * p4 + p4 * p4 * p2 * (0.003971 - 0.001529 * p2);
}

double NaturalEarthHeight(double phi) {
    const double p2 = phi * phi;
    const double p6 = p2 * p2 * p2;
    return phi * (1.007226 + 0.015085 * p2 + p6 * (-0.044475 + 0.028874 * p2 - 0.005916 * p2 * p2));
}

double NaturalEarthHeightSlope(double phi) {
    const double p2 = phi * phi;
    const double p6 = p2 * p2 * p2;
    return 1.007226 + 3 * 0.015085 * p2 +
           p6 * (-7 * 0.044475 + 9 * 0.028874 * p2 - 11 * 0.005916 * p2 * p2);
}

// The latitude (radians) whose projected height is v, by Newton's method; the height rises
// steadily from pole to pole, so it converges from the equator.
double NaturalEarthLatitude(double v) {
    double phi = v;
    for (int step = 0; step < 20; ++step) {
        const double change = (NaturalEarthHeight(phi) - v) / NaturalEarthHeightSlope(phi);
        phi -= change;
        if (std::abs(change) < 1e-12) {
            break;
        }
    }
    return phi;
}

// The west and east edges of the smallest span of longitudes that holds all of them: the
// complement of the widest gap between neighbours around the globe. east may exceed 180.
std::pair<double, double> LongitudeSpan(std::vector<double> longitudes) {
    std::sort(longitudes.begin(), longitudes.end());
    double widestGap = longitudes.front() + 360 - longitudes.back();
    double west = longitudes.front();
    double east = longitudes.back();
    for (size_t i = 1; i < longitudes.size(); ++i) {
        const double gap = longitudes[i] - longitudes[i - 1];
        if (gap > widestGap) {
            widestGap = gap;
            west = longitudes[i];
            east = longitudes[i - 1] + 360;
        }
    }
    return {west, east};
}

// Widens [low, high] about its middle to at least the minimum span, then adds the margin.
std::pair<double, double> WithMargin(double low, double high) {
    const double middle = (low + high) / 2;
    const double half = std::max(high - low, MinimumSpan) / 2;
    const double margin = std::max(MinimumMargin, 2 * half * MarginShare);
    return {middle - half - margin, middle + half + margin};
}

}  // namespace

TUnitPlanePoint NaturalEarth(const TGeoPoint& place) {
    const double phi = Radians(place.Latitude);
    return {Radians(place.Longitude) * NaturalEarthWidth(phi), NaturalEarthHeight(phi)};
}

TMapProjection::TMapProjection(TKind kind, double centreLongitude, double centreLatitude)
    : kind_(kind),
      centreLongitude_(centreLongitude),
      cosCentre_(std::cos(Radians(centreLatitude))) {}

TMapProjection TMapProjection::World(double width, double height) {
    TMapProjection projection(TKind::NaturalEarth, 0, 0);
    projection.Fit(-180, 180, WorldSouth, WorldNorth, width, height);
    return projection;
}

TMapProjection TMapProjection::Around(const std::vector<TGeoPoint>& places, double width,
                                      double height) {
    if (places.empty()) {
        return World(width, height);
    }
    std::vector<double> longitudes;
    double south = 90;
    double north = -90;
    for (const TGeoPoint& place : places) {
        longitudes.push_back(place.Longitude);
        south = std::min(south, place.Latitude);
        north = std::max(north, place.Latitude);
    }
    const auto [firstWest, firstEast] = LongitudeSpan(longitudes);
    const auto [west, east] = WithMargin(firstWest, firstEast);
    std::tie(south, north) = WithMargin(south, north);
    south = std::max(south, -89.0);
    north = std::min(north, 89.0);
    const double middle = (west + east) / 2;
    TMapProjection projection(TKind::Equirectangular, WrappedLongitude(middle),
                              (south + north) / 2);
    projection.Fit(west - middle, east - middle, south, north, width, height);
    return projection;
}

TMapProjection::TPlane TMapProjection::ToPlane(double latitude, double longitudeFromCentre) const {
    if (kind_ == TKind::NaturalEarth) {
        const TUnitPlanePoint point = NaturalEarth({latitude, longitudeFromCentre});
        return {point.X, point.Y};
    }
    return {Radians(longitudeFromCentre) * cosCentre_, Radians(latitude)};
}

// west and east are taken from the centre longitude; the view takes the box's projected bounds,
// as large as it fits, centred.
void TMapProjection::Fit(double west, double east, double south, double north, double width,
                         double height) {
    double uLow = 0;
    double uHigh = 0;
    double vLow = ToPlane(south, 0).V;
    double vHigh = ToPlane(north, 0).V;
    for (const double latitude : {south, 0.0, north}) {
        if (latitude < south || latitude > north) {
            continue;  // the equator, where the world is widest, only when inside the box
        }
        uLow = std::min(uLow, ToPlane(latitude, west).U);
        uHigh = std::max(uHigh, ToPlane(latitude, east).U);
    }
    const double uSpan = std::max(uHigh - uLow, 1e-9);
    const double vSpan = std::max(vHigh - vLow, 1e-9);
    scale_ = std::min(width / uSpan, height / vSpan);
    left_ = (width - scale_ * (uLow + uHigh)) / 2;
    top_ = (height + scale_ * (vLow + vHigh)) / 2;
}

TPlanePoint TMapProjection::ToPixels(const TPlane& plane) const {
    return {left_ + scale_ * plane.U, top_ - scale_ * plane.V};
}

TPlanePoint TMapProjection::Forward(const TGeoPoint& place) const {
    return ToPixels(ToPlane(place.Latitude, WrappedLongitude(place.Longitude - centreLongitude_)));
}

std::optional<TGeoPoint> TMapProjection::Inverse(const TPlanePoint& point) const {
    const double u = (point.X - left_) / scale_;
    const double v = (top_ - point.Y) / scale_;
    double phi = v;
    double lambda = 0;
    if (kind_ == TKind::NaturalEarth) {
        // The outline itself is on the Earth, though rounding may take it a hair beyond.
        if (std::abs(v) > NaturalEarthHeight(Pi / 2) * (1 + 1e-12)) {
            return std::nullopt;
        }
        phi = std::clamp(NaturalEarthLatitude(v), -Pi / 2, Pi / 2);
        lambda = u / NaturalEarthWidth(phi);
        if (std::abs(lambda) > Pi * (1 + 1e-12)) {
            return std::nullopt;
        }
    } else {
        if (std::abs(phi) > Pi / 2) {
            return std::nullopt;
        }
        lambda = u / cosCentre_;
    }
    return TGeoPoint{Degrees(phi), WrappedLongitude(Degrees(lambda) + centreLongitude_)};
}

std::vector<TPlanePoint> TMapProjection::Ring(const std::vector<TGeoPoint>& ring) const {
    std::vector<TPlanePoint> points;
    points.reserve(ring.size());
    for (const TUnitPlanePoint& plane : PlaneRing(ring)) {
        points.push_back(PixelOf(plane));
    }
    return points;
}

std::vector<TUnitPlanePoint> TMapProjection::PlaneRing(const std::vector<TGeoPoint>& ring) const {
    std::vector<TUnitPlanePoint> points;
    points.reserve(ring.size());
    double fromCentre = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        fromCentre = i == 0
                         ? WrappedLongitude(ring[0].Longitude - centreLongitude_)
                         : fromCentre + WrappedLongitude(ring[i].Longitude - ring[i - 1].Longitude);
        const TPlane plane = ToPlane(ring[i].Latitude, fromCentre);
        points.push_back({plane.U, plane.V});
    }
    return points;
}

bool TMapProjection::SamePlane(const TMapProjection& other) const {
    return kind_ == other.kind_ && centreLongitude_ == other.centreLongitude_ &&
           cosCentre_ == other.cosCentre_;
}

double TMapProjection::PixelsPerDegree() const {
    return scale_ * Radians(1);
}

TMapProjection TMapProjection::Zoomed(const TMapZoom& zoom) const {
    TMapProjection zoomed = *this;
    zoomed.scale_ = zoom.Zoom * scale_;
    zoomed.left_ = zoom.Zoom * left_ + zoom.ShiftX;
    zoomed.top_ = zoom.Zoom * top_ + zoom.ShiftY;
    return zoomed;
}

std::vector<TPlaneSegment> LineOnMap(const TMapProjection& projection, const TGeoPoint& from,
                                     const TGeoPoint& to) {
    const TPlanePoint start = projection.Forward(from);
    const TPlanePoint end = projection.Forward(to);
    // The places on the short way, latitude and longitude in proportion. A ring of two places
    // runs on over the map's edge, where the second alone is drawn at the other side: the way
    // crosses the edge where the two part.
    const double east = WrappedLongitude(to.Longitude - from.Longitude);
    const auto along = [&](double share) {
        return TGeoPoint{from.Latitude + share * (to.Latitude - from.Latitude),
                         from.Longitude + share * east};
    };
    const auto onward = [&](const TGeoPoint& first, const TGeoPoint& place) {
        return projection.Ring({first, place})[1];
    };
    const auto crossed = [&](double share) {
        const TPlanePoint beyond = onward(from, along(share));
        const TPlanePoint drawn = projection.Forward(along(share));
        return std::abs(beyond.X - drawn.X) + std::abs(beyond.Y - drawn.Y) > 1;
    };
    if (!crossed(1)) {
        return {{start, end}};
    }
    double before = 0;
    double after = 1;
    for (int halving = 0; halving < 50; ++halving) {
        const double middle = (before + after) / 2;
        (crossed(middle) ? after : before) = middle;
    }
    const TGeoPoint edge = along(before);
    return {{start, onward(from, edge)}, {onward(to, edge), end}};
}
