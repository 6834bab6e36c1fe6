/*
 * Lets screen readers walk the map's explored mountains as if they were child widgets. A factory
 * gives a TMapView its TMapAccessible, which numbers the mountains after the widget's real
 * children and makes an item for one when it is first asked for. The items are registered with
 * QAccessible and remembered by id until Forget deletes them. TellSelection and
 * TellMountainsChanged go through the same object to send events whose child numbers match that
 * order.
 */
#include "ui/map/mapaccessible.h"

#include <QRect>

#include "ui/map/mapstyle.h"
#include "ui/map/mapview.h"

namespace {

// One explored mountain, an item of the map.
class TMountainAccessible : public QAccessibleInterface {
public:
    TMountainAccessible(TMapView& map, int mountain) : map_(map), mountain_(mountain) {}

    // An item holds an index, not the mark itself, so the list can shrink under it; text and rect
    // check this before they index the marks.
    bool isValid() const override {
        return mountain_ < static_cast<int>(map_.ExploreMarks().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return map_.window() ? map_.window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&map_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        const TMapView::TExploreMark& mark = map_.ExploreMarks()[static_cast<size_t>(mountain_)];
        switch (kind) {
            case QAccessible::Name:
                return mark.Name;
            case QAccessible::Description:
                return mark.Facts;
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // A square in screen coordinates around the projected place: the Class radius of 7 makes it 14
    // pixels a side.
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const TPlanePoint at =
            map_.Projection().Forward(map_.ExploreMarks()[static_cast<size_t>(mountain_)].Place);
        const int reach = static_cast<int>(SpriteRadius(TSprite::Class));
        return QRect(map_.mapToGlobal(QPoint(static_cast<int>(at.X), static_cast<int>(at.Y))) -
                         QPoint(reach, reach),
                     QSize(2 * reach, 2 * reach));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // The keyboard focus stays with the map widget, so the selected item stands in for it
        // while the map has it.
        const bool selected = map_.Selected() == mountain_;
        state.selected = selected;
        state.focused = selected && map_.hasFocus();
        // An item whose mark is gone has a null rect, which intersects nothing, so it reports
        // itself invisible as well.
        const QRect shown(map_.mapToGlobal(QPoint()), map_.size());
        state.invisible = !shown.intersects(rect());
        return state;
    }

private:
    TMapView& map_;
    int mountain_;
};

// Qt asks with the class names up the object's meta-object chain, so a class derived from TMapView
// is matched too. A nullptr leaves the object to other factories.
QAccessibleInterface* MapFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TMapView") && object && object->isWidgetType()) {
        return new TMapAccessible(*static_cast<TMapView*>(object));
    }
    return nullptr;
}

}  // namespace

TMapAccessible::TMapAccessible(TMapView& map) : QAccessibleWidget(&map, QAccessible::Client) {}

TMapAccessible::~TMapAccessible() {
    Forget();
}

TMapView& TMapAccessible::Map() const {
    return *static_cast<TMapView*>(widget());
}

// The map's own children (its buttons) first, then the mountains.
int TMapAccessible::childCount() const {
    return QAccessibleWidget::childCount() + static_cast<int>(Map().ExploreMarks().size());
}

QAccessibleInterface* TMapAccessible::child(int index) const {
    const int own = QAccessibleWidget::childCount();
    if (index < own) {
        return QAccessibleWidget::child(index);
    }
    // With 3 buttons on the map, index 5 is mountain 2. A negative index has already gone to the
    // base class above.
    const size_t mountain = static_cast<size_t>(index - own);
    if (mountain >= Map().ExploreMarks().size()) {
        return nullptr;
    }
    // New places get id 0, meaning not made yet. Ids cut off by a shorter list could no longer be
    // deleted, so Forget has to come before the first call for such a list.
    items_.resize(Map().ExploreMarks().size(), 0);
    if (items_[mountain] == 0) {
        items_[mountain] = QAccessible::registerAccessibleInterface(
            new TMountainAccessible(Map(), static_cast<int>(mountain)));
    }
    return QAccessible::accessibleInterface(items_[mountain]);
}

// Looks among the items already made, since a caller can hold no interface of one that was not;
// what is not found there is left to the base class.
int TMapAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (size_t mountain = 0; mountain < items_.size(); ++mountain) {
        if (items_[mountain] != 0 && QAccessible::accessibleInterface(items_[mountain]) == child) {
            return QAccessibleWidget::childCount() + static_cast<int>(mountain);
        }
    }
    return QAccessibleWidget::indexOfChild(child);
}

// QAccessible owns the registered items, so they are deleted through it by id. Clearing the ids
// makes a second call harmless.
void TMapAccessible::Forget() {
    for (const QAccessible::Id id : items_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    items_.clear();
}

int TMapAccessible::ChildOf(int mountain) const {
    return QAccessibleWidget::childCount() + mountain;
}

void TMapAccessible::Install() {
    // The static's initialiser runs once, so further calls do not add the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&MapFactory);
        return true;
    }();
    (void)installed;
}

void TellSelection(TMapView& map, int mountain) {
    if (!QAccessible::isActive() || mountain < 0) {
        return;
    }
    auto* reader = dynamic_cast<TMapAccessible*>(QAccessible::queryAccessibleInterface(&map));
    if (!reader) {
        return;
    }
    const int child = reader->ChildOf(mountain);
    QAccessibleEvent selection(&map, QAccessible::SelectionAdd);
    selection.setChild(child);
    QAccessible::updateAccessibility(&selection);
    // The focus event goes out only while the map has the focus; otherwise a reader would be drawn
    // away from the control the user is in.
    if (map.hasFocus()) {
        QAccessibleEvent focus(&map, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
}

void TellMountainsChanged(TMapView& map) {
    if (!QAccessible::isActive()) {
        return;
    }
    // The old items go before the event, so that a reader answering it by asking for the children
    // gets new ones.
    if (auto* reader = dynamic_cast<TMapAccessible*>(QAccessible::queryAccessibleInterface(&map))) {
        reader->Forget();
    }
    QAccessibleEvent reorder(&map, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}
