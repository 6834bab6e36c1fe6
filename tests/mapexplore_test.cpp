// Exploring the map: the mountains of a list as triangles of their elevation class, one of
// them selected by the mouse or by the keyboard alone (west to east), its name on the map and
// its name and facts told to screen readers.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "accessibility_on.h"
#include "ui/map/mapstyle.h"
#include "ui/map/mapview.h"

namespace {

// Both lists are global because the accessibility update handler is a plain function and can't
// reach the fixture. SetUp clears them before it installs the handler, so each test sees only its
// own events.
std::vector<std::string> descriptions;  // told by the map, in order
std::vector<std::string> focused;       // the map's items that took the focus: "name: facts"

// Collects what the map tells assistive software and drops events from other objects, such as the
// two buttons. The fixture sets no object name, so the match relies on the map being called pbMap
// without the test's help; under another name both lists would stay empty.
void CatchDescriptions(QAccessibleEvent* event) {
    if (event->object() == nullptr || event->object()->objectName() != "pbMap") {
        return;
    }
    if (event->type() == QAccessible::DescriptionChanged) {
        descriptions.push_back(
            event->accessibleInterface()->text(QAccessible::Description).toStdString());
    } else if (event->type() == QAccessible::Focus && event->child() >= 0) {
        // With a child index of zero or more, the event's interface is that child, here one
        // mountain, and not the map. Focus on the map as a whole carries index -1 and is left out.
        QAccessibleInterface* item = event->accessibleInterface();
        // These checks run while the event is being delivered, so the map must have updated its
        // selection before it announces the focus.
        EXPECT_TRUE(item->state().focused);
        EXPECT_TRUE(item->state().selected);
        focused.push_back(
            (item->text(QAccessible::Name) + ": " + item->text(QAccessible::Description))
                .toStdString());
    }
}

// Given out of order: the order west to east is Aneto, Mont Blanc, Monte Rosa, Triglav.
const std::vector<TMapView::TExploreMark> Alps = {
    {{45.833, 6.865}, "Mont Blanc", "4,806 m (15,768 ft) - Countries: France, Italy", 9},
    {{46.379, 13.837}, "Triglav", "2,864 m (9,396 ft) - Country: Slovenia", 2},
    {{42.631, 0.657}, "Aneto", "3,404 m (11,168 ft) - Country: Spain", 5},
    {{45.937, 7.867}, "Monte Rosa", "4,634 m (15,203 ft) - Countries: Italy, Switzerland", 8},
};
// Indices into Alps sorted by longitude: 0.657 (2), 6.865 (0), 7.867 (3), 13.837 (1). Change it
// together with Alps.
const int WestToEast[] = {2, 0, 3, 1};

// One rectangle, 38-50° N and 5° W to 20° E, wide enough to hold all the Alps marks and the quiz
// places used further down.
TWorldMap Land() {
    return {{"Land", {{{38, -5}, {38, 20}, {50, 20}, {50, -5}}}}};
}

// The map stands between two buttons so that Tab has somewhere to come from and somewhere to go.
// Each test starts already exploring, with nothing selected.
class MapExploreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        before = new QPushButton("Before", &window);
        map = new TMapView(&window);
        after = new QPushButton("After", &window);
        layout->addWidget(before);
        layout->addWidget(map);
        layout->addWidget(after);
        map->setMinimumSize(800, 400);
        map->SetWorldMap(Land());
        std::vector<TGeoPoint> places;
        for (const auto& mark : Alps) {
            places.push_back(mark.Place);
        }
        // The frame is set before exploring starts, so it is the view that tests leaving explore
        // mode begin from.
        map->FrameArea(places);
        QStringList classes;
        // Ten names, for classes 0 to 9; the highest class in Alps is 9.
        for (int i = 0; i < 10; ++i) {
            classes << QString("class %1").arg(i);
        }
        map->ShowExplore(Alps, classes);
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window. A failure here ends SetUp, and the test body is
        // then skipped.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        descriptions.clear();
        focused.clear();
        // Where accessibility can't be switched on, no handler is installed and the lists stay
        // empty; the tests therefore check QAccessible::isActive() before comparing them.
        if (SwitchAccessibilityOn()) {
            QAccessible::installUpdateHandler(&CatchDescriptions);
        }
    }
    // The window is destroyed only after TearDown, so removing the handler first keeps events from
    // its destruction out of the lists.
    void TearDown() override { QAccessible::installUpdateHandler(nullptr); }

    // Projects at each call, so the pixel follows the current zoom and pan; don't keep the result
    // across a view change. Rounded, as mouse clicks take whole pixels.
    QPoint PixelOf(int mark) const {
        const TPlanePoint at = map->Projection().Forward(Alps[static_cast<size_t>(mark)].Place);
        return {static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y))};
    }
    // The form shared by the map's accessible description and the focus records, for example
    // "Aneto: 3,404 m (11,168 ft) - Country: Spain".
    std::string Told(int mark) const {
        return (Alps[static_cast<size_t>(mark)].Name + ": " + Alps[static_cast<size_t>(mark)].Facts)
            .toStdString();
    }
    // The selected mountain's name on the map, beside its triangle.
    void ExpectNamed(int mark) {
        const auto labels = map->Labels();
        const auto named = std::find_if(labels.begin(), labels.end(), [](const auto& label) {
            return label.Kind == TMapView::TLabelKind::Selected;
        });
        // Guards the dereferences below. A failed ASSERT leaves only this helper; the calling test
        // runs on.
        ASSERT_NE(named, labels.end());
        EXPECT_EQ(named->Text, Alps[static_cast<size_t>(mark)].Name);
        // A box of 160 x 80 centred on the mark: for a mark at (400, 200) it spans 320 to 480
        // across and 160 to 240 down. The label need only overlap it, so it may sit on either side
        // of the triangle.
        const QRectF near = QRectF(PixelOf(mark) - QPoint(80, 40), QSizeF(160, 80));
        EXPECT_TRUE(near.intersects(named->Box));
    }

    // Held by value, and as parent it deletes the buttons and the map; the raw pointers below must
    // not be deleted.
    QWidget window;
    QPushButton* before;
    TMapView* map;
    QPushButton* after;
};

