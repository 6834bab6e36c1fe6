#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/continents.h"
#include "mountaindata/geopoint.h"
#include "mountaindata/mountains.h"
#include "quiz/quizlist.h"

// The mountains of a list as explore shows them, one row each in table order: the name as the
// quiz over the list shows it, the elevation in the chosen unit, the range or region, the
// countries as the countries quiz shows them, the facts line, the elevation class and the
// summit where it is known. Each column sorts by its own key: the elevation as a number, the
// texts without case or accents.
class TExploreModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { Name, Elevation, Region, Countries, ColumnCount };
    // What each column sorts by, and the name as the search folds it.
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int FoldedNameRole = Qt::UserRole + 1;

    struct TRow {
        size_t Position;  // in the mountain table
        QString Name;
        int Elevation;  // in the unit
        QString ElevationText;
        QString Region;
        QString Countries;
        QString Facts;
        int Class;  // the elevation class, 0 (the lowest) to 9
        std::optional<TGeoPoint> Summit;
    };

    explicit TExploreModel(QObject* parent = nullptr);

    // The rows of a list's mountains, classed by the list's limits, their countries by the
    // names in the language in use; summit(position) gives a mountain's summit where it is known.
    void SetMountains(const TMountains& mountains, const TQuizList& list,
                      const std::string& listCode, const std::string& unit, const TLimits& limits,
                      const TCountryNames& names,
                      const std::function<std::optional<TGeoPoint>(size_t)>& summit);
    const std::vector<TRow>& Rows() const { return rows_; }
    // The elevation classes' texts, from the lowest, as the elevation list offers them.
    const QStringList& ClassTexts() const { return classes_; }
    const TRow& Row(int row) const { return rows_.at(static_cast<size_t>(row)); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<TRow> rows_;
    QStringList classes_;
};

// A text as the search compares it: its accents folded (RemoveAccents), its case folded.
QString FoldedForSearch(const QString& text);
