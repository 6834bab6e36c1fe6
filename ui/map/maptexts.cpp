#include "ui/map/maptexts.h"

#include <QCoreApplication>

namespace MapTexts {

// The map's texts are translated together, under the map widget's name.

QString MapName() {
    //: The screen reader's name of the map panel.
    return QCoreApplication::translate("TMapView", "Map");
}

QString NoMap() {
    return QCoreApplication::translate("TMapView", "The world map could not be read.");
}

QString NoMark() {
    //: Screen reader: the user has not yet marked a place on the map in a location question.
    return QCoreApplication::translate("TMapView", "No mark set");
}

QString MarkAt(const std::string& coordinates) {
    //: Screen reader: where the user's mark is; %1 is its latitude and longitude.
    return QCoreApplication::translate("TMapView", "Mark at %1")
        .arg(QString::fromStdString(coordinates));
}

QString NoSelection() {
    //: Screen reader, exploring the map: no mountain is selected yet.
    return QCoreApplication::translate("TMapView", "No mountain selected");
}

QString Selected(const QString& name, const QString& facts) {
    //: A mountain's tooltip and what a screen reader says of it: %1 is its name, %2 its facts
    //: (elevation, range, countries).
    return facts.isEmpty() ? name
                           : QCoreApplication::translate("TMapView", "%1: %2").arg(name, facts);
}

QString ZoomIn() {
    //: A button on the map: show the map closer.
    return QCoreApplication::translate("TMapView", "Zoom in");
}

QString ZoomOut() {
    //: A button on the map: show more of the map.
    return QCoreApplication::translate("TMapView", "Zoom out");
}

QString FitToList() {
    //: A button on the map: show the whole area of the chosen mountains list again.
    return QCoreApplication::translate("TMapView", "Fit to the list");
}

QString WithKey(const QString& text, const QString& key) {
    //: A zoom button's tooltip: %1 is what it does, %2 the key that does the same.
    return QCoreApplication::translate("TMapView", "%1 (%2)").arg(text, key);
}

QString LegendSummit() {
    //: The map's legend: the triangle that marks a mountain's summit.
    return QCoreApplication::translate("TMapView", "Summit");
}

QString LegendCross() {
    //: The map's legend: the cross the user set in a location question.
    return QCoreApplication::translate("TMapView", "Your mark");
}

QString LegendRight() {
    //: The map's legend: the mark of a question answered right.
    return QCoreApplication::translate("TMapView", "Right");
}

QString LegendFalse() {
    //: The map's legend: the mark of a question answered wrong.
    return QCoreApplication::translate("TMapView", "False");
}

QString CountryName(const TCountryNames& names, const std::string& mapName) {
    return QString::fromStdString(names.Shown(mapName));
}

}  // namespace MapTexts
