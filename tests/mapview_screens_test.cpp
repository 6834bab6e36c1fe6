// The map widget on a desktop of two screens, the second of twice the pixel ratio of the
// first: what it draws after it moved from one to the other.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <memory>

#include "ui/map/mapview.h"

namespace {

// One square country, 40-50° N and 0-10° E, with a square lake in its middle.
TWorldMap Squareland() {
    return {{"Squareland",
             {{{40, 0}, {40, 10}, {50, 10}, {50, 0}},
              {{44.5, 4.5}, {44.5, 5.5}, {45.5, 5.5}, {45.5, 4.5}}}}};
}

// Where a window stands on the screen.
QPoint On(const QScreen* screen) {
    return screen->geometry().topLeft() + QPoint(100, 100);
}

// A map with marks of every kind, shown on the screen, at the zoom.
std::unique_ptr<TMapView> MapOn(QScreen* screen, double zoom) {
    auto map = std::make_unique<TMapView>();
    map->setGeometry(QRect(On(screen), QSize(300, 150)));
    map->SetWorldMap(Squareland());
    map->FrameArea({{45, 5}});
    map->AddSeriesMark({42, 2}, true);
    map->AddSeriesMark({43, 8}, false);
    map->ShowAsked({48, 3}, QStringLiteral("Peak"), false);
    map->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(map.get()));
    map->ZoomAbout(QPointF(100, 60), zoom);
    map->grab();  // the country names follow the first picture
    QCoreApplication::processEvents();
    // The pictures compare the drawing, not the focus frame: the map a click can focus takes
    // the focus of the window shown last.
    map->clearFocus();
    return map;
}

TEST(MapViewOnTwoScreens, DrawsItsMapAndMarksAnewAtAScreensPixelRatio) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "tests/two_screens.json";
    QScreen* plain = screens[0];
    QScreen* sharp = screens[1];
    ASSERT_EQ(plain->devicePixelRatio(), 1);
    ASSERT_EQ(sharp->devicePixelRatio(), 2);

    // The list's view, and a view zoomed in closely: its map is drawn at the new ratio too.
    for (const double zoom : {1.0, 8.0}) {
        const auto moved = MapOn(plain, zoom);
        const QImage plainPicture = moved->grab().toImage();
        EXPECT_EQ(plainPicture.devicePixelRatio(), 1);
        moved->move(On(sharp));
        QCoreApplication::processEvents();
        ASSERT_EQ(moved->screen(), sharp);
        const QImage sharpPicture = moved->grab().toImage();
        ASSERT_EQ(sharpPicture.devicePixelRatio(), 2);
        EXPECT_TRUE(sharpPicture == MapOn(sharp, zoom)->grab().toImage())
            << "as sharp as a map that was never on the other screen, zoom " << zoom;
        moved->move(On(plain));
        QCoreApplication::processEvents();
        EXPECT_TRUE(moved->grab().toImage() == plainPicture) << "and back again, zoom " << zoom;
    }
}

}  // namespace
