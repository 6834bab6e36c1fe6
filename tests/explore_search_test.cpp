// Explore's search and table: the search completes and filters without case or accents, and
// each column sorts by its own key.
#include <gtest/gtest.h>
#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "explore_fixture.h"

namespace {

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
        EXPECT_GE(Map().View().Zoom, 4) << c.typed << ": shown closely";
        EXPECT_TRUE(Map().rect().contains(PixelOf(*RowNamed(c.selected).Summit))) << c.typed;
        Map().ResetView();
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
    ExpectCentred("Mönch");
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

}  // namespace
