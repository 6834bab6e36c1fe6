// Explore: the mountains of the current list on the map, in a table and behind a search field,
// one selected at a time, the map and the table in step; played by mouse and by keyboard
// alone; the search without case or accents; the sorting and the filter; leaving gives back
// the quiz as it was; nothing is scored or kept.
#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QAbstractProxyModel>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "layout_checks.h"
#include "quiz/elevations.h"
#include "quiz/facts.h"
#include "ui/explore/exploremodel.h"
#include "ui/map/mapview.h"
#include "window_fixture.h"

namespace {

using Names = std::vector<std::string>;

// The small world with names to search without accents, a hill below a thousand metres (whose
// elevation sorts first as a number, last as a text), and a mountain without a summit.
TDataSet ExploreWorld() {
    TDataSet data = SmallWorld();
    data.mountains.push_back({"Mont Blanc", 4806, "Alps", "EU", "France, Italy", ""});
    data.mountains.push_back({"Mönch", 4110, "Alps", "EU", "Switzerland", ""});
    data.mountains.push_back({"Low Hill", 950, "Pirin", "EU", "Spain", ""});
    data.mountains.push_back({"Ojos del Salado", 6893, "Andes", "SA", "Argentina, Chile", ""});
    data.mountains.push_back({"Hidden Peak", 6100, "Andes", "SA", "Chile", ""});
    using fixture::LocationLine;
    data.locations.push_back(LocationLine("Mont Blanc", 45.8326, 6.8652));
    data.locations.push_back(LocationLine("Mönch", 46.5586, 7.9975));
    data.locations.push_back(LocationLine("Low Hill", 42.0, -3.0));
    data.locations.push_back(LocationLine("Ojos del Salado", -27.1092, -68.5414));
    return data;
}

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

class ExploreTest : public MainWindowTest {
protected:
    void StartExploring() {
        CreateWindowsOver(ExploreWorld());
        ShowActive();
        Choose(window->mQuizExplore);
        ASSERT_TRUE(window->Exploring());
    }
    void ShowActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    TMapView& Map() const { return *window->pbMap; }
    QTableView& Table() const { return *window->tvMountains; }
    const TExploreModel& Model() const {
        return *qobject_cast<const TExploreModel*>(
            qobject_cast<const QAbstractProxyModel*>(Table().model())->sourceModel());
    }
    // The names in the table, top to bottom, as it shows them now.
    Names TableNames() const {
        Names names;
        for (int row = 0; row < Table().model()->rowCount(); ++row) {
            names.push_back(Table().model()->index(row, 0).data().toString().toStdString());
        }
        return names;
    }
    std::string CurrentName() const {
        const QModelIndex current = Table().currentIndex();
        return current.isValid()
                   ? Table().model()->index(current.row(), 0).data().toString().toStdString()
                   : std::string();
    }
    // The mountain the window names as selected, with its facts line.
    std::string ShownName() const { return window->edName->text().toStdString(); }
    QPoint PixelOf(const TGeoPoint& place) const {
        const TPlanePoint point = Map().Projection().Forward(place);
        return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
    }
    const TExploreModel::TRow& RowNamed(const std::string& name) const {
        for (const TExploreModel::TRow& row : Model().Rows()) {
            if (row.Name.toStdString() == name) {
                return row;
            }
        }
        ADD_FAILURE() << name << " is not in the table";
        return Model().Rows().front();
    }
    // The map shows the mountain as selected: its place and name.
    void ExpectOnTheMap(const std::string& name) const {
        ASSERT_TRUE(Map().Asked().has_value()) << name;
        EXPECT_EQ(Map().Asked()->Name.toStdString(), name);
        const TGeoPoint summit = *RowNamed(name).Summit;
        EXPECT_EQ(Map().Asked()->Summit.Latitude, summit.Latitude) << name;
        EXPECT_EQ(Map().Asked()->Summit.Longitude, summit.Longitude) << name;
    }
    void ExpectSelected(const std::string& name) const {
        EXPECT_EQ(ShownName(), name);
        EXPECT_EQ(window->laFacts->text(), RowNamed(name).Facts);
        EXPECT_FALSE(window->laFacts->isHidden()) << name;
        EXPECT_EQ(CurrentName(), name) << "the table in step";
        ExpectOnTheMap(name);
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    // Types as the keyboard does, letters with accents included.
    static void Type(QWidget* target, const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void ClickRow(const std::string& name) const {
        const Names names = TableNames();
        const auto row = std::find(names.begin(), names.end(), name) - names.begin();
        ASSERT_LT(row, static_cast<long>(names.size())) << name;
        const QModelIndex cell = Table().model()->index(static_cast<int>(row), 0);
        Table().scrollTo(cell);
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {},
                          Table().visualRect(cell).center());
    }
};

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

// A click on a row selects the mountain on the map; a click on the map selects its row.
TEST_F(ExploreTest, ByMouseTheMapAndTheTableFollowEachOther) {
    StartExploring();
    for (const char* name : {"Mönch", "Euro Peak 03", "Mont Blanc"}) {
        ClickRow(name);
        ExpectSelected(name);
    }
    for (const char* name : {"Euro Peak 11", "Mönch", "Low Hill"}) {
        QTest::mouseClick(&Map(), Qt::LeftButton, {}, PixelOf(*RowNamed(name).Summit));
        ExpectSelected(name);
    }
    // A mountain the search hides shows again when chosen on the map.
    window->edSearch->setText("peak 0");
    ASSERT_EQ(TableNames().size(), 9u);
    QTest::mouseClick(&Map(), Qt::LeftButton, {}, PixelOf(*RowNamed("Mont Blanc").Summit));
    ExpectSelected("Mont Blanc");
    EXPECT_EQ(TableNames().size(), 15u);
}

// Tab from the search into the table, the arrows step through it, Return takes the keyboard to
// the map; Escape leaves.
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
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), window->edSearch) << "the map, then the search again";
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window->Exploring());
    EXPECT_EQ(window->btQuestion->text(), "Start") << "Escape ended no series";
}

