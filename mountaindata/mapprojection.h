#pragma once

#include <optional>
#include <vector>

#include "mountaindata/geopoint.h"

// A point of the drawn map in pixels, y downwards.
struct TPlanePoint {
    double X = 0;
    double Y = 0;
};

// A straight piece of line between two pixels of the map.
struct TPlaneSegment {
    TPlanePoint From;
    TPlanePoint To;
};

struct TMapZoom;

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

    // The same ring in the projection's plane before it is scaled to pixels (X east, Y north):
    // what a change of the map's size or zoom leaves as it is.
    std::vector<TUnitPlanePoint> PlaneRing(const std::vector<TGeoPoint>& ring) const;
    TPlanePoint PixelOf(const TUnitPlanePoint& plane) const {
        return {left_ + scale_ * plane.X, top_ - scale_ * plane.Y};
    }
    // Whether the other projection has the same plane (kind and centre), so that rings taken
    // into the plane of one serve the other.
    bool SamePlane(const TMapProjection& other) const;
    // Pixels per degree of latitude at the map's middle.
    double PixelsPerDegree() const;

    // This view zoomed and shifted as the user's zoom says (see mapzoom.h).
    TMapProjection Zoomed(const TMapZoom& zoom) const;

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

// The line from one place to another as the map draws it: straight, the short way round the
// Earth. Where that way crosses the map's edge (the meridian opposite the centre, the date line
// of the world map), it is two pieces, each from its place to the edge.
std::vector<TPlaneSegment> LineOnMap(const TMapProjection& projection, const TGeoPoint& from,
                                     const TGeoPoint& to);
