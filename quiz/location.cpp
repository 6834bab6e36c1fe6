#include "quiz/location.h"

#include <cmath>
#include <cstdio>

#include "mountaindata/datafiles.h"
#include "quiz/elevations.h"

namespace {

constexpr double KmPerMile = 1.609344;

// "27.99° N": the letter of a value that rounds to zero is that of the positive side.
std::string DegreesText(double value, const char* positive, const char* negative) {
    const double rounded = std::round(std::abs(value) * 100) / 100;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.2f", rounded);
    return std::string(digits) + "\u00B0 " + (value < 0 && rounded > 0 ? negative : positive);
}

}  // namespace

std::string CoordinatesText(const TGeoPoint& place) {
    return DegreesText(place.Latitude, "N", "S") + ", " + DegreesText(place.Longitude, "E", "W");
}

double LocationToleranceKm(const std::string& listCode) {
    return listCode == WorldListCode ? 300 : 150;
}

double ShownDistance(double km, const std::string& unit) {
    return std::floor((unit == "ft" ? km / KmPerMile : km) + 0.5);
}

std::string DistanceText(double km, const std::string& unit) {
    return NumberText(ShownDistance(km, unit)) + (unit == "ft" ? " mi" : " km");
}

bool IsWithinTolerance(double km, const std::string& listCode, const std::string& unit) {
    const double tolerance = LocationToleranceKm(listCode);
    return ShownDistance(km, unit) <= (unit == "ft" ? tolerance / KmPerMile : tolerance);
}

TLocationVerdict JudgeLocation(const TGeoPoint& summit, const std::optional<TGeoPoint>& mark,
                               const std::string& listCode, const std::string& unit) {
    const std::string correct = CoordinatesText(summit);
    if (!mark) {
        return {false, "False! Correct answer = " + correct + " (no mark set)", "", correct};
    }
    const double km = GreatCircleKm(*mark, summit);
    const std::string distance = DistanceText(km, unit);
    if (IsWithinTolerance(km, listCode, unit)) {
        return {true, "This is correct! (" + distance + " from the summit)", CoordinatesText(*mark),
                correct};
    }
    return {false, "False! Correct answer = " + correct + " (" + distance + " from your mark)",
            CoordinatesText(*mark), correct + ", " + distance + " away"};
}
