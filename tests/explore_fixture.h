#pragma once

// The window's explore mode over a small world, with what its tests look at: the table, the
// model behind it, the map's selection and the keyboard.
#include <gtest/gtest.h>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "layout_checks.h"
#include "ui/explore/exploremodel.h"
#include "ui/map/mapview.h"
#include "window_fixture.h"

using Names = std::vector<std::string>;

// The small world with names to search without accents, a hill below a thousand metres (whose
// elevation sorts first as a number, last as a text), and a mountain without a summit.
inline TDataSet ExploreWorld() {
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
    // The map's selected mountain is this one: its name, its facts and its place.
    void ExpectOnTheMap(const std::string& name) const {
        const int selected = Map().Selected();
        ASSERT_GE(selected, 0) << name;
        const TMapView::TExploreMark& mark = Map().ExploreMarks().at(static_cast<size_t>(selected));
        EXPECT_EQ(mark.Name.toStdString(), name);
        EXPECT_EQ(mark.Facts, RowNamed(name).Facts) << name;
        const TGeoPoint summit = *RowNamed(name).Summit;
        EXPECT_EQ(mark.Place.Latitude, summit.Latitude) << name;
        EXPECT_EQ(mark.Place.Longitude, summit.Longitude) << name;
    }
    // The mountain stands in the middle of the map.
    void ExpectCentred(const std::string& name) const {
        const QPoint at = PixelOf(*RowNamed(name).Summit);
        EXPECT_NEAR(at.x(), Map().width() / 2, 2) << name;
        EXPECT_NEAR(at.y(), Map().height() / 2, 2) << name;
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
