// Explore: the mountains of the current list on the map, in a table and behind a search field,
// one selected at a time, the map and the table in step; played by mouse and by keyboard
// alone; leaving gives back the quiz as it was; nothing is scored or kept.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "accessibility_on.h"
#include "explore_fixture.h"
#include "quiz/elevations.h"
#include "quiz/facts.h"

namespace {

// Every file under the test's home, by path, with its contents.
std::map<std::string, std::string> FilesAtHome() {
    std::map<std::string, std::string> files;
    const std::filesystem::path home = std::getenv("HOME");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            files[entry.path().string()] = text.str();
        }
    }
    return files;
}

TEST_F(ExploreTest, ShowsEveryMountainOfTheListWithItsFacts) {
    StartExploring();
    EXPECT_EQ(window->stTitle->text(), "Geography quiz: European Mountains - Explore map.");
    EXPECT_TRUE(window->mQuizExplore->Checked());
    EXPECT_EQ(Model().rowCount(), 15) << "the twelve Euro Peaks and the three added";
    EXPECT_EQ(Model().columnCount(), 4);
    const TExploreModel::TRow& mont = RowNamed("Mont Blanc");
    EXPECT_EQ(mont.Countries, "France, Italy") << "as the countries quiz shows them";
    EXPECT_EQ(mont.Region, "Alps");
    EXPECT_EQ(mont.ElevationText.toStdString(), NumberText(4806) + " m");
    const TMountain* record = nullptr;
    for (const TMountain& m : Probe::Mountains(*window)) {
        if (m.Name == "Mont Blanc") {
            record = &m;
        }
    }
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(mont.Facts.toStdString(), FactsText(*record, "m"));
    // The elevation class is the elevation list's interval that holds it.
    const QStringList classes = Model().ClassTexts();
    ASSERT_EQ(classes.size(), 10);
    EXPECT_EQ(classes[mont.Class].toStdString(),
              ElevationClass(Probe::Continents(*window)[4].Limits, "m", 4806));
    EXPECT_EQ(RowNamed("Low Hill").Class, 0) << "below the lowest limit: the lowest class";
    // On the map each mountain is a triangle of its class, and the legend gives the classes
    // from the lowest, with the unit.
    ASSERT_EQ(Map().ExploreMarks().size(), 15u);
    for (const TMapView::TExploreMark& mark : Map().ExploreMarks()) {
        EXPECT_EQ(mark.Class, RowNamed(mark.Name.toStdString()).Class) << mark.Name.toStdString();
    }
    const std::vector<TLegendRow>& legend = Map().LegendRows();
    ASSERT_EQ(legend.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(legend[i].Sprite, TSprite::Class) << i;
        EXPECT_EQ(legend[i].Class, i);
        EXPECT_EQ(legend[i].Text, classes[i] + " m");
    }
    for (const char* quizOnly : {"cobElevation", "laElevation", "edEval", "btCancel"}) {
        EXPECT_TRUE(Control(quizOnly)->isHidden()) << quizOnly;
    }
    for (const char* shown : {"edSearch", "laSearch", "tvMountains", "pbMap", "btQuestion"}) {
        EXPECT_TRUE(Control(shown)->isVisible()) << shown;
    }
    EXPECT_EQ(layout::Overlaps(*window), Names{});
    EXPECT_EQ(layout::OutOfView(*window), Names{});
    EXPECT_EQ(Focus(), window->edSearch);
}

