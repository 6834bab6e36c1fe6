#include "ui/map/maptexts.h"

namespace MapTexts {

QString MapName() {
    return QStringLiteral("Map");
}

QString NoMap() {
    return QStringLiteral("The world map could not be read.");
}

QString NoMark() {
    return QStringLiteral("No mark set");
}

QString MarkAt(const std::string& coordinates) {
    return QStringLiteral("Mark at ") + QString::fromStdString(coordinates);
}

QString NoSelection() {
    return QStringLiteral("No mountain selected");
}

QString Selected(const QString& name, const QString& facts) {
    return facts.isEmpty() ? name : name + QStringLiteral(": ") + facts;
}

QString ZoomIn() {
    return QStringLiteral("Zoom in");
}

QString ZoomOut() {
    return QStringLiteral("Zoom out");
}

QString FitToList() {
    return QStringLiteral("Fit to the list");
}

QString LegendSummit() {
    return QStringLiteral("Summit");
}

QString LegendCross() {
    return QStringLiteral("Your mark");
}

QString LegendRight() {
    return QStringLiteral("Right");
}

QString LegendFalse() {
    return QStringLiteral("False");
}

QString CountryName(const std::string& mapName) {
    return QString::fromStdString(mapName);
}

}  // namespace MapTexts