// Typed without case or accents, the search completes the names that hold it, filters the table
// and, with Return or a completion chosen, selects and centres the mountain.
TEST_F(ExploreTest, SearchFindsNamesWithoutCaseOrAccents) {
    StartExploring();
    const struct {
        const char* list;  // the list item's object name
        const char* typed;
        Names completions;
        std::string selected;  // by Return: the named mountain, else the first shown
    } cases[] = {
        {"moptionsListEU", "monch", {"Mönch"}, "Mönch"},
        {"moptionsListEU", "MÖNCH", {"Mönch"}, "Mönch"},
        {"moptionsListEU", "mon", {"Mont Blanc", "Mönch"}, "Mont Blanc"},
        {"moptionsListEU", "mönt bl", {"Mont Blanc"}, "Mont Blanc"},
        {"moptionsListEU",
         "peak 1",
         {"Euro Peak 10", "Euro Peak 11", "Euro Peak 12"},
         "Euro Peak 12"},
        {"moptionsListEU", "matterhorn", {}, ""},
        {"mOptionsListSA", "ojos", {"Ojos del Salado"}, "Ojos del Salado"},
    };
    for (const auto& c : cases) {
        auto* list = window->findChild<TMenuItem*>(c.list);
        ASSERT_NE(list, nullptr);
        if (!list->Checked()) {
            Choose(list);
            ASSERT_TRUE(window->Exploring()) << "explore follows the list";
        }
        window->edSearch->setFocus();
        window->edSearch->clear();
        Type(window->edSearch, QString::fromUtf8(c.typed));
        QCompleter& completer = *window->edSearch->completer();
        Names completions;
        for (int row = 0; row < completer.completionCount(); ++row) {
            completer.setCurrentRow(row);
            completions.push_back(completer.pathFromIndex(completer.currentIndex()).toStdString());
        }
        std::sort(completions.begin(), completions.end());
        Names expected = c.completions;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(completions, expected) << c.typed;
        Names shown = TableNames();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected) << c.typed << ": the table filtered alike";
        completer.popup()->hide();
        window->edSearch->setFocus();
        Key(Qt::Key_Return);
        if (c.selected.empty()) {
            EXPECT_EQ(Focus(), window->edSearch) << c.typed << ": nothing to select";
            continue;
        }
        ExpectSelected(c.selected);
        EXPECT_EQ(Focus(), window->tvMountains) << c.typed << ": where its row is heard";
    }

    // A completion chosen is the name as written, and selects its mountain.
    Choose(window->moptionsListEU);
    window->edSearch->setFocus();
    QTest::keyClicks(window->edSearch, "monc");
    QCompleter& completer = *window->edSearch->completer();
    ASSERT_EQ(completer.completionCount(), 1);
    ASSERT_TRUE(completer.popup()->isVisible());
    completer.popup()->setCurrentIndex(completer.completionModel()->index(0, 0));
    QTest::keyClick(completer.popup(), Qt::Key_Return);
    EXPECT_EQ(window->edSearch->text(), "Mönch");
    ExpectSelected("Mönch");
}

