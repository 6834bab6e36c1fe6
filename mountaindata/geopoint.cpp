#include "mountaindata/geopoint.h"

#include <algorithm>
#include <cmath>

double WrappedLongitude(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped <= -180) {
        wrapped += 360;
    } else if (wrapped > 180) {
        wrapped -= 360;
    }
    return wrapped;
}

double GreatCircleKm(const TGeoPoint& a, const TGeoPoint& b) {
    const double dLat = Radians(b.Latitude - a.Latitude);
    const double dLon = Radians(b.Longitude - a.Longitude);
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(Radians(a.Latitude)) * std::cos(Radians(b.Latitude)) *
                         std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding may take h a hair past 1 for antipodes.
    return 2 * EarthRadiusKm * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

TGeoPoint Destination(const TGeoPoint& from, double bearingDegrees, double km) {
    const double angle = km / EarthRadiusKm;
    const double bearing = Radians(bearingDegrees);
    const double phi = Radians(from.Latitude);
    const double sinPhi =
        std::sin(phi) * std::cos(angle) + std::cos(phi) * std::sin(angle) * std::cos(bearing);
    const double to = std::asin(std::clamp(sinPhi, -1.0, 1.0));
    const double east = std::atan2(std::sin(bearing) * std::sin(angle) * std::cos(phi),
                                   std::cos(angle) - std::sin(phi) * sinPhi);
    return {Degrees(to), WrappedLongitude(from.Longitude + Degrees(east))};
}

std::vector<TGeoPoint> GroundCircle(const TGeoPoint& centre, double km, int places) {
    places = std::max(places, 3);
    std::vector<TGeoPoint> ring;
    ring.reserve(static_cast<size_t>(places));
    for (int i = 0; i < places; ++i) {
        ring.push_back(Destination(centre, 360.0 * i / places, km));
    }
    return ring;
}
