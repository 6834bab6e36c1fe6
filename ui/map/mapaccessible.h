#pragma once

#include <QAccessibleWidget>
#include <vector>

class TMapView;

// What screen readers learn of the map: beside its own name and description, each explored
// mountain as an item of it, named, described by its facts, selected and focused as the map's
// selection is, so that a screen reader speaks the mountain the keys step to (Orca speaks what
// takes the focus, not the description of what keeps it).
class TMapAccessible : public QAccessibleWidget {
public:
    explicit TMapAccessible(TMapView& map);
    ~TMapAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // The items are made anew after the explored mountains changed.
    void Forget();
    // The index of the explored mountain's item among the children.
    int ChildOf(int mountain) const;

    // Installed once, for every map.
    static void Install();

private:
    TMapView& Map() const;
    mutable std::vector<QAccessible::Id> items_;  // by mountain, 0 until asked for
};

// Tells screen readers that the map's selection moved to the mountain (-1: none).
void TellSelection(TMapView& map, int mountain);
// Tells them the explored mountains changed.
void TellMountainsChanged(TMapView& map);
