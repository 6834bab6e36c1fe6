// The main window as it grows and shrinks on a desktop screen: the control strip keeps the
// layout's places while the window is as wide as it, the map takes all the rest; a narrower
// window flows the strip into two rows, and a wider one gives the layout back exactly.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "layout_checks.h"
#include "ui/map/mapview.h"
#include "window_fixture.h"

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

using Names = std::vector<std::string>;
using Places = std::map<std::string, QRect>;

// The strip's places, without the map.
Places StripPlaces(const TfMontara& window) {
    Places places;
    for (const auto& [name, geometry] : layout::Geometries(window)) {
        if (name != "pbMap") {
            places[name] = geometry;
        }
    }
    return places;
}

class WindowLayoutTest : public MainWindowTest {
protected:
    void ShowActive() {
        CreateWindows();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }
    void ResizeTo(int width, int height) {
        window->resize(width, height);
        QCoreApplication::processEvents();
    }
    QWidget& Viewport() const { return *layout::Scroller(*window).viewport(); }
};

// Every control where the layout places it: those of a fixed size exactly; the labels, which
// grow to their text in this font, at their row and never further right than drawn; the
// country boxes, which size to their captions, at their places.
TEST_F(WindowLayoutTest, OpensWithEveryControlWhereTheLayoutPlacesIt) {
    ShowActive();
    ASSERT_GE(window->screen()->availableGeometry().width(), 1200);
    EXPECT_EQ(window->size(), QSize(1152, 725));
    EXPECT_FALSE(Probe::TwoRows(*window));
    const Places fixed = {
        {"stTitle", {168, 5, 816, 38}},       {"edName", {93, 64, 250, 31}},
        {"edRegion", {591, 64, 266, 31}},     {"cobElevation", {601, 64, 272, 31}},
        {"cobContinent", {713, 64, 154, 31}}, {"cobRegion", {591, 64, 284, 31}},
        {"edEval", {10, 190, 857, 28}},       {"btQuestion", {1050, 232, 94, 28}},
        {"sgEval", {984, 106, 160, 112}},     {"laEval", {952, 64, 192, 23}},
        {"btCancel", {928, 232, 94, 28}},     {"laFacts", {10, 222, 905, 22}},
        {"pbMap", {0, 266, 1152, 434}},       {"edSearch", {591, 64, 284, 31}},
    };
    const std::map<std::string, QPoint> labels = {
        {"Label1", {10, 68}},    {"laElevation", {518, 68}}, {"laUElevation", {878, 68}},
        {"laRegion", {398, 68}}, {"laContinent", {622, 68}}, {"laCountries", {10, 120}},
        {"laSearch", {518, 68}},
    };
    const std::map<std::string, QPoint> boxes = {
        {"cbCountry1", {10, 152}},  {"cbCountry2", {185, 152}}, {"cbCountry3", {360, 152}},
        {"cbCountry4", {535, 152}}, {"cbCountry5", {710, 152}},
    };
    EXPECT_TRUE(window->tvMountains->isHidden()) << "explore's table beside the map";
    for (const auto& [name, geometry] : layout::Geometries(*window)) {
        if (name == "tvMountains") {
            continue;
        }
        if (fixed.count(name)) {
            EXPECT_EQ(geometry, fixed.at(name)) << name;
        } else if (labels.count(name)) {
            const QPoint drawn = labels.at(name);
            EXPECT_EQ(geometry.y(), drawn.y()) << name;
            EXPECT_EQ(geometry.height(), 23) << name;
            EXPECT_LE(geometry.x(), drawn.x()) << name;
        } else {
            ASSERT_TRUE(boxes.count(name)) << name << " has no place in this test";
            EXPECT_EQ(geometry.topLeft(), boxes.at(name)) << name;
        }
    }
    EXPECT_EQ(layout::Geometries(*window).size(), fixed.size() + labels.size() + boxes.size() + 1);
}

