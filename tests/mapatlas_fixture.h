// The atlas map tests' small world and their fixture: a 600 x 300 map over two square
// countries, with the events that the mouse sends it.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <string>
#include <vector>

#include "ui/map/mapview.h"
// One square country, 40-50° N and 0-10° E, and a smaller one east of it.
inline TWorldMap Squareland() {
    return {{"Squareland", {{{40, 0}, {40, 10}, {50, 10}, {50, 0}}}},
            {"Eastland", {{{40, 10}, {40, 14}, {50, 14}, {50, 10}}}}};
}

// What the map shows once it has settled: the country names follow its first picture.
inline QImage Picture(TMapView& map) {
    map.grab();
    QCoreApplication::processEvents();
    return map.grab().toImage();
}

inline QPointF PixelOf(const TMapView& map, const TGeoPoint& place) {
    const TPlanePoint point = map.Projection().Forward(place);
    return {point.X, point.Y};
}

inline QPoint Rounded(const QPointF& pixel) {
    return {static_cast<int>(std::lround(pixel.x())), static_cast<int>(std::lround(pixel.y()))};
}

// The place shown under a pixel of the view.
inline TGeoPoint PlaceAt(const TMapView& map, const QPointF& pixel) {
    return *map.Projection().Inverse({pixel.x(), pixel.y()});
}

inline void Wheel(TMapView& map, const QPointF& at, int angle) {
    QWheelEvent wheel(at, map.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&map, &wheel);
}

// A press, moves of the left button to each point, and the release at the last.
inline void Drag(TMapView& map, const QPointF& from, const std::vector<QPointF>& through) {
    QTest::mousePress(&map, Qt::LeftButton, {}, Rounded(from));
    for (const QPointF& at : through) {
        QMouseEvent move(QEvent::MouseMove, at, map.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&map, &move);
    }
    QTest::mouseRelease(&map, Qt::LeftButton, {}, Rounded(through.back()));
}

class MapAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        map.resize(600, 300);
        map.SetWorldMap(Squareland());
        map.FrameArea({{45, 5}});
        map.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&map));
    }
    TMapView map;
};

inline void ExpectNear(const TGeoPoint& place, const TGeoPoint& expected, double degrees,
                       const std::string& what) {
    EXPECT_NEAR(place.Latitude, expected.Latitude, degrees) << what;
    EXPECT_NEAR(place.Longitude, expected.Longitude, degrees) << what;
}