TEST_F(MapExploreTest, TrianglesTakeTheColourOfTheirClass) {
    const QImage image = map->grab().toImage();
    for (size_t i = 0; i < Alps.size(); ++i) {
        // Sampled two pixels below the mark's own pixel.
        const QColor drawn = image.pixelColor(PixelOf(static_cast<int>(i)) + QPoint(0, 2));
        const QColor wanted = ClassColor(Alps[i].Class);
        // The three channel differences are summed, so being off by 8, 10 and 10 gives 28 and
        // passes, while 10 in each channel gives 30 and fails.
        EXPECT_LT(std::abs(drawn.red() - wanted.red()) + std::abs(drawn.green() - wanted.green()) +
                      std::abs(drawn.blue() - wanted.blue()),
                  30)
            << Alps[i].Name.toStdString();
    }
}

TEST_F(MapExploreTest, ClickSelectsAMountainAndTellsIt) {
    QSignalSpy changed(map, &TMapView::SelectionChanged);
    EXPECT_EQ(map->accessibleDescription(), "No mountain selected");
    // Two different mountains, so the second click has to replace a selection and not just make
    // one.
    for (const int mark : {3, 1}) {
        QTest::mouseClick(map, Qt::LeftButton, {}, PixelOf(mark));
        EXPECT_EQ(map->Selected(), mark);
        ASSERT_FALSE(changed.isEmpty());
        // Taking the signal out of the spy means that, with one signal per click, the second round
        // can't pass on the first round's.
        EXPECT_EQ(changed.takeLast().at(0).toInt(), mark);
        EXPECT_EQ(map->accessibleDescription().toStdString(), Told(mark));
        ExpectNamed(mark);
        EXPECT_EQ(map->ToolTipAt(PixelOf(mark)), Alps[static_cast<size_t>(mark)].Name + "\n" +
                                                     Alps[static_cast<size_t>(mark)].Facts);
    }
    EXPECT_TRUE(map->hasFocus()) << "the keys go on from the clicked mountain";
    if (QAccessible::isActive()) {
        EXPECT_EQ(descriptions, (std::vector<std::string>{Told(3), Told(1)}));
    }
}

