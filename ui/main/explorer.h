#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "i18n/countrynames.h"
#include "mountaindata/continents.h"
#include "mountaindata/geopoint.h"
#include "mountaindata/mountains.h"
#include "quiz/quizlist.h"

class QLabel;
class QLineEdit;
class QModelIndex;
class QTableView;
class QWidget;
class TExploreFilter;
class TExploreModel;
class TMapView;
class TMountainCompleter;

// Explore: the mountains of a list on the map, in a table and behind a search field, one of
// them selected at a time, its name and facts shown in the window's name field and facts line.
// Whichever selects it (the map, the table or the search), the others follow. Nothing of it is
// scored or kept.
class TExplorer : public QObject {
    Q_OBJECT
public:
    // Puts the search field, its label and the table into the client area, hidden until shown.
    TExplorer(QWidget& client, TMapView& map, QLineEdit& name, QLabel& facts);
    ~TExplorer() override;

    QLabel& SearchLabel() const { return *laSearch_; }
    QLineEdit& Search() const { return *edSearch_; }
    QTableView& Table() const { return *tvMountains_; }
    const TExploreModel& Model() const { return *model_; }

    // The list's mountains, none selected, their countries by the names in the language in use;
    // summit(position) gives a mountain's summit where it is known.
    void Show(const TMountains& mountains, const TQuizList& list, const std::string& listCode,
              const std::string& unit, const TLimits& limits, const TCountryNames& names,
              const std::function<std::optional<TGeoPoint>(size_t)>& summit);
    void Hide();
    bool Shown() const { return shown_; }

    // The model row selected, -1 for none.
    int Selected() const { return selected_; }
    // Selects the mountain of a model row (-1: none) in the table and on the map, centred, and
    // shows its name and facts.
    void Select(int row) { Select(row, TOnMap::Centre); }

private:
    // How the map shows the selection: centred and closer (a search), moved as little as it
    // takes (a row of the table), or as it is (a mountain selected on the map).
    enum class TOnMap { Centre, Show, AsItIs };
    void Select(int row, TOnMap onMap);
    void Filter(const QString& text);
    void SelectedInTable(const QModelIndex& current);
    void SelectedOnMap(int mark);
    void SearchEntered();
    void ShowParts(bool shown);  // the search, its label and the table
    int MarkOf(int row) const;   // -1 for a mountain without a summit

    QLabel* laSearch_;
    QLineEdit* edSearch_;
    QTableView* tvMountains_;
    QLineEdit& name_;
    QLabel& facts_;
    TMapView& map_;
    std::unique_ptr<TExploreModel> model_;
    std::unique_ptr<TExploreFilter> filter_;
    std::unique_ptr<TMountainCompleter> completer_;
    std::vector<int> rowOfMark_;
    bool shown_ = false;
    int selected_ = -1;
    bool selecting_ = false;  // while the others follow one selection
};
