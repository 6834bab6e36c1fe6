// The map's country names in the language in use: the locale library's names by the codes of
// mapcountrycodes.txt, and under English exactly the names of the map file.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <set>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "mountaindata/countrycodes.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/worldmap.h"
#include "spoken_language.h"
#include "ui/map/mapview.h"
#include "window_fixture.h"

namespace {

// The country names painted on the window's map at the list's view, and 8 times closer over
// Germany, the Alps and the Balkans.
std::set<std::string> PaintedCountryNames(TMapView& map) {
    std::set<std::string> names;
    const auto collect = [&] {
        map.Labels();
        QCoreApplication::processEvents();  // the names' places are found after the first picture
        for (const TMapView::TLabel& label : map.Labels()) {
            if (label.Kind == TMapView::TLabelKind::Country) {
                names.insert(label.Text.toStdString());
            }
        }
    };
    map.ResetView();
    collect();
    for (const TGeoPoint& place : {TGeoPoint{51, 10}, TGeoPoint{46.8, 8.2}, TGeoPoint{44, 18}}) {
        map.ResetView();
        const TPlanePoint at = map.Projection().Forward(place);
        map.ZoomAbout({at.X, at.Y}, 8);
        collect();
    }
    return names;
}

class LanguageMapTest : public MainWindowTest {};

// Under German and French every name painted is the locale library's name of a map country, and
// no coded country keeps Natural Earth's English name; under English each is the map file's name
// as it stands. A longer name ("Bosnien und Herzegowina") is placed where it fits.
TEST_F(LanguageMapTest, CountryNamesArePaintedInTheLanguageInUse) {
    TWorldMap world;
    ReadWorldMap(world, "./data");
    TCountryCodes codes;
    ASSERT_TRUE(ReadCountryCodesIfAny(codes, "./data", nullptr, MapCountryCodesFile));
    const struct {
        const char* language;
        std::vector<std::string> expected;  // among the names painted
    } cases[] = {
        {"de", {"Deutschland", "Schweiz", "Österreich", "Bosnien und Herzegowina"}},
        {"fr", {"Allemagne", "Suisse", "Autriche", "Bosnie-Herzégovine"}},
        {"en", {"Germany", "Switzerland", "Austria", "Bosnia and Herz."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const SpokenLanguage spoken(QString::fromLatin1(c.language));
        CreateWindows();
        ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
        const TCountryNames names(codes, c.language);
        std::set<std::string> shown;
        for (const TMapCountry& country : world) {
            shown.insert(names.Shown(country.Name));
        }
        std::set<std::string>
            english;  // the names of coded countries the language writes otherwise
        for (const TCountryCode& code : codes) {
            if (!ShowsNamesAsWritten(c.language) &&
                CountryDisplayName(code.Code, c.language) != code.Name) {
                english.insert(code.Name);
            }
        }
        const std::set<std::string> painted = PaintedCountryNames(*window->pbMap);
        for (const std::string& name : c.expected) {
            EXPECT_TRUE(painted.count(name)) << name;
        }
        for (const std::string& name : painted) {
            EXPECT_TRUE(shown.count(name)) << name << " is the name of no map country";
            EXPECT_FALSE(english.count(name)) << name << " is Natural Earth's English name";
        }
        TearDown();
    }
}

// A map country code file that does not read is reported at its line when the window starts.
TEST_F(LanguageMapTest, BrokenMapCountryCodesAreReportedAtTheirLine) {
    const SpokenLanguage german(QStringLiteral("de"));
    folder = std::make_unique<TempFolder>();
    fixture::WriteDataFolder(*folder, SmallWorld());
    folder->Write("data/mapcountrycodes.txt", "IT Italy\nch Switzerland\n");
    inside = std::make_unique<CurrentFolder>(folder->Path());
    CreateWindows();
    ASSERT_EQ(dialogs->errors.size(), 1u);
    EXPECT_NE(dialogs->errors[0].find("mapcountrycodes.txt"), std::string::npos)
        << dialogs->errors[0];
    EXPECT_NE(dialogs->errors[0].find("Zeile 2"), std::string::npos) << dialogs->errors[0];
    EXPECT_NE(dialogs->errors[0].find("„ch“ ist kein Ländercode"), std::string::npos)
        << dialogs->errors[0];
}

}  // namespace