// Each column sorts by its own key: the elevation as a number in the chosen unit, the names
// without case or accents.
TEST_F(ExploreTest, SortsByEachColumnTheElevationAsANumber) {
    StartExploring();
    for (const bool feet : {false, true}) {
        if (feet) {
            Choose(window->mOptionsFeet);
            ASSERT_TRUE(window->Exploring());
        }
        QHeaderView& header = *Table().horizontalHeader();
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            Table().sortByColumn(TExploreModel::Elevation, order);
            std::vector<int> elevations;
            for (const std::string& name : TableNames()) {
                elevations.push_back(RowNamed(name).Elevation);
            }
            std::vector<int> sorted = elevations;
            std::sort(sorted.begin(), sorted.end());
            if (order == Qt::DescendingOrder) {
                std::reverse(sorted.begin(), sorted.end());
            }
            EXPECT_EQ(elevations, sorted) << (feet ? "ft" : "m");
            const std::string lowest =
                order == Qt::AscendingOrder ? TableNames().front() : TableNames().back();
            EXPECT_EQ(lowest, "Low Hill");
        }
        EXPECT_EQ(header.sortIndicatorSection(), TExploreModel::Elevation);
        EXPECT_NE(Table().model()->index(0, 1).data().toString().indexOf(feet ? " ft" : " m"), -1);
    }
    // A click on the name's header sorts by name, "Mönch" between "Low Hill" and "Mont Blanc".
    QHeaderView& header = *Table().horizontalHeader();
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      QPoint(header.sectionViewportPosition(0) + 10, header.height() / 2));
    ASSERT_EQ(header.sortIndicatorSection(), TExploreModel::Name);
    Names names = TableNames();
    if (header.sortIndicatorOrder() == Qt::DescendingOrder) {
        std::reverse(names.begin(), names.end());
    }
    const auto at = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_EQ(at("Mönch"), at("Low Hill") + 1);
    EXPECT_EQ(at("Mont Blanc"), at("Mönch") + 1);
    for (const int column : {TExploreModel::Region, TExploreModel::Countries}) {
        Table().sortByColumn(column, Qt::AscendingOrder);
        QStringList texts;
        for (int row = 0; row < Table().model()->rowCount(); ++row) {
            texts << FoldedForSearch(Table().model()->index(row, column).data().toString());
        }
        QStringList sorted = texts;
        sorted.sort();
        EXPECT_EQ(texts, sorted) << column;
    }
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
            const TQuizState before = state();
            const std::optional<TMapView::TAsked> asked = Map().Asked();
            QWidget* focus = Focus();
            Choose(window->mQuizExplore);
            ASSERT_TRUE(window->Exploring()) << way.how;
            QTest::mouseClick(&Map(), Qt::LeftButton, {}, PixelOf(*RowNamed("Mönch").Summit));
            ExpectSelected("Mönch");
            way.leave();
            EXPECT_FALSE(window->Exploring()) << way.how;
            EXPECT_TRUE(state() == before) << way.how << ", " << kind->objectName().toStdString();
            ASSERT_EQ(Map().Asked().has_value(), asked.has_value());
            EXPECT_EQ(Map().Asked()->Name, asked->Name) << way.how;
            EXPECT_EQ(Focus(), focus) << way.how;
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