// By the keyboard alone: Tab into the map selects the westernmost mountain, each Tab the next
// to the east, and after the easternmost the focus goes on; the arrows step too, and
// Shift+Tab back.
TEST_F(MapExploreTest, KeyboardStepsThroughTheMountainsFromWestToEast) {
    before->setFocus();
    std::vector<std::string> told;
    for (const int mark : WestToEast) {
        // The key goes to whatever has the focus: the first Tab to the button before the map, the
        // later ones to the map itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), map);
        EXPECT_EQ(map->Selected(), mark);
        EXPECT_EQ(map->accessibleDescription().toStdString(), Told(mark));
        ExpectNamed(mark);
        told.push_back(Told(mark));
    }
    QTest::keyClick(map, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after) << "Tab leaves after the easternmost";
    // Coming back selects nothing new, so nothing is added to told here; the comparison at the end
    // would catch a repeated announcement.
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), map);
    EXPECT_EQ(map->Selected(), WestToEast[3]) << "the selection kept";
    QTest::keyClick(map, Qt::Key_Backtab);
    EXPECT_EQ(map->Selected(), WestToEast[2]);
    told.push_back(Told(WestToEast[2]));
    // Starts from position 2, Monte Rosa. Left and Up step west, Right and Down east; the third
    // Left and the last Right meet an end and must change nothing.
    const struct {
        Qt::Key key;
        int selected;  // in WestToEast
    } arrows[] = {{Qt::Key_Left, 1},  {Qt::Key_Left, 0},  {Qt::Key_Left, 0},
                  {Qt::Key_Right, 1}, {Qt::Key_Down, 2},  {Qt::Key_Up, 1},
                  {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 3}};
    for (const auto& arrow : arrows) {
        const int was = map->Selected();
        QTest::keyClick(map, arrow.key);
        EXPECT_EQ(map->Selected(), WestToEast[arrow.selected]) << arrow.key;
        // Only real changes count as told: seven of the nine arrows, which with four Tabs and one
        // Shift+Tab makes twelve announcements.
        if (map->Selected() != was) {
            told.push_back(Told(map->Selected()));
        }
    }
    EXPECT_EQ(QApplication::focusWidget(), map) << "the arrows stay at the ends";
    if (QAccessible::isActive()) {
        EXPECT_EQ(descriptions, told) << "each selection told once";
        // Screen readers speak what takes the focus: each selection is an item of the map.
        EXPECT_EQ(focused, told);
    }
}

// Each explored mountain is an item of the map for screen readers: its name, its facts, its
// place on the screen, the selected one selected.
TEST_F(MapExploreTest, MountainsAreItemsOfTheMapForScreenReaders) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(map);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), "Map");
    std::vector<std::string> names;
    QAccessibleInterface* montBlanc = nullptr;
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface* item = reader->child(i);
        if (item->role() != QAccessible::ListItem) {
            continue;  // the zoom buttons
        }
        // Index and child must agree even with other children among the items, so i counts all
        // children and not just mountains.
        EXPECT_EQ(reader->indexOfChild(item), i);
        EXPECT_EQ(item->parent(), reader);
        names.push_back(item->text(QAccessible::Name).toStdString());
        if (item->text(QAccessible::Name) == "Mont Blanc") {
            montBlanc = item;
        }
    }
    // Items keep the order given to ShowExplore, not the west to east order of the keys.
    EXPECT_EQ(names, (std::vector<std::string>{"Mont Blanc", "Triglav", "Aneto", "Monte Rosa"}));
    ASSERT_NE(montBlanc, nullptr);
    EXPECT_EQ(montBlanc->text(QAccessible::Description), Alps[0].Facts);
    // Accessible rectangles are in screen coordinates, hence the mapping to global.
    EXPECT_TRUE(montBlanc->rect().contains(map->mapToGlobal(PixelOf(0))));
    EXPECT_FALSE(montBlanc->state().selected);
    map->SelectAndCentre(0);
    // The interface fetched before the selection must report the new state, as a screen reader may
    // hold on to it.
    EXPECT_TRUE(montBlanc->state().selected);
    map->HideExplore();
    for (int i = 0; i < reader->childCount(); ++i) {
        EXPECT_NE(reader->child(i)->role(), QAccessible::ListItem) << "no mountains left";
    }
}

TEST_F(MapExploreTest, SelectAndCentreShowsTheMountainClosely) {
    QSignalSpy changed(map, &TMapView::SelectionChanged);
    map->SelectAndCentre(3);
    EXPECT_EQ(map->Selected(), 3);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_GE(map->View().Zoom, 4);
    const QPoint at = PixelOf(3);
    // The pixel is rounded and the halves are whole-number divisions, so one pixel of slack is
    // allowed.
    EXPECT_NEAR(at.x(), map->width() / 2, 1);
    EXPECT_NEAR(at.y(), map->height() / 2, 1);
    ExpectNamed(3);
    // -1 stands for no selection, both as argument and as result.
    map->SelectAndCentre(-1);
    EXPECT_EQ(map->Selected(), -1);
    EXPECT_EQ(map->accessibleDescription(), "No mountain selected");

    map->HideExplore();
    EXPECT_TRUE(map->ExploreMarks().empty());
    EXPECT_EQ(map->accessibleDescription(), "No mark set") << "back to the quiz";
    EXPECT_EQ(map->focusPolicy(), Qt::ClickFocus);
}

