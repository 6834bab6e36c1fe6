#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "montara_probe.h"
#include "temp_folder.h"
#include "ui/help/help.h"
#include "ui/main/montara.h"
#include "ui/main/settings.h"
#include "ui/toolkit/forms.h"
#include "ui/toolkit/menuitem.h"

using Probe = TfMontaraProbe;

// Lets failing checks show texts rather than bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// One mountain of a data folder written for a test.
struct TDataMountain {
    std::string name;
    int elevation;
    std::string region;
    std::string code;
    std::string countries;  // as in the file: names joined by ", "
    std::string feet;       // columns 41-45; empty: worked out from the metres
};

// The contents of a data folder: the mountains, and per lower-case list code the country and
// region lists. limits holds the lines of limits.txt (the seven lists, then the world),
// locations those of locations.txt; the world map is the shipped one.
struct TDataSet {
    std::vector<TDataMountain> mountains;
    std::map<std::string, std::vector<std::string>> countries;
    std::map<std::string, std::vector<std::string>> regions;
    std::vector<std::string> limits;
    std::vector<std::string> locations;
};

namespace fixture {

inline size_t CharCount(const std::string& text) {
    size_t count = 0;
    for (const unsigned char c : text) {
        count += (c & 0xC0) != 0x80;
    }
    return count;
}

// Pads to a width counted in characters, as the mountain file's columns are.
inline std::string PadRight(const std::string& text, size_t width) {
    const size_t length = CharCount(text);
    return text + std::string(length < width ? width - length : 0, ' ');
}

inline std::string PadLeft(const std::string& text, size_t width) {
    const size_t length = CharCount(text);
    return std::string(length < width ? width - length : 0, ' ') + text;
}

inline std::string MountainLine(const TDataMountain& m) {
    return PadRight(m.name, 30) + PadLeft(std::to_string(m.elevation), 4) + std::string(6, ' ') +
           PadLeft(m.feet, 5) + std::string(5, ' ') + PadRight(m.region, 30) + PadRight(m.code, 2) +
           std::string(8, ' ') + m.countries;
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

inline void WriteDataFolder(const TempFolder& folder, const TDataSet& data) {
    std::filesystem::create_directory(folder.Path() / "data");
    std::vector<std::string> mountainLines = {"# written by the test"};
    for (const TDataMountain& m : data.mountains) {
        mountainLines.push_back(MountainLine(m));
    }
    folder.Write("data/mountains.txt", Lines(mountainLines));
    for (const char* code : {"af", "a1", "a2", "au", "eu", "na", "sa"}) {
        const auto countries = data.countries.find(code);
        const auto regions = data.regions.find(code);
        folder.Write(std::string("data/countries_") + code + ".txt",
                     countries == data.countries.end() ? "" : Lines(countries->second));
        folder.Write(std::string("data/regions_") + code + ".txt",
                     regions == data.regions.end() ? "" : Lines(regions->second));
    }
    folder.Write("data/limits.txt", Lines(data.limits));
    folder.Write("data/locations.txt", Lines(data.locations));
    std::filesystem::copy_file(ALTIQUEST_SHIPPED_DATA "/worldmap.txt",
                               folder.Path() / "data/worldmap.txt");
}

// "name<TAB>latitude<TAB>longitude", as locations.txt writes a summit.
inline std::string LocationLine(const std::string& name, double latitude, double longitude) {
    return name + "\t" + std::to_string(latitude) + "\t" + std::to_string(longitude);
}

inline std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace fixture

// A small world for the window tests, one list for each purpose:
// - AF: 25 mountains, of which "Afro Peak 05", "12" and "19" have no region;
// - A1 and A2: names marked with "#";
// - AU: "Twin Peak" in Narnia and Oz, "Lone Peak" in Atlantis, countries of no list;
// - EU: 12 mountains, all with a region; "Euro Peak 07" has a feet field that disagrees with
//   its metres;
// - NA: seven mountains whose regions serve the typed-answer verdicts;
// - SA: no mountain at all.
// Every mountain has a summit but "Afro Peak 25" and "Lone Peak": the Afro Peaks along East
// Africa, the Euro Peaks along the Alps, each about 50 km from the next.
inline TDataSet SmallWorld() {
    using fixture::Two;
    TDataSet data;
    data.countries = {
        {"af", {"Kenya", "Tanzania", "Uganda", "Ethiopia", "Morocco", "Rwanda", "Cameroon"}},
        {"a1", {"China", "Nepal", "Pakistan", "India", "Bhutan", "Tajikistan"}},
        {"a2", {"China", "Nepal", "Kyrgyzstan", "Iran", "Turkey", "Japan"}},
        {"au", {"Australia", "Papua New Guinea", "Indonesia", "New Zealand", "Fiji", "Samoa"}},
        {"eu", {"France", "Italy", "Switzerland", "Austria", "Spain", "Georgia", "Russia"}},
        {"na", {"United States", "Canada", "Mexico", "Guatemala", "Costa Rica", "Panama"}},
        {"sa", {"Argentina", "Chile", "Peru", "Bolivia", "Ecuador"}},
    };
    data.regions = {
        {"af", {"Atlas Mountains", "Eastern Rift", "Rwenzori Mountains", "Simien Mountains"}},
        {"a1", {"Himalayas", "Karakoram", "Hindu Kush"}},
        {"a2", {"Himalayas", "Tian Shan", "Alborz"}},
        {"au", {"Great Dividing Range", "Snowy Mountains"}},
        {"eu", {"Alps", "Pyrenees", "Caucasus", "Sierra Nevada", "Pirin"}},
        {"na",
         {"Sierra Madre", "Cascade Range", "Cordillera Volcánica", "Sierra de Peñón",
          "Cordillera Neovolcánica", "Rocky Mountains", "Coast Mountains"}},
        {"sa", {"Andes", "Cordillera Blanca"}},
    };
    data.limits = {
        "0, 3000, 3300, 3500, 3800, 4000, 4200, 4500, 4800, 5000",     // AF
        "0, 6000, 6200, 6400, 6600, 6800, 7000, 7500, 8000, 8500",     // A1
        "0, 5000, 5500, 6000, 6500, 7000, 7200, 7500, 8000, 8500",     // A2
        "0, 1500, 1550, 1600, 1700, 1800, 1850, 1900, 2000, 2200",     // AU
        "0, 2950, 3100, 3300, 3450, 3700, 3900, 4200, 4500, 5000",     // EU
        "0, 4300, 4400, 4500, 4700, 4900, 5100, 5300, 5500, 6000",     // NA
        "0, 5000, 5800, 6000, 6100, 6300, 6400, 6500, 6700, 6750",     // SA
        "1000, 2500, 3500, 4000, 4500, 5000, 6000, 7000, 7500, 8000",  // world
    };
    const auto& afRegions = data.regions["af"];
    const auto& afCountries = data.countries["af"];
    for (int i = 1; i <= 25; ++i) {
        const bool noRegion = i == 5 || i == 12 || i == 19;
        std::string countries = afCountries[i % afCountries.size()];
        if (i % 4 == 0) {
            countries += ", " + afCountries[(i + 1) % afCountries.size()];
        }
        data.mountains.push_back({"Afro Peak " + Two(i), 3050 + 80 * i,
                                  noRegion ? "" : afRegions[i % afRegions.size()], "AF", countries,
                                  ""});
    }
    data.mountains.push_back({"Mount Everest#", 8849, "Himalayas", "A1", "China, Nepal", ""});
    data.mountains.push_back({"Mount Everest", 8849, "Himalayas", "A2", "China, Nepal", ""});
    data.mountains.push_back({"K2", 8611, "Karakoram", "A1", "China, Pakistan", ""});
    data.mountains.push_back({"Tirich Mir", 7708, "Hindu Kush", "A1", "Pakistan", ""});
    data.mountains.push_back({"Tian#Peak", 7439, "Tian Shan", "A2", "China, Kyrgyzstan", ""});
    data.mountains.push_back({"Twin Peak", 1800, "Snowy Mountains", "AU", "Narnia, Oz", ""});
    data.mountains.push_back({"Lone Peak", 2100, "Great Dividing Range", "AU", "Atlantis", ""});
    const auto& euRegions = data.regions["eu"];
    const auto& euCountries = data.countries["eu"];
    for (int i = 1; i <= 12; ++i) {
        std::string countries = euCountries[i % euCountries.size()];
        if (i % 3 == 0) {
            countries += ", " + euCountries[(i + 2) % euCountries.size()];
        }
        data.mountains.push_back({"Euro Peak " + Two(i), i == 7 ? 3000 : 2900 + 160 * i,
                                  euRegions[i % euRegions.size()], "EU", countries,
                                  i == 7 ? "16000" : ""});
    }
    const auto& naRegions = data.regions["na"];
    for (size_t i = 0; i < naRegions.size(); ++i) {
        data.mountains.push_back({"Nearctic Peak " + Two(static_cast<int>(i) + 1),
                                  4400 + 150 * static_cast<int>(i), naRegions[i], "NA",
                                  i % 2 ? "Mexico" : "United States, Canada", ""});
    }
    using fixture::LocationLine;
    for (int i = 1; i < 25; ++i) {
        data.locations.push_back(LocationLine("Afro Peak " + Two(i), -4 + 0.5 * i, 30 + 0.2 * i));
    }
    for (int i = 1; i <= 12; ++i) {
        data.locations.push_back(
            LocationLine("Euro Peak " + Two(i), 45.5 + 0.1 * i, 5.5 + 0.6 * i));
    }
    for (size_t i = 0; i < naRegions.size(); ++i) {
        data.locations.push_back(LocationLine("Nearctic Peak " + Two(static_cast<int>(i) + 1),
                                              20 + 6 * static_cast<double>(i), -100 - 3.0 * i));
    }
    data.locations.insert(
        data.locations.end(),
        {LocationLine("Mount Everest", 27.9881, 86.925), LocationLine("K2", 35.8808, 76.5155),
         LocationLine("Tirich Mir", 36.2553, 71.8428), LocationLine("Tian#Peak", 42.03, 80.12),
         LocationLine("Twin Peak", -36.45, 148.26)});
    return data;
}

// Creates the main and help windows as the program does, from the current folder's data.
class MainWindowTest : public ::testing::Test {
protected:
    // A press of the main button right after an answer was judged counts as the second click
    // of a double click and is ignored; the tests press much faster than any user.
    MainWindowTest() : platformDoubleClickInterval_(QApplication::doubleClickInterval()) {
        QApplication::setDoubleClickInterval(0);
    }
    ~MainWindowTest() override {
        QApplication::setDoubleClickInterval(platformDoubleClickInterval_);
    }
    // Settled: as the event loop's first turns leave them, the store open and checked. AsMade:
    // as the program has them before its event loop runs.
    enum class TStart { Settled, AsMade };
    void CreateWindows(TStart start = TStart::Settled) {
        CreateForm(fMontara);
        window.reset(fMontara);
        help.reset(fHelp = new TfHelp());
        if (start == TStart::Settled) {
            Probe::SettleStart(*window);
        }
    }
    // Creates the windows over a data folder of the test's own.
    void CreateWindowsOver(const TDataSet& data, TStart start = TStart::Settled) {
        folder = std::make_unique<TempFolder>();
        fixture::WriteDataFolder(*folder, data);
        inside = std::make_unique<CurrentFolder>(folder->Path());
        CreateWindows(start);
        ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
    }
    // The names of the mountains the quiz set up asks from.
    std::set<std::string> QuizNames() const {
        std::set<std::string> names;
        for (const TMountain& m : Probe::QuizMountains(*window)) {
            names.insert(m.Name);
        }
        return names;
    }
    // The next start is a first one again: the options kept at exit are gone.
    static void ForgetSettings() {
        std::filesystem::remove(TSettings::DefaultPath().toStdString());
    }
    void TearDown() override {
        help.reset();
        window.reset();
        fMontara = nullptr;
        fHelp = nullptr;
        inside.reset();
        folder.reset();
    }
    QWidget* Control(const char* name) const {
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QAction* MenuAction(const char* name) const {
        auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // What the user's click on a menu item does.
    static void Choose(TMenuItem* item) { item->Action()->trigger(); }
    void Press() const { window->btQuestion->click(); }
    void SetQuestions(const std::string& answer) {
        dialogs->inputAnswers.push_back(answer);
        Choose(window->mOptionsQuestions);
    }
    // The quiz mountain named in edName, nullptr when there is none. The record stays valid
    // for the rest of the test.
    const TMountain* Drawn() const {
        for (const TMountain& m : Probe::QuizMountains(*window)) {
            if (QString::fromStdString(m.Name) == window->edName->text()) {
                return &drawn_.emplace_back(m);
            }
        }
        return nullptr;
    }
    std::vector<std::string> GridCounts() const {
        std::vector<std::string> counts;
        for (int row = 0; row < 4; ++row) {
            counts.push_back(window->sgEval->item(row, 1)->text().toStdString());
        }
        return counts;
    }
    // The text of the last message box, empty when none was shown.
    std::string LastMessage() const {
        return dialogs->messages.empty() ? std::string() : dialogs->messages.back().text;
    }
    QColor EvalColor() const { return window->edEval->palette().color(QPalette::Base); }
    QColor DefaultEvalColor() const {
        return QApplication::palette(window->edEval).color(QPalette::Base);
    }

    const int platformDoubleClickInterval_;
    InstalledFakeDialogs dialogs;
    mutable std::deque<TMountain> drawn_;  // what Drawn() gave out
    std::unique_ptr<TfMontara> window;
    std::unique_ptr<TfHelp> help;
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<CurrentFolder> inside;
};
