#pragma once

#include <QCompleter>
#include <QSortFilterProxyModel>
#include <QString>

class TExploreModel;

// The explore table as the user sorts and filters it: each column sorts by its own key (the
// elevation as a number), and only the mountains whose name holds the search text show,
// compared without case or accents ("monch" finds "Mönch").
class TExploreFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TExploreFilter(TExploreModel& model, QObject* parent = nullptr);
    void SetSearch(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString search_;  // folded
};

// Completes a typed name with the names of the model's mountains that hold it, compared without
// case or accents; a chosen completion is the name as written.
class TMountainCompleter : public QCompleter {
    Q_OBJECT
public:
    explicit TMountainCompleter(TExploreModel& model, QObject* parent = nullptr);

    QStringList splitPath(const QString& path) const override;
    QString pathFromIndex(const QModelIndex& index) const override;
};

// The model row of the mountain a search text names: the one whose name it is (without case or
// accents), else the only one whose name holds it; -1 for none or several.
int SearchedRow(const TExploreModel& model, const QString& text);
