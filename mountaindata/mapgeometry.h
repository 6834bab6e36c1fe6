#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "mountaindata/geopoint.h"
#include "mountaindata/worldmap.h"

// Places against the countries of the world map, on the plane of longitude and latitude (the
// map's rings are cut at the date line, so no ring crosses it).

// Whether one ring surrounds the place (a ray cast east).
bool IsInRing(const std::vector<TGeoPoint>& ring, const TGeoPoint& place);

// Odd-even rule over all rings of the country: holes and islands in lakes come out right.
bool IsInCountry(const TMapCountry& country, const TGeoPoint& place);

// The distance in km from the place to the nearest point of the country's border, each border
// segment measured in an equirectangular plane centred on the place (good to a fraction of a
// per cent within a few hundred km, which is all a summit near a border needs).
double BorderDistanceKm(const TMapCountry& country, const TGeoPoint& place);

// 0 inside the country, else the distance to its border.
double DistanceToCountryKm(const TMapCountry& country, const TGeoPoint& place);

// The box of longitudes and latitudes a ring spans; an empty ring's box holds nothing.
struct TGeoBounds {
    double South = 90;
    double North = -90;
    double West = 180;
    double East = -180;
    bool Holds(const TGeoPoint& place) const;
};
TGeoBounds BoundsOf(const std::vector<TGeoPoint>& ring);

// Per ring of the country, whether it is a hole: whether the country's other rings surround its
// first place an odd number of times. The conversion script marks the holes of the map files by
// this rule, and --check-data checks the marks with it.
std::vector<bool> FindHoles(const TMapCountry& country);

// The holes as the map file marks them, or found as above for a country without the marks.
std::vector<bool> HolesOf(const TMapCountry& country);

// The country's land along a parallel at the latitude, or alongMeridian along the meridian at
// the longitude: where the odd-even rule over its rings puts the land, as pairs of longitudes
// from west to east (latitudes from south to north).
std::vector<std::pair<double, double>> LandAlong(const TMapCountry& country, double at,
                                                 bool alongMeridian);

// Where a country's name goes on the map: the middle of the widest stretch of its land from
// west to east (sampled along parallels of its largest ring), with the room around it.
struct TCountryLabelPlace {
    TGeoPoint At;
    double West = 0;  // the stretch, at At's latitude
    double East = 0;
    double South = 0;  // the land north and south of At, along its meridian
    double North = 0;
    double AreaKm2 = 0;  // of the country's land, roughly: larger countries are named first
};
// nullopt for a country without rings.
std::optional<TCountryLabelPlace> LabelPlaceOf(const TMapCountry& country);
