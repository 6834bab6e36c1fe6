#include "mountaindata/mapgeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double KmPerDegree = EarthRadiusKm * Radians(1);

// A corner of the border in km east and north of the place.
struct TOffset {
    double X;
    double Y;
};

TOffset OffsetKm(const TGeoPoint& corner, const TGeoPoint& place, double cosLatitude) {
    double dLon = corner.Longitude - place.Longitude;
    dLon -= 360.0 * std::round(dLon / 360.0);  // the short way round
    return {dLon * cosLatitude * KmPerDegree, (corner.Latitude - place.Latitude) * KmPerDegree};
}

// Distance of the origin from the segment a-b.
double SegmentDistance(const TOffset& a, const TOffset& b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(-(a.X * dx + a.Y * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(a.X + t * dx, a.Y + t * dy);
}

}  // namespace

bool IsInRing(const std::vector<TGeoPoint>& ring, const TGeoPoint& place) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const TGeoPoint& a = ring[i];
        const TGeoPoint& b = ring[j];
        // Half-open in latitude, so that a ray through a corner counts it once.
        if ((a.Latitude > place.Latitude) != (b.Latitude > place.Latitude)) {
            const double lon = a.Longitude + (place.Latitude - a.Latitude) /
                                                 (b.Latitude - a.Latitude) *
                                                 (b.Longitude - a.Longitude);
            if (place.Longitude < lon) {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool IsInCountry(const TMapCountry& country, const TGeoPoint& place) {
    bool inside = false;
    for (const auto& ring : country.Rings) {
        if (!ring.empty() && IsInRing(ring, place)) {
            inside = !inside;
        }
    }
    return inside;
}

double BorderDistanceKm(const TMapCountry& country, const TGeoPoint& place) {
    const double cosLatitude = std::cos(Radians(place.Latitude));
    double best = std::numeric_limits<double>::infinity();
    for (const auto& ring : country.Rings) {
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const TOffset a = OffsetKm(ring[j], place, cosLatitude);
            const TOffset b = OffsetKm(ring[i], place, cosLatitude);
            // Most segments lie wholly north or south of the best distance found so far.
            if ((a.Y > best && b.Y > best) || (a.Y < -best && b.Y < -best)) {
                continue;
            }
            best = std::min(best, SegmentDistance(a, b));
        }
    }
    return best;
}

double DistanceToCountryKm(const TMapCountry& country, const TGeoPoint& place) {
    return IsInCountry(country, place) ? 0.0 : BorderDistanceKm(country, place);
}

bool TGeoBounds::Holds(const TGeoPoint& place) const {
    return place.Latitude >= South && place.Latitude <= North && place.Longitude >= West &&
           place.Longitude <= East;
}

TGeoBounds BoundsOf(const std::vector<TGeoPoint>& ring) {
    TGeoBounds bounds;
    for (const TGeoPoint& place : ring) {
        bounds.South = std::min(bounds.South, place.Latitude);
        bounds.North = std::max(bounds.North, place.Latitude);
        bounds.West = std::min(bounds.West, place.Longitude);
        bounds.East = std::max(bounds.East, place.Longitude);
    }
    return bounds;
}

// Only the rings whose bounds hold a ring's first place are looked at, which for islands is none.
std::vector<bool> FindHoles(const TMapCountry& country) {
    const auto& rings = country.Rings;
    std::vector<bool> holes(rings.size(), false);
    if (rings.size() < 2) {
        return holes;
    }
    std::vector<TGeoBounds> bounds;
    bounds.reserve(rings.size());
    for (const auto& ring : rings) {
        bounds.push_back(BoundsOf(ring));
    }
    for (size_t r = 0; r < rings.size(); ++r) {
        if (rings[r].empty()) {
            continue;
        }
        const TGeoPoint& first = rings[r][0];
        for (size_t other = 0; other < rings.size(); ++other) {
            if (other != r && bounds[other].Holds(first) && IsInRing(rings[other], first)) {
                holes[r] = !holes[r];
            }
        }
    }
    return holes;
}

std::vector<bool> HolesOf(const TMapCountry& country) {
    return country.Holes.size() == country.Rings.size() ? country.Holes : FindHoles(country);
}

namespace {

// Where the country's rings cross the parallel (or, along, the meridian), in order: between the
// first and second crossing, the third and fourth and so on lies the country (odd-even rule).
std::vector<double> Crossings(const TMapCountry& country, double at, bool alongMeridian) {
    std::vector<double> crossings;
    for (const auto& ring : country.Rings) {
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const double a = alongMeridian ? ring[i].Longitude : ring[i].Latitude;
            const double b = alongMeridian ? ring[j].Longitude : ring[j].Latitude;
            if ((a > at) != (b > at)) {
                const double ca = alongMeridian ? ring[i].Latitude : ring[i].Longitude;
                const double cb = alongMeridian ? ring[j].Latitude : ring[j].Longitude;
                crossings.push_back(ca + (at - a) / (b - a) * (cb - ca));
            }
        }
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

// The ring's area in km², on the plane of longitude and latitude with the longitudes
// shortened at the ring's middle latitude (the shoelace formula, from the first place).
double RingAreaKm2(const std::vector<TGeoPoint>& ring) {
    if (ring.empty()) {
        return 0;
    }
    const TGeoBounds bounds = BoundsOf(ring);
    const TGeoPoint& base = ring[0];
    double twice = 0;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        twice += (ring[j].Longitude - ring[i].Longitude) *
                 (ring[j].Latitude + ring[i].Latitude - 2 * base.Latitude);
    }
    return std::abs(twice) / 2 * std::cos(Radians((bounds.South + bounds.North) / 2)) *
           KmPerDegree * KmPerDegree;
}

}  // namespace

std::vector<std::pair<double, double>> LandAlong(const TMapCountry& country, double at,
                                                 bool alongMeridian) {
    const std::vector<double> crossings = Crossings(country, at, alongMeridian);
    std::vector<std::pair<double, double>> land;
    for (size_t c = 0; c + 1 < crossings.size(); c += 2) {
        if (crossings[c] < crossings[c + 1]) {  // not a corner touched
            land.emplace_back(crossings[c], crossings[c + 1]);
        }
    }
    return land;
}

std::optional<TCountryLabelPlace> LabelPlaceOf(const TMapCountry& country) {
    const std::vector<bool> holes = HolesOf(country);
    TCountryLabelPlace place;
    const std::vector<TGeoPoint>* largest = nullptr;
    double largestArea = 0;
    for (size_t r = 0; r < country.Rings.size(); ++r) {
        const double area = RingAreaKm2(country.Rings[r]);
        place.AreaKm2 += holes[r] ? -area : area;
        if (!holes[r] && country.Rings[r].size() >= 3 && (!largest || area > largestArea)) {
            largest = &country.Rings[r];
            largestArea = area;
        }
    }
    if (!largest) {
        return std::nullopt;
    }
    // Every edge is put once on the parallels it crosses (half-open in latitude, as IsInRing
    // counts them), so that the country is read once however many parallels are sampled.
    const TGeoBounds bounds = BoundsOf(*largest);
    constexpr int Parallels = 24;
    const double spacing = (bounds.North - bounds.South) / Parallels;
    const auto parallel = [&](int i) { return bounds.South + (i + 0.5) * spacing; };
    // How many parallels lie south of a latitude: an edge crosses those from the count at its
    // southern end up to the one at its northern end.
    const double perDegree = spacing > 0 ? 1 / spacing : 0;
    const auto south = [&](double latitude) {
        return std::clamp(static_cast<int>(std::ceil((latitude - bounds.South) * perDegree - 0.5)),
                          0, Parallels);
    };
    std::vector<std::vector<double>> onParallels(Parallels);
    std::vector<int> counts;
    for (const auto& ring : country.Rings) {
        counts.resize(ring.size());
        for (size_t i = 0; i < ring.size(); ++i) {
            counts[i] = spacing > 0 ? south(ring[i].Latitude) : Parallels;
        }
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            if (counts[i] == counts[j]) {
                continue;  // between the same two parallels
            }
            const TGeoPoint& a = ring[i];
            const TGeoPoint& b = ring[j];
            for (int p = std::min(counts[i], counts[j]); p < std::max(counts[i], counts[j]); ++p) {
                onParallels[static_cast<size_t>(p)].push_back(
                    a.Longitude + (parallel(p) - a.Latitude) / (b.Latitude - a.Latitude) *
                                      (b.Longitude - a.Longitude));
            }
        }
    }
    double widest = -1;
    for (int p = 0; p < Parallels; ++p) {
        std::vector<double>& along = onParallels[static_cast<size_t>(p)];
        std::sort(along.begin(), along.end());
        const double cosLatitude = std::cos(Radians(parallel(p)));
        for (size_t c = 0; c + 1 < along.size(); c += 2) {
            const double width = (along[c + 1] - along[c]) * cosLatitude;
            if (width > widest) {
                widest = width;
                place.West = along[c];
                place.East = along[c + 1];
                place.At = {parallel(p), (along[c] + along[c + 1]) / 2};
            }
        }
    }
    if (widest < 0) {
        return std::nullopt;
    }
    place.South = place.North = place.At.Latitude;
    for (const auto& [south, north] : LandAlong(country, place.At.Longitude, true)) {
        if (south <= place.At.Latitude && place.At.Latitude <= north) {
            place.South = south;
            place.North = north;
        }
    }
    return place;
}