// While explored the map shows the list's mountains alone: the quiz's marks, its cross and its
// view are put aside, and come back exactly as they were when explore ends.
TEST_F(MapExploreTest, TheQuizMarksAndViewComeBackAfterExploring) {
    // SetUp left the map exploring; the quiz state has to be built outside that mode.
    map->HideExplore();
    const TGeoPoint cross{44.2, 10.4};
    // One mark with a cross and one without, so the comparison after exploring covers both cases.
    map->AddSeriesMark({{44.0, 11.0}, true, "Cimone", "2,165 m", cross});
    map->AddSeriesMark({{40.0, 15.0}, false, "Cervati", "1,899 m"});
    map->SetPointing(true);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(300, 200));
    ASSERT_TRUE(map->Mark().has_value());
    map->ShowAsked({41.0, 14.0}, "Matese", true, 150);
    map->SeriesEnded();
    // Moves the view off its default, so that a mere reset on leaving explore mode would fail the
    // test.
    map->ZoomBy(2);
    map->PanBy({-30, 20});
    // A snapshot by value, since the map's own state changes below. The initialisers follow the
    // member order.
    const struct {
        std::vector<TMapView::TSeriesMark> series;
        std::optional<TMapView::TAsked> asked;
        std::optional<TGeoPoint> mark;
        bool pointing, joined;
        TMapZoom view;
        std::vector<TMapView::TLabel> labels;
        QString description;
    } quiz = {map->SeriesMarks(),   map->Asked(), map->Mark(),   map->Pointing(),
              map->CrossesJoined(), map->View(),  map->Labels(), map->accessibleDescription()};
    ASSERT_GT(quiz.view.Zoom, 1);
    // Projects when called, so the same place gives the right pixel both under the explore view
    // and under the restored one.
    const auto pixel = [this](const TGeoPoint& place) {
        const TPlanePoint at = map->Projection().Forward(place);
        return QPointF(at.X, at.Y);
    };

    map->ShowExplore(Alps, QStringList{"low", "high"});
    EXPECT_TRUE(map->SeriesMarks().empty());
    EXPECT_FALSE(map->Asked().has_value());
    EXPECT_FALSE(map->Mark().has_value());
    EXPECT_FALSE(map->Pointing()) << "a click selects, it sets no cross";
    EXPECT_EQ(map->View().Zoom, 1) << "every mountain in view";
    EXPECT_TRUE(map->ToolTipAt(pixel(quiz.series[0].Place)).isEmpty());
    for (const auto& label : map->Labels()) {
        EXPECT_EQ(label.Kind, TMapView::TLabelKind::Country) << label.Text.toStdString();
    }
    // The same pixel that set the quiz's cross above must set none now.
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_FALSE(map->Mark().has_value());
    // Leaves the explore view zoomed in, so HideExplore has to bring back the quiz's view and
    // can't just keep the current one.
    map->SelectAndCentre(1);
    ASSERT_GE(map->View().Zoom, 4);

    map->HideExplore();
    ASSERT_EQ(map->SeriesMarks().size(), quiz.series.size());
    for (size_t i = 0; i < quiz.series.size(); ++i) {
        EXPECT_EQ(map->SeriesMarks()[i].Name, quiz.series[i].Name);
        EXPECT_EQ(map->SeriesMarks()[i].Right, quiz.series[i].Right);
        EXPECT_EQ(map->SeriesMarks()[i].Cross.has_value(), quiz.series[i].Cross.has_value());
    }
    ASSERT_TRUE(map->Asked().has_value());
    EXPECT_EQ(map->Asked()->Name, quiz.asked->Name);
    EXPECT_EQ(map->Asked()->ToleranceKm, quiz.asked->ToleranceKm);
    ASSERT_TRUE(map->Mark().has_value());
    EXPECT_EQ(map->Mark()->Latitude, quiz.mark->Latitude);
    EXPECT_EQ(map->Mark()->Longitude, quiz.mark->Longitude);
    EXPECT_EQ(map->Pointing(), quiz.pointing);
    EXPECT_EQ(map->CrossesJoined(), quiz.joined);
    // Compared exactly, without tolerance: the view must return as the same numbers.
    EXPECT_EQ(map->View().Zoom, quiz.view.Zoom);
    EXPECT_EQ(map->View().ShiftX, quiz.view.ShiftX);
    EXPECT_EQ(map->View().ShiftY, quiz.view.ShiftY);
    const auto labels = map->Labels();
    // Asserted first, because the loop indexes both lists; the order of the labels must match as
    // well.
    ASSERT_EQ(labels.size(), quiz.labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].Text, quiz.labels[i].Text);
        EXPECT_EQ(labels[i].Box, quiz.labels[i].Box) << labels[i].Text.toStdString();
    }
    EXPECT_EQ(map->accessibleDescription(), quiz.description);
    EXPECT_EQ(map->ToolTipAt(pixel(quiz.series[1].Place)), "Cervati\n1,899 m");
}

}  // namespace
