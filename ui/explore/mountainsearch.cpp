#include "ui/explore/mountainsearch.h"

#include "ui/explore/exploremodel.h"

TExploreFilter::TExploreFilter(TExploreModel& model, QObject* parent)
    : QSortFilterProxyModel(parent) {
    setSourceModel(&model);
    setSortRole(TExploreModel::SortRole);
}

void TExploreFilter::SetSearch(const QString& text) {
    const QString folded = FoldedForSearch(text.trimmed());
    if (folded == search_) {
        return;
    }
    search_ = folded;
    invalidateFilter();
}

bool TExploreFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (search_.isEmpty()) {
        return true;
    }
    const QModelIndex name = sourceModel()->index(sourceRow, TExploreModel::Name, sourceParent);
    return name.data(TExploreModel::FoldedNameRole).toString().contains(search_);
}

TMountainCompleter::TMountainCompleter(TExploreModel& model, QObject* parent)
    : QCompleter(&model, parent) {
    setCompletionColumn(TExploreModel::Name);
    setCompletionRole(TExploreModel::FoldedNameRole);
    setCaseSensitivity(Qt::CaseInsensitive);
    setFilterMode(Qt::MatchContains);
    setModelSorting(QCompleter::UnsortedModel);
    setMaxVisibleItems(12);
}

QStringList TMountainCompleter::splitPath(const QString& path) const {
    return {FoldedForSearch(path)};
}

QString TMountainCompleter::pathFromIndex(const QModelIndex& index) const {
    return index.data(Qt::DisplayRole).toString();
}

int SearchedRow(const TExploreModel& model, const QString& text) {
    const QString folded = FoldedForSearch(text.trimmed());
    if (folded.isEmpty()) {
        return -1;
    }
    int holding = -1;
    int held = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString name = FoldedForSearch(model.Row(row).Name);
        if (name == folded) {
            return row;
        }
        if (name.contains(folded)) {
            holding = row;
            ++held;
        }
    }
    return held == 1 ? holding : -1;
}
