#include "ui/main/explorer.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>

#include "quiz/elevations.h"
#include "ui/explore/exploremodel.h"
#include "ui/explore/mountainsearch.h"
#include "ui/explore/tabledelegate.h"
#include "ui/map/mapview.h"
#include "ui/toolkit/eventwatch.h"
#include "ui/toolkit/guard.h"

TExplorer::TExplorer(QWidget& client, TMapView& map, QLineEdit& name, QLabel& facts)
    : name_(name),
      facts_(facts),
      map_(map),
      model_(std::make_unique<TExploreModel>()),
      filter_(std::make_unique<TExploreFilter>(*model_)),
      completer_(std::make_unique<TMountainCompleter>(*model_)) {
    laSearch_ = new QLabel(tr("&Search"), &client);
    laSearch_->setObjectName(QStringLiteral("laSearch"));
    edSearch_ = new QLineEdit(&client);
    edSearch_->setObjectName(QStringLiteral("edSearch"));
    edSearch_->setAccessibleName(tr("Search a mountain"));
    edSearch_->setPlaceholderText(tr("Mountain name"));
    edSearch_->setClearButtonEnabled(true);
    edSearch_->setCompleter(completer_.get());
    laSearch_->setBuddy(edSearch_);

    tvMountains_ = new QTableView(&client);
    tvMountains_->setObjectName(QStringLiteral("tvMountains"));
    tvMountains_->setAccessibleName(tr("Mountains of the list"));
    tvMountains_->setModel(filter_.get());
    tvMountains_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvMountains_->setSelectionMode(QAbstractItemView::SingleSelection);
    tvMountains_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvMountains_->setTabKeyNavigation(false);  // Tab leaves the table for the next control
    tvMountains_->setWordWrap(false);
    tvMountains_->setItemDelegate(new TTableDelegate(tvMountains_));
    tvMountains_->verticalHeader()->hide();
    tvMountains_->horizontalHeader()->setStretchLastSection(true);
    tvMountains_->horizontalHeader()->setSortIndicator(TExploreModel::Elevation,
                                                       Qt::DescendingOrder);
    tvMountains_->setSortingEnabled(true);
    ShowParts(false);

    connect(edSearch_, &QLineEdit::textChanged, this,
            [this](const QString& text) { Filter(text); });
    connect(edSearch_, &QLineEdit::returnPressed, this,
            [this] { Guarded([this] { SearchEntered(); }); });
    connect(completer_.get(), qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& name) {
                Guarded([this, name] {
                    Filter(name);
                    SearchEntered();
                });
            });
    connect(tvMountains_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                Guarded([this, current] { SelectedInTable(current); });
            });
    connect(&map_, &TMapView::SelectionChanged, this,
            [this](int mark) { Guarded([this, mark] { SelectedOnMap(mark); }); });
    // Return in the table takes the keyboard to the selected mountain on the map.
    WatchEvents(
        *tvMountains_,
        [&map](QObject&, QEvent& event) {
            if (event.type() != QEvent::KeyPress) {
                return false;
            }
            const int key = static_cast<QKeyEvent&>(event).key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter) {
                return false;
            }
            map.setFocus(Qt::OtherFocusReason);
            return true;
        },
        this);
}

TExplorer::~TExplorer() = default;

void TExplorer::Show(const TMountains& mountains, const TQuizList& list,
                     const std::string& listCode, const std::string& unit, const TLimits& limits,
                     const TCountryNames& names,
                     const std::function<std::optional<TGeoPoint>(size_t)>& summit) {
    selected_ = -1;
    edSearch_->clear();
    model_->SetMountains(mountains, list, listCode, unit, limits, names, summit);
    std::vector<TMapView::TExploreMark> marks;
    rowOfMark_.clear();
    for (int row = 0; row < model_->rowCount(); ++row) {
        const TExploreModel::TRow& mountain = model_->Row(row);
        if (mountain.Summit) {
            marks.push_back({*mountain.Summit, mountain.Name, mountain.Facts, mountain.Class});
            rowOfMark_.push_back(row);
        }
    }
    // On the map the classes stand without the unit the elevation list has beside it.
    QStringList legend;
    for (const QString& text : model_->ClassTexts()) {
        legend << text + QLatin1Char(' ') + UnitSymbol(unit);
    }
    map_.ShowExplore(std::move(marks), legend);
    tvMountains_->resizeColumnsToContents();
    ShowParts(true);
    shown_ = true;
}

void TExplorer::Hide() {
    if (!shown_) {
        return;
    }
    shown_ = false;
    map_.HideExplore();
    ShowParts(false);
    selected_ = -1;
}

void TExplorer::ShowParts(bool shown) {
    laSearch_->setVisible(shown);
    edSearch_->setVisible(shown);
    tvMountains_->setVisible(shown);
}

int TExplorer::MarkOf(int row) const {
    const auto found = std::find(rowOfMark_.begin(), rowOfMark_.end(), row);
    return found == rowOfMark_.end() ? -1 : static_cast<int>(found - rowOfMark_.begin());
}

void TExplorer::Select(int row, TOnMap onMap) {
    if (!shown_ || row < -1 || row >= model_->rowCount() || selecting_) {
        return;
    }
    selecting_ = true;
    selected_ = row;
    const QModelIndex shown = filter_->mapFromSource(model_->index(row, TExploreModel::Name));
    if (row >= 0 && !shown.isValid()) {
        edSearch_->clear();  // a mountain the search hides shows again
    }
    const QModelIndex current = filter_->mapFromSource(model_->index(row, TExploreModel::Name));
    if (current.isValid()) {
        tvMountains_->selectionModel()->setCurrentIndex(
            current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        tvMountains_->scrollTo(current);
    } else {
        tvMountains_->selectionModel()->clearSelection();
    }
    const int mark = row >= 0 ? MarkOf(row) : -1;
    if (onMap == TOnMap::Centre) {
        map_.SelectAndCentre(mark);
    } else if (onMap == TOnMap::Show) {
        map_.SelectAndShow(mark);
    }
    if (row >= 0) {
        name_.setText(model_->Row(row).Name);
        name_.setCursorPosition(0);
        facts_.setText(model_->Row(row).Facts);
        facts_.show();
    } else {
        name_.clear();
        facts_.hide();
    }
    selecting_ = false;
}

// A row the search hides moves the current row too, which selects nothing.
void TExplorer::Filter(const QString& text) {
    const bool selecting = selecting_;
    selecting_ = true;
    filter_->SetSearch(text);
    selecting_ = selecting;
}

void TExplorer::SelectedInTable(const QModelIndex& current) {
    if (!current.isValid() || selecting_) {
        return;
    }
    Select(filter_->mapToSource(current).row(), TOnMap::Show);
}

void TExplorer::SelectedOnMap(int mark) {
    if (mark >= 0 && mark < static_cast<int>(rowOfMark_.size())) {
        Select(rowOfMark_[mark], TOnMap::AsItIs);
    }
}

// The mountain the text names, else the first the table shows for it; the keyboard goes to
// its row, where a screen reader tells its name and facts.
void TExplorer::SearchEntered() {
    int row = SearchedRow(*model_, edSearch_->text());
    if (row < 0 && filter_->rowCount() > 0) {
        row = filter_->mapToSource(filter_->index(0, TExploreModel::Name)).row();
    }
    if (row < 0) {
        return;
    }
    Select(row);
    tvMountains_->setFocus(Qt::OtherFocusReason);
}