// A click on a row selects the mountain on the map, which moves only to show it; a click on the
// map selects its row, and the map stays as it is under the pointer.
TEST_F(ExploreTest, ByMouseTheMapAndTheTableFollowEachOther) {
    StartExploring();
    Map().ZoomBy(8);  // Mönch and Mont Blanc close together, Euro Peak 03 beside them
    for (const char* name : {"Mönch", "Euro Peak 03", "Mont Blanc", "Euro Peak 12"}) {
        const TMapZoom view = Map().View();
        const bool shown =
            Map().rect().adjusted(40, 40, -40, -40).contains(PixelOf(*RowNamed(name).Summit));
        ClickRow(name);
        ExpectSelected(name);
        EXPECT_TRUE(Map().rect().contains(PixelOf(*RowNamed(name).Summit))) << name;
        EXPECT_EQ(Map().View().Zoom, view.Zoom) << name;
        if (shown) {
            EXPECT_EQ(Map().View().ShiftX, view.ShiftX) << name << ": in view, the map stays";
            EXPECT_EQ(Map().View().ShiftY, view.ShiftY) << name;
        }
    }
    Map().ResetView();
    for (const char* name : {"Euro Peak 11", "Mönch", "Low Hill"}) {
        const TMapZoom view = Map().View();
        QTest::mouseClick(&Map(), Qt::LeftButton, {}, PixelOf(*RowNamed(name).Summit));
        ExpectSelected(name);
        EXPECT_EQ(Map().View().Zoom, view.Zoom) << name;
        EXPECT_EQ(Map().View().ShiftX, view.ShiftX) << name;
        EXPECT_EQ(Map().View().ShiftY, view.ShiftY) << name;
    }
    // A mountain the search hides shows again when chosen on the map.
    window->edSearch->setText("peak 0");
    ASSERT_EQ(TableNames().size(), 9u);
    QTest::mouseClick(&Map(), Qt::LeftButton, {}, PixelOf(*RowNamed("Mont Blanc").Summit));
    ExpectSelected("Mont Blanc");
    EXPECT_EQ(TableNames().size(), 15u);
}

std::vector<std::string> heard;  // the map's mountains that took the focus: "name: facts"

void CatchFocusedMountains(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus && event->child() >= 0 && event->object() &&
        event->object()->objectName() == "pbMap") {
        QAccessibleInterface* item = event->accessibleInterface();
        heard.push_back(
            (item->text(QAccessible::Name) + ": " + item->text(QAccessible::Description))
                .toStdString());
    }
}

// Tab from the search into the table, the arrows step through it, Return takes the keyboard to
// the map, where the arrows and Tab step from west to east, the table following, and a screen
// reader hears each mountain's name and facts; Escape leaves.
TEST_F(ExploreTest, ByKeyboardAloneTabArrowsAndReturn) {
    StartExploring();
    ASSERT_EQ(Focus(), window->edSearch);
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), window->tvMountains);
    const Names order = TableNames();
    ASSERT_EQ(order.front(), "Euro Peak 12") << "the highest first";
    Key(Qt::Key_Down);
    const std::string first = CurrentName();
    EXPECT_FALSE(first.empty());
    ExpectSelected(first);
    Key(Qt::Key_Down);
    const std::string second = CurrentName();
    EXPECT_NE(second, first);
    ExpectSelected(second);
    Key(Qt::Key_Up);
    ExpectSelected(first);
    Key(Qt::Key_End, Qt::ControlModifier);
    ExpectSelected(order.back());
    Key(Qt::Key_Return);
    EXPECT_EQ(Focus(), &Map()) << "Return goes to the mountain on the map";
    ExpectSelected(order.back());
    EXPECT_EQ(window->btQuestion->text(), "Start") << "Return pressed no button";

    // West to east: Low Hill in Spain, then the Euro Peaks along the Alps with Mont Blanc
    // between the second and the third.
    ASSERT_EQ(order.back(), "Low Hill");
    heard.clear();
    const bool hearing = SwitchAccessibilityOn();
    QAccessible::installUpdateHandler(&CatchFocusedMountains);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* selected;
    } steps[] = {
        {Qt::Key_Right, {}, "Euro Peak 01"},   {Qt::Key_Tab, {}, "Euro Peak 02"},
        {Qt::Key_Down, {}, "Mont Blanc"},      {Qt::Key_Left, {}, "Euro Peak 02"},
        {Qt::Key_Backtab, {}, "Euro Peak 01"}, {Qt::Key_Up, {}, "Low Hill"},
    };
    std::vector<std::string> told;
    for (const auto& step : steps) {
        Key(step.key, step.modifiers);
        ASSERT_EQ(Focus(), &Map()) << step.selected;
        ExpectSelected(step.selected);
        told.push_back(std::string(step.selected) + ": " +
                       RowNamed(step.selected).Facts.toStdString());
    }
    QAccessible::installUpdateHandler(nullptr);
    if (hearing) {
        EXPECT_EQ(heard, told);
    }
    Key(Qt::Key_Backtab);
    EXPECT_NE(Focus(), &Map()) << "Shift+Tab leaves the map at its west end";
    ExpectSelected("Low Hill");
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window->Exploring());
    EXPECT_EQ(window->btQuestion->text(), "Start") << "Escape ended no series";
}

