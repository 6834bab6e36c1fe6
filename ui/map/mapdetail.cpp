#include "ui/map/mapdetail.h"

#include <QString>
#include <QtGlobal>
#include <exception>
#include <utility>

#include "mountaindata/datafiles.h"
#include "ui/toolkit/guard.h"

TDetailedMap::~TDetailedMap() {
    if (reading_.valid()) {
        reading_.wait();  // the thread must not outlive what it reports to
    }
}

void TDetailedMap::SetFolder(const std::string& folder) {
    if (reading_.valid()) {
        reading_.wait();
        reading_ = {};  // what it read is of the old folder: Collect finds nothing
    }
    folder_ = folder;
    state_ = TState::NotRead;
    map_.clear();
    plane_ = TPlaneMap();
}

void TDetailedMap::Request() {
    if (state_ != TState::NotRead) {
        return;
    }
    if (folder_.empty()) {
        state_ = TState::Missing;
        emit Ready();
        return;
    }
    state_ = TState::Reading;
    reading_ = std::async(std::launch::async, [this, folder = folder_] {
        TWorldMap map;
        // A failure is kept in the future and reported by Collect, in the widget's thread; the
        // report is queued before the future is ready, so a destructor that waits for it comes
        // first and the queued call dies with the object.
        std::exception_ptr failure;
        try {
            ReadWorldMap(map, folder, DetailedWorldMapFile);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this, [this] { Collect(); }, Qt::QueuedConnection);
        if (failure) {
            std::rethrow_exception(failure);
        }
        return map;
    });
}

void TDetailedMap::Collect() {
    if (!reading_.valid()) {
        return;
    }
    try {
        map_ = reading_.get();
        state_ = map_.empty() ? TState::Missing : TState::Read;
        if (map_.empty()) {
            qWarning("The detailed world map holds no country; the map keeps its 1:50m borders.");
        }
    } catch (...) {
        state_ = TState::Missing;
        const QString where =
            QString::fromStdString(ErrorText(std::current_exception())).replace("\n\n", " - ");
        qWarning("The detailed world map is not used, the map keeps its 1:50m borders: %s",
                 qUtf8Printable(where));
    }
    emit Ready();
}

const TPlaneMap* TDetailedMap::PlaneFor(const TMapProjection& projection) {
    if (state_ != TState::Read) {
        return nullptr;
    }
    if (!plane_.InPlaneOf(projection)) {
        plane_ = TPlaneMap(map_, projection);
    }
    return &plane_;
}
