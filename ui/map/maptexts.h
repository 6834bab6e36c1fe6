#pragma once

#include <QString>
#include <string>

#include "i18n/countrynames.h"

// Every text the map shows or tells a screen reader, in one place, so that a translation
// wraps each of them here.
namespace MapTexts {

QString MapName();
QString NoMap();
QString NoMark();
QString MarkAt(const std::string& coordinates);
QString NoSelection();
QString Selected(const QString& name, const QString& facts);

QString ZoomIn();
QString ZoomOut();
QString FitToList();
// A zoom button's tooltip: what it does and its key.
QString WithKey(const QString& text, const QString& key);

QString LegendSummit();
QString LegendCross();
QString LegendRight();
QString LegendFalse();

// A country's name on the map, from its name in the map file (Natural Earth's), in the
// language of the names.
QString CountryName(const TCountryNames& names, const std::string& mapName);

}  // namespace MapTexts
