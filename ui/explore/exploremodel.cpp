#include "ui/explore/exploremodel.h"

#include <algorithm>

#include "mountaindata/utf8text.h"
#include "quiz/accents.h"
#include "quiz/countries.h"
#include "quiz/elevations.h"
#include "quiz/facts.h"
#include "ui/map/maptexts.h"
#include "ui/toolkit/qtext.h"

QString FoldedForSearch(const QString& text) {
    return QStr(RemoveAccents(StdStr(text))).toCaseFolded();
}

TExploreModel::TExploreModel(QObject* parent) : QAbstractTableModel(parent) {}

void TExploreModel::SetMountains(const TMountains& mountains, const TQuizList& list,
                                 const std::string& listCode, const std::string& unit,
                                 const TLimits& limits, const TCountryNames& names,
                                 const std::function<std::optional<TGeoPoint>(size_t)>& summit) {
    beginResetModel();
    rows_.clear();
    classes_.clear();
    for (int k = 0; k < LimitCount; ++k) {
        classes_ << QStr(IntervalText(limits, unit, k, TWording::Shown));
    }
    for (const size_t position : list) {
        const TMountain& mountain = mountains.at(position);
        const int elevation = unit == "m" ? mountain.Elevation : mountain.ElevationFt;
        // Below the lowest limit a mountain counts to the lowest class.
        const int found = ElevationClassIndex(limits, unit, elevation);
        rows_.push_back(
            {position, QStr(ShownName(mountain.Name, listCode)), elevation,
             QStr(NumberText(elevation)) + QLatin1Char(' ') + UnitSymbol(unit),
             QStr(Utf8Trim(mountain.Region)), QStr(CountriesShown(mountain.Countries, names)),
             QStr(FactsText(mountain, unit, names)), std::max(found, 0), summit(position)});
    }
    endResetModel();
}

int TExploreModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TExploreModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TExploreModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const TRow& row = Row(index.row());
    const auto column = static_cast<TColumn>(index.column());
    if (role == FoldedNameRole) {
        return FoldedForSearch(row.Name);
    }
    if (role == Qt::TextAlignmentRole) {
        return column == Elevation ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    // A screen reader hears the whole row at its name: the name and the facts.
    if (role == Qt::AccessibleDescriptionRole && column == Name) {
        return row.Facts;
    }
    if (role != Qt::DisplayRole && role != SortRole && role != Qt::ToolTipRole) {
        return {};
    }
    if (role == Qt::ToolTipRole) {
        return MapTexts::Selected(row.Name, row.Facts);
    }
    switch (column) {
        case Name:
            return role == SortRole ? FoldedForSearch(row.Name) : row.Name;
        case Elevation:
            return role == SortRole ? QVariant(row.Elevation) : QVariant(row.ElevationText);
        case Region:
            return role == SortRole ? FoldedForSearch(row.Region) : row.Region;
        case Countries:
            return role == SortRole ? FoldedForSearch(row.Countries) : row.Countries;
        case ColumnCount:
            break;
    }
    return {};
}

QVariant TExploreModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (static_cast<TColumn>(section)) {
        case Name:
            return tr("Mountain");
        case Elevation:
            return tr("Elevation");
        case Region:
            return tr("Range/region");
        case Countries:
            return tr("Countries");
        case ColumnCount:
            break;
    }
    return {};
}
