#pragma once

#include <QRect>
#include <QScrollArea>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/main/montara.h"

// What the user sees of the main window's client area: its named controls as shown, each
// within view, none over another.
namespace layout {

inline QScrollArea& Scroller(const TfMontara& window) {
    return *qobject_cast<QScrollArea*>(window.centralWidget());
}

inline QWidget& Client(const TfMontara& window) {
    return *Scroller(window).widget();
}

// The controls of the client area that show, with their names.
inline std::vector<QWidget*> ShownControls(const TfMontara& window) {
    std::vector<QWidget*> shown;
    for (QWidget* control : Client(window).findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->objectName().isEmpty() && control->isVisibleTo(&window)) {
            shown.push_back(control);
        }
    }
    return shown;
}

inline std::string Name(const QWidget* control) {
    return control->objectName().toStdString();
}

// Every pair of shown controls that lie over each other, as "a/b".
inline std::vector<std::string> Overlaps(const TfMontara& window) {
    const std::vector<QWidget*> shown = ShownControls(window);
    std::vector<std::string> overlaps;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->geometry().intersects(shown[j]->geometry())) {
                overlaps.push_back(Name(shown[i]) + "/" + Name(shown[j]));
            }
        }
    }
    return overlaps;
}

// The shown controls that the scroll area's view does not show whole where it stands.
inline std::vector<std::string> OutOfView(const TfMontara& window) {
    const QScrollArea& scroller = Scroller(window);
    std::vector<std::string> out;
    for (const QWidget* control : ShownControls(window)) {
        const QRect shown(control->mapTo(scroller.viewport(), QPoint(0, 0)), control->size());
        if (!scroller.viewport()->rect().contains(shown)) {
            out.push_back(Name(control));
        }
    }
    return out;
}

// The geometry of every named control of the client area, shown or not.
inline std::vector<std::pair<std::string, QRect>> Geometries(const TfMontara& window) {
    std::vector<std::pair<std::string, QRect>> places;
    for (QWidget* control : Client(window).findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->objectName().isEmpty()) {
            places.emplace_back(Name(control), control->geometry());
        }
    }
    return places;
}

}  // namespace layout