// What the quiz showed before comes back, however explore is left: the kind, the list, the
// phase, the series' marks, the counts, the verdict and the controls shown.
TEST_F(ExploreTest, LeavingGivesBackTheQuizAsItWas) {
    struct TQuizState {
        int kind;
        std::string list;
        QString phase, title, name, verdict, facts;
        std::vector<std::string> counts;
        size_t marks;
        Names shown;
        bool operator==(const TQuizState& o) const {
            return kind == o.kind && list == o.list && phase == o.phase && title == o.title &&
                   name == o.name && verdict == o.verdict && facts == o.facts &&
                   counts == o.counts && marks == o.marks && shown == o.shown;
        }
    };
    const auto state = [this] {
        Names shown;
        for (const QWidget* control : layout::ShownControls(*window)) {
            shown.push_back(layout::Name(control));
        }
        return TQuizState{Probe::QuizType(*window),
                          Probe::List(*window),
                          window->btQuestion->text(),
                          window->stTitle->text(),
                          window->edName->text(),
                          window->edEval->text(),
                          window->laFacts->text(),
                          GridCounts(),
                          window->pbMap->SeriesMarks().size(),
                          shown};
    };
    CreateWindowsOver(ExploreWorld());
    ShowActive();
    const struct {
        const char* how;
        std::function<void()> leave;
    } ways[] = {
        {"Escape", [] { Key(Qt::Key_Escape); }},
        {"the menu item again", [this] { Choose(window->mQuizExplore); }},
    };
    for (const auto& way : ways) {
        for (TMenuItem* kind : {window->mQuizCountries, window->mQuizLocation}) {
            Choose(kind);
            Press();
            if (kind == window->mQuizLocation) {
                QTest::mouseClick(&Map(), Qt::LeftButton, {}, Map().rect().center());
            }
            Press();  // judged: between questions explore may be chosen
            ASSERT_EQ(window->btQuestion->text(), "Question");
            Map().ZoomBy(2);  // the user's own view of the verdict
            const TQuizState before = state();
            const std::optional<TMapView::TAsked> asked = Map().Asked();
            const std::optional<TGeoPoint> mark = Map().Mark();
            const TMapZoom view = Map().View();
            const QSize size = Map().size();
            QWidget* focus = Focus();
            Choose(window->mQuizExplore);
            ASSERT_TRUE(window->Exploring()) << way.how;
            EXPECT_TRUE(Map().SeriesMarks().empty()) << "the list's mountains alone";
            EXPECT_FALSE(Map().Asked().has_value());
            QTest::mouseClick(&Map(), Qt::LeftButton, {}, PixelOf(*RowNamed("Mönch").Summit));
            ExpectSelected("Mönch");
            window->edSearch->setText("Mont Blanc");
            window->edSearch->setFocus();
            Key(Qt::Key_Return);
            ExpectCentred("Mont Blanc");
            way.leave();
            EXPECT_FALSE(window->Exploring()) << way.how;
            EXPECT_TRUE(state() == before) << way.how << ", " << kind->objectName().toStdString();
            ASSERT_EQ(Map().Asked().has_value(), asked.has_value());
            EXPECT_EQ(Map().Asked()->Name, asked->Name) << way.how;
            EXPECT_EQ(Map().Asked()->ToleranceKm, asked->ToleranceKm) << way.how;
            ASSERT_EQ(Map().Mark().has_value(), mark.has_value()) << way.how;
            if (mark) {
                EXPECT_EQ(Map().Mark()->Latitude, mark->Latitude) << way.how;
                EXPECT_EQ(Map().Mark()->Longitude, mark->Longitude) << way.how;
            }
            EXPECT_EQ(Map().size(), size) << way.how;
            EXPECT_EQ(Map().View().Zoom, view.Zoom) << way.how;
            EXPECT_EQ(Map().View().ShiftX, view.ShiftX) << way.how;
            EXPECT_EQ(Map().View().ShiftY, view.ShiftY) << way.how;
            EXPECT_EQ(Focus(), focus) << way.how;
            ASSERT_FALSE(Map().LegendRows().empty());
            EXPECT_EQ(Map().LegendRows().front().Sprite, TSprite::Summit) << "the quiz's legend";
            Press();
            EXPECT_EQ(window->btQuestion->text(), "Answer") << "the series goes on";
            window->btCancel->click();
        }
    }

    // The main button leaves and does what it says; a kind leaves and sets itself up.
    Choose(window->mQuizElevation);
    Choose(window->mQuizExplore);
    Press();
    EXPECT_FALSE(window->Exploring());
    EXPECT_EQ(window->btQuestion->text(), "Answer") << "Start started the series";
    EXPECT_FALSE(window->cobElevation->isHidden());
    window->btCancel->click();
    Choose(window->mQuizExplore);
    Choose(window->mQuizRegion);
    EXPECT_FALSE(window->Exploring());
    EXPECT_EQ(Probe::QuizType(*window), 1);
    EXPECT_TRUE(window->tvMountains->isHidden());
    EXPECT_FALSE(window->cobRegion->isHidden());

    // Without "Show map" explore shows the map for itself, and the strip alone comes back.
    Choose(window->mOptionsMap);
    ASSERT_EQ(window->height(), 285);
    Choose(window->mQuizExplore);
    EXPECT_TRUE(Map().isVisible());
    EXPECT_FALSE(window->mOptionsMap->Enabled());
    EXPECT_FALSE(window->mOptionsMap->Checked()) << "the option itself unchanged";
    EXPECT_GE(Map().height(), 200 - 6);
    Key(Qt::Key_Escape);
    EXPECT_EQ(window->height(), 285);
    EXPECT_FALSE(Map().isVisibleTo(window.get()));
    EXPECT_TRUE(window->mOptionsMap->Enabled());
}

