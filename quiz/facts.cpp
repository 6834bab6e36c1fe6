#include "quiz/facts.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>

#include "mountaindata/utf8text.h"
#include "quiz/countries.h"
#include "quiz/elevations.h"
#include "ui/toolkit/qtext.h"

namespace {

// The facts stand in one line, one after the other.
const QString Between = QStringLiteral(" - ");

QString CountriesPart(const std::vector<std::string>& countries, const TCountryNames& names) {
    const int count = static_cast<int>(
        std::count_if(countries.begin(), countries.end(),
                      [](const std::string& country) { return !Utf8Trim(country).empty(); }));
    if (count == 0) {
        return QString();
    }
    //: A fact under the verdict: the %n countries the mountain stands in, listed as %1.
    return QCoreApplication::translate("Facts", "Countries: %1", nullptr, count)
        .arg(QStr(CountriesShown(countries, names)));
}

}  // namespace

std::string FactsText(const TMountain& mountain, const std::string& unit) {
    return FactsText(mountain, unit, TCountryNames());
}

std::string FactsText(const TMountain& mountain, const std::string& unit,
                      const TCountryNames& names) {
    const QString metres = QStr(NumberText(mountain.Elevation));
    const QString feet = QStr(NumberText(mountain.ElevationFt));
    QString text;
    if (unit == "ft") {
        //: A fact under the verdict: the elevation in feet (%1), then in metres (%2).
        text = QCoreApplication::translate("Facts", "%1 ft (%2 m)").arg(feet, metres);
    } else {
        //: A fact under the verdict: the elevation in metres (%1), then in feet (%2).
        text = QCoreApplication::translate("Facts", "%1 m (%2 ft)").arg(metres, feet);
    }
    const std::string region = Utf8Trim(mountain.Region);
    if (!region.empty()) {
        //: A fact under the verdict: the mountain's range or region, as the data name it.
        text +=
            Between + QCoreApplication::translate("Facts", "Range/region: %1").arg(QStr(region));
    }
    const QString countries = CountriesPart(mountain.Countries, names);
    if (!countries.isEmpty()) {
        text += Between + countries;
    }
    return StdStr(text);
}
