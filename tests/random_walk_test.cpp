// Long seeded walks of random user actions through the main window, on the shipped data and on
// awkward data folders. A failure names the seed and the action; ALTIQUEST_WALK_SEED replays
// a walk with another seed.
#include <cstdlib>
#include <string>

#include "random_walk.h"
#include "window_fixture.h"

namespace {

constexpr int WalkLength = 20000;

unsigned Seed(unsigned fallback) {
    const char* seed = std::getenv("ALTIQUEST_WALK_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : fallback;
}

std::map<std::string, std::vector<std::string>> CountriesByName(const TDataSet& data) {
    std::map<std::string, std::vector<std::string>> countries;
    for (const TDataMountain& m : data.mountains) {
        std::vector<std::string>& names = countries[m.name];
        for (size_t start = 0; start <= m.countries.size();) {
            const size_t comma = m.countries.find(", ", start);
            names.push_back(m.countries.substr(start, comma - start));
            start = comma == std::string::npos ? m.countries.size() + 1 : comma + 2;
        }
    }
    return countries;
}

// Lists of one to three mountains, country lists shorter than the five boxes, one region a list.
TDataSet TinyLists() {
    TDataSet data = SmallWorld();
    data.mountains = {
        {"Solo Peak", 4100, "Atlas Mountains", "AF", "Morocco", ""},
        {"Pair Peak", 6100, "Karakoram", "A1", "Pakistan", ""},
        {"Pair Peak II", 6700, "Karakoram", "A1", "China, Pakistan", ""},
        {"Lone Tower", 5100, "Alborz", "A2", "Iran", ""},
        {"Low Hill", 1600, "Snowy Mountains", "AU", "Australia", ""},
        {"Mont Petit", 3000, "Alps", "EU", "France", ""},
        {"Mont Moyen", 3500, "Alps", "EU", "France, Italy", ""},
        {"Mont Grand", 4000, "Alps", "EU", "Italy", ""},
        {"Cerro Uno", 6000, "Andes", "SA", "Chile", ""},
    };
    data.countries = {{"af", {"Morocco"}},      {"a1", {"Pakistan", "China"}}, {"a2", {"Iran"}},
                      {"au", {"Australia"}},    {"eu", {"France", "Italy"}},   {"na", {"Canada"}},
                      {"sa", {"Chile", "Peru"}}};
    data.regions = {{"af", {"Atlas Mountains"}},
                    {"a1", {"Karakoram"}},
                    {"a2", {"Alborz"}},
                    {"au", {"Snowy Mountains"}},
                    {"eu", {"Alps"}},
                    {"na", {"Rockies"}},
                    {"sa", {"Andes"}}};
    return data;
}

// A range quiz over AF has no askable mountain: none of them has a range.
TDataSet MissingRanges() {
    TDataSet data = SmallWorld();
    for (TDataMountain& m : data.mountains) {
        if (m.code == "AF" || m.code == "EU") {
            m.region.clear();
        }
    }
    return data;
}

// No mountain carries SA or NA, and their country and region files are empty.
TDataSet EmptyLists() {
    TDataSet data = SmallWorld();
    std::vector<TDataMountain> kept;
    for (const TDataMountain& m : data.mountains) {
        if (m.code != "NA") {
            kept.push_back(m);
        }
    }
    data.mountains = kept;
    data.countries.erase("sa");
    data.regions.erase("sa");
    data.countries.erase("na");
    data.regions.erase("na");
    return data;
}

// Countries written with stray blanks beside their commas.
TDataSet StrayBlanks() {
    TDataSet data = SmallWorld();
    data.mountains.push_back({"Elbrus Test", 5642, "Caucasus", "EU", "Georgia,  Russia", ""});
    data.mountains.push_back({"Kazbek Test", 5047, "Caucasus", "EU", "Georgia , Russia", ""});
    data.mountains.push_back({"Shkhara Test", 5193, "Caucasus", "EU", " Georgia, Russia ", ""});
    return data;
}

}  // namespace

class RandomWalkTest : public MainWindowTest {
protected:
    void SetUp() override {
        QApplication::setDoubleClickInterval(0);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override {
        QApplication::setQuitOnLastWindowClosed(true);
        MainWindowTest::TearDown();
    }
    void Walk(unsigned seed, int actions,
              std::map<std::string, std::vector<std::string>> countries = {}) {
        window->show();
        TRandomWalk walk(*window, *dialogs, Seed(seed), std::move(countries));
        const std::string broken = walk.Run(actions);
        ASSERT_EQ(broken, "");
        ASSERT_EQ(walk.Exit(), "");
    }
    void WalkOver(const TDataSet& data, unsigned seed, int actions) {
        CreateWindowsOver(data);
        ASSERT_NO_FATAL_FAILURE();
        Walk(seed, actions, CountriesByName(data));
    }
};

TEST_F(RandomWalkTest, ShippedData) {
    CreateWindows();
    ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
    Walk(20261221, WalkLength);
}

TEST_F(RandomWalkTest, SmallWorld) {
    WalkOver(SmallWorld(), 1, WalkLength);
}

TEST_F(RandomWalkTest, TinyLists) {
    WalkOver(TinyLists(), 2, WalkLength);
}

TEST_F(RandomWalkTest, MissingRanges) {
    WalkOver(MissingRanges(), 3, WalkLength);
}

TEST_F(RandomWalkTest, EmptyLists) {
    WalkOver(EmptyLists(), 4, WalkLength);
}

TEST_F(RandomWalkTest, StrayBlanksBesideCommas) {
    WalkOver(StrayBlanks(), 5, WalkLength);
}

// After a data error at start-up the window reports it, naming the file, and stays usable.
class BadDataWalkTest : public RandomWalkTest {
protected:
    void WalkAfterDataError(const TDataSet& data, unsigned seed) {
        folder = std::make_unique<TempFolder>();
        fixture::WriteDataFolder(*folder, data);
        inside = std::make_unique<CurrentFolder>(folder->Path());
        CreateWindows();
        EXPECT_EQ(dialogs->errors.size(), 1u);
        for (const std::string& error : dialogs->errors) {
            EXPECT_NE(error.find("limits.txt"), std::string::npos) << error;
        }
        dialogs->errors.clear();
        Walk(seed, WalkLength, CountriesByName(data));
    }
};

TEST_F(BadDataWalkTest, WordInTheLimitsFile) {
    TDataSet data = SmallWorld();
    data.limits[2] = "0, 5000, 5500, six thousand, 6500, 7000, 7200, 7500, 8000, 8500";
    WalkAfterDataError(data, 6);
}

TEST_F(BadDataWalkTest, LimitsFileOfThreeLines) {
    TDataSet data = SmallWorld();
    data.limits.resize(3);
    WalkAfterDataError(data, 7);
}