// Grown, maximised or made short, the window keeps the strip as it is; the map takes the rest,
// down to its least height, below which the window scrolls (the strip's layout kept beside the
// scroll bar).
TEST_F(WindowLayoutTest, TheMapTakesAllTheRoomBelowTheStripThatKeepsItsPlaces) {
    ShowActive();
    const Places atOpening = StripPlaces(*window);
    const struct {
        const char* what;
        QSize size;  // empty: maximised
        bool scrolls;
    } cases[] = {
        {"grown", {1500, 900}, false},
        {"maximised", {}, false},
        {"short", {1152, 400}, true},
        {"back at the layout's size", {1152, 725}, false},
    };
    for (const auto& c : cases) {
        if (c.size.isEmpty()) {
            window->showMaximized();
            QCoreApplication::processEvents();
            ASSERT_TRUE(window->isMaximized());
            EXPECT_EQ(window->frameGeometry(), window->screen()->availableGeometry());
        } else {
            window->showNormal();
            ResizeTo(c.size.width(), c.size.height());
        }
        EXPECT_EQ(StripPlaces(*window), atOpening) << c.what;
        const QRect map = window->pbMap->geometry();
        EXPECT_EQ(map.topLeft(), QPoint(0, 266)) << c.what;
        EXPECT_EQ(map.width(), std::max(Viewport().width(), 1152)) << c.what;
        if (c.scrolls) {
            EXPECT_EQ(map.height(), 200 - 6) << c.what;
            EXPECT_GT(layout::Scroller(*window).verticalScrollBar()->maximum(), 0) << c.what;
        } else {
            EXPECT_EQ(map.bottom() + 1, Viewport().height()) << c.what;
            EXPECT_EQ(layout::Scroller(*window).verticalScrollBar()->maximum(), 0) << c.what;
        }
    }
}

// Narrowed by the user, the strip flows into two rows with every control in view and apart; as
// wide as the layout again, it is the layout exactly.
TEST_F(WindowLayoutTest, ANarrowWindowHasTwoRowsAndAWideOneTheLayoutAgain) {
    ShowActive();
    const Places atOpening = StripPlaces(*window);
    for (const int width : {1151, 900, 700}) {
        for (TMenuItem* kind : {window->mQuizElevation, window->mQuizRegion, window->mQuizContinent,
                                window->mQuizCountries}) {
            Choose(kind);
            ResizeTo(width, 725);
            Press();
            Press();
            const std::string what =
                std::to_string(width) + " px, " + kind->objectName().toStdString();
            EXPECT_TRUE(Probe::TwoRows(*window)) << what;
            EXPECT_EQ(layout::OutOfView(*window), Names{}) << what;
            EXPECT_EQ(layout::Overlaps(*window), Names{}) << what;
            EXPECT_EQ(window->pbMap->geometry().bottom() + 1, Viewport().height()) << what;
            EXPECT_GT(window->edEval->y(), window->cobElevation->geometry().bottom()) << what;
        }
    }
    ResizeTo(1152, 725);
    EXPECT_FALSE(Probe::TwoRows(*window));
    Choose(window->mQuizElevation);
    EXPECT_EQ(StripPlaces(*window), atOpening);
    EXPECT_EQ(window->pbMap->geometry(), QRect(0, 266, 1152, 434));
}

// Without the map the window is the strip alone, however it is sized or was maximised; with the
// map back it grows by the panel and can be sized again.
TEST_F(WindowLayoutTest, WithoutTheMapTheWindowIsTheStripAlone) {
    ShowActive();
    window->showMaximized();
    QCoreApplication::processEvents();
    Choose(window->mOptionsMap);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->height(), 285);
    ResizeTo(1300, 600);
    EXPECT_EQ(window->size(), QSize(1300, 285));
    ResizeTo(900, 600);
    EXPECT_TRUE(Probe::TwoRows(*window));
    EXPECT_EQ(window->height(), 25 + window->sgEval->geometry().bottom() + 5)
        << "the two rows alone";
    ResizeTo(1152, 600);
    EXPECT_EQ(window->height(), 285);

    Choose(window->mOptionsMap);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->height(), 725);
    ResizeTo(1152, 800);
    EXPECT_EQ(window->height(), 800);
    EXPECT_EQ(window->pbMap->height(), 800 - 25 - 266);
}

}  // namespace
