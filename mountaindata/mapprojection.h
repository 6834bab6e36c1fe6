#pragma once

#include <optional>
#include <vector>

#include "mountaindata/geopoint.h"

// A point of the drawn map in pixels, y downwards.
struct TPlanePoint {
    double X = 0;
    double Y = 0;
};

// The Natural Earth projection itself (Šavrič, Jenny, Patterson, 2011) on a sphere of radius 1
// centred on the prime meridian: X east, Y north.
struct TUnitPlanePoint {
    double X = 0;
    double Y = 0;
};
TUnitPlanePoint NaturalEarth(const TGeoPoint& place);

// How places on the Earth fall on the map's pixels, and back. The whole world is drawn in the
// Natural Earth projection, a compromise that keeps the shapes of every continent recognisable;
// a continent's area is drawn equirectangular, its longitudes shortened by the cosine of the
// central latitude so that shapes there keep their proportions.
class TMapProjection {
public:
    // The world without Antarctica, centred in a map of the given size.
    static TMapProjection World(double width, double height);
    // The area of the places with a margin, centred in a map of the given size; an area that
    // crosses the date line is taken across it. No places: the world.
    static TMapProjection Around(const std::vector<TGeoPoint>& places, double width, double height);

    bool IsWorld() const { return kind_ == TKind::NaturalEarth; }
    TPlanePoint Forward(const TGeoPoint& place) const;
    // nullopt where the point lies off the Earth (outside the world's outline).
    std::optional<TGeoPoint> Inverse(const TPlanePoint& point) const;
    // A ring of places as one unbroken line: a ring that runs over the edge of the map (the
    // meridian opposite the centre) continues beyond it rather than jumping across the map.
    std::vector<TPlanePoint> Ring(const std::vector<TGeoPoint>& ring) const;

private:
    enum class TKind { NaturalEarth, Equirectangular };
    struct TPlane {
        double U = 0;  // east, in radians of the projection
        double V = 0;  // north
    };
    TMapProjection(TKind kind, double centreLongitude, double centreLatitude);
    TPlane ToPlane(double latitude, double longitudeFromCentre) const;
    void Fit(double west, double east, double south, double north, double width, double height);
    TPlanePoint ToPixels(const TPlane& plane) const;

    TKind kind_;
    double centreLongitude_;  // degrees
    double cosCentre_;        // of the central latitude, for the equirectangular view
    double scale_ = 1;        // pixels per plane unit
    double left_ = 0;         // pixel of U = 0
    double top_ = 0;          // pixel of V = 0
};
