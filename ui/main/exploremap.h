#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "mountaindata/geopoint.h"
#include "ui/map/mapview.h"

class TEventWatch;

// What explore asks of the map: to show a list's mountains, each with its elevation class,
// with the classes' legend; to select one and centre it; and to tell which one the user
// selects on it. The map has no explore layer of its own yet: the selected mountain shows as
// the asked one does (its place and name), and a click selects the mountain whose place is
// nearest to it. The calls are those of the layer to come, so that it takes their place.
class TExploreMap : public QObject {
    Q_OBJECT
public:
    struct TMark {
        TGeoPoint Place;
        QString Name;
        QString Facts;
        int Class = 0;  // the elevation class, 0 .. 9
    };

    explicit TExploreMap(TMapView& map);
    ~TExploreMap() override;

    // classTexts: the legend of the classes, from the lowest.
    void ShowExplore(std::vector<TMark> marks, const QStringList& classTexts);
    // The map as it was before: the asked mountain of the quiz, if any.
    void HideExplore();
    bool Exploring() const { return exploring_; }
    const std::vector<TMark>& ExploreMarks() const { return marks_; }
    int Selected() const { return selected_; }
    // Selects the mark (-1: none) and shows it.
    void SelectAndCentre(int index);

signals:
    // The user selected a mark on the map.
    void SelectionChanged(int index);

private:
    int MarkNear(const QPointF& pixel) const;  // -1 where none is near

    TMapView& map_;
    bool exploring_ = false;
    std::vector<TMark> marks_;
    int selected_ = -1;
    std::optional<TMapView::TAsked> asked_;  // the quiz's, shown again afterwards
    std::unique_ptr<TEventWatch> clicks_;
};
