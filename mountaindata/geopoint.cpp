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
