#pragma once

#include <vector>

// A place on the Earth in decimal degrees (WGS 84): north and east positive.
struct TGeoPoint {
    double Latitude = 0;   // -90 .. 90
    double Longitude = 0;  // -180 .. 180
};

constexpr double Pi = 3.14159265358979323846;

constexpr double Radians(double degrees) {
    return degrees * (Pi / 180);
}

constexpr double Degrees(double radians) {
    return radians * (180 / Pi);
}

// The mean Earth radius; distances on the Earth are measured on a sphere of it.
constexpr double EarthRadiusKm = 6371.0;

// A longitude, or a step east from one longitude to another, into (-180, 180].
double WrappedLongitude(double degrees);

// The great-circle distance between two places in kilometres (haversine formula).
double GreatCircleKm(const TGeoPoint& a, const TGeoPoint& b);

// The place reached from a place along a great circle, setting out at the bearing (degrees
// clockwise from north) and going the distance.
TGeoPoint Destination(const TGeoPoint& from, double bearingDegrees, double km);

// The circle on the ground: the places at the great-circle distance from the centre, as a ring
// of the given number of places (at least 3), from due north clockwise.
std::vector<TGeoPoint> GroundCircle(const TGeoPoint& centre, double km, int places);