// Selecting, searching, sorting and leaving keep nothing: no answer, no series, no option.
TEST_F(ExploreTest, NothingIsKeptWhileExploring) {
    CreateWindowsOver(ExploreWorld());
    ShowActive();
    Choose(window->mOptionsFeet);  // kept before exploring
    const std::map<std::string, std::string> before = FilesAtHome();
    ASSERT_FALSE(before.empty());
    Choose(window->mQuizExplore);
    QTest::keyClicks(window->edSearch, "mon");
    Key(Qt::Key_Return);
    Key(Qt::Key_Down);
    Table().sortByColumn(TExploreModel::Name, Qt::AscendingOrder);
    QTest::mouseClick(&Map(), Qt::LeftButton, {}, PixelOf(*RowNamed("Low Hill").Summit));
    Key(Qt::Key_Escape);
    ASSERT_FALSE(window->Exploring());
    EXPECT_TRUE(FilesAtHome() == before);
}

// A screen reader is told what each control is for, and hears a row's name with its facts.
TEST_F(ExploreTest, EveryControlIsNamedAndARowCarriesItsFacts) {
    StartExploring();
    EXPECT_EQ(window->laSearch->buddy(), window->edSearch);
    EXPECT_FALSE(window->edSearch->accessibleName().isEmpty());
    EXPECT_FALSE(window->tvMountains->accessibleName().isEmpty());
    EXPECT_EQ(window->mQuizExplore->objectName(), "mQuizExplore");
    const QModelIndex name = Table().model()->index(0, TExploreModel::Name);
    const std::string mountain = name.data().toString().toStdString();
    EXPECT_EQ(name.data(Qt::AccessibleDescriptionRole).toString(), RowNamed(mountain).Facts);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->tvMountains);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, TExploreModel::Name);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), mountain);
    EXPECT_EQ(cell->text(QAccessible::Description), RowNamed(mountain).Facts);
}

}  // namespace
