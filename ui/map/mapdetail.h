#pragma once

#include <QObject>
#include <future>
#include <string>

#include "mountaindata/mapprojection.h"
#include "mountaindata/planemap.h"
#include "mountaindata/worldmap.h"

// The 1:50m borders are simplified to about 0.02°; past this many pixels a degree of latitude
// they look coarse, and the map takes the 1:10m ones.
constexpr double DetailPixelsPerDegree = 60;

// The borders at 1:10m (worldmap-10m.txt) for a closely zoomed map: read in the background the
// first time a zoom asks for them, never at start. The file is optional: when it is missing or
// broken the map keeps its 1:50m borders, and a warning on the console says why.
class TDetailedMap : public QObject {
    Q_OBJECT
public:
    enum class TState { NotRead, Reading, Read, Missing };

    explicit TDetailedMap(QObject* parent = nullptr) : QObject(parent) {}
    ~TDetailedMap() override;

    // The data folder that holds the file; a map of another folder is forgotten.
    void SetFolder(const std::string& folder);
    // Starts reading, once; without a folder the map is missing.
    void Request();
    TState State() const { return state_; }
    // The map in the plane of the projection, taken into it on the first call for that plane;
    // nullptr until it is read.
    const TPlaneMap* PlaneFor(const TMapProjection& projection);

signals:
    // The map has been read, or found missing.
    void Ready();

private:
    void Collect();

    std::string folder_;
    TState state_ = TState::NotRead;
    std::future<TWorldMap> reading_;
    TWorldMap map_;
    TPlaneMap plane_;
};
