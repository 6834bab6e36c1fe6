// Quiz setup as the window runs it: title, quiz list, answer controls, counters and reset.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "combo_items.h"
#include "quiz/newquiz.h"
#include "quiz/random.h"
#include "window_fixture.h"

namespace {

using TItem = TMenuItem* TfMontara::*;

const TItem KindItems[] = {&TfMontara::mQuizElevation, &TfMontara::mQuizRegion,
                           &TfMontara::mQuizContinent, &TfMontara::mQuizCountries};
const char* const KindNames[] = {"Mountain elevation", "Mountain range/region",
                                 "Mountain continent", "Mountain countries"};

struct TListCase {
    TItem item;
    std::string code;
    std::string title;  // the list part of the title
};

const TListCase ListCases[] = {
    {&TfMontara::mOptionsListAF, "AF", "African Mountains"},
    {&TfMontara::moptionsListAS, "A1", "Asian Mountains (I)"},
    {&TfMontara::moptionsListAS2, "A2", "Asian Mountains (II)"},
    {&TfMontara::moptionsListAU, "AU", "Australian Mountains"},
    {&TfMontara::moptionsListEU, "EU", "European Mountains"},
    {&TfMontara::mOptionsListNA, "NA", "North American Mountains"},
    {&TfMontara::mOptionsListSA, "SA", "South American Mountains"},
    {&TfMontara::mOptionsListAll, "--", "World Mountains"},
};

class QuizSetupTest : public MainWindowTest {};

TEST_F(QuizSetupTest, TitleNamesTheListAndTheKind) {
    CreateWindowsOver(SmallWorld());
    for (const int kind : {0, 1, 3}) {
        Choose(window.get()->*KindItems[kind]);
        for (const TListCase& list : ListCases) {
            Choose(window.get()->*list.item);
            EXPECT_EQ(window->stTitle->text().toStdString(),
                      "Geography quiz: " + list.title + " - " + KindNames[kind] + ".")
                << list.code << " kind " << kind;
        }
    }
    Choose(window->mQuizContinent);
    EXPECT_EQ(window->stTitle->text(), "Geography quiz: World Mountains - Mountain continent.");
}

TEST(SetTitle, CodeOutsideTheTableGivesNoListPart) {
    QLabel title;
    for (const char* code : {"eu", "", "XX"}) {
        SetTitle(0, code, title);
        EXPECT_EQ(title.text(), "Geography quiz:  - Mountain elevation.") << code;
    }
}

// A1 is shown without the first "#" of a name, the world leaves out names ending in "#".
TEST_F(QuizSetupTest, QuizListFollowsTheMarksInTheNames) {
    TDataSet data = SmallWorld();
    data.mountains = {
        {"Alpha#", 8000, "Himalayas", "A1", "Nepal", ""},
        {"Mid#dle", 4000, "Alps", "EU", "France", ""},
        {"Delta#", 7000, "Tian Shan", "A2", "China", ""},
        {"Be#ta#", 7900, "Karakoram", "A1", "Pakistan", ""},
        {"", 3500, "Pirin", "EU", "Bulgaria", ""},
        {"Gamma", 7800, "Himalayas", "A1", "India", ""},
        {"Ep#silon", 6900, "Alborz", "A2", "Iran", ""},
    };
    CreateWindowsOver(data);
    const struct {
        TItem item;
        std::vector<std::string> names;
    } cases[] = {
        {&TfMontara::moptionsListAS, {"Alpha", "Beta#", "Gamma"}},
        {&TfMontara::moptionsListAS2, {"Delta#", "Ep#silon"}},
        {&TfMontara::moptionsListEU, {"Mid#dle", ""}},
        {&TfMontara::mOptionsListAll, {"Mid#dle", "", "Gamma", "Ep#silon"}},
        {&TfMontara::mOptionsListAF, {}},
    };
    for (const auto& c : cases) {
        Choose(window.get()->*c.item);
        std::vector<std::string> names;
        for (const TMountain& m : Probe::QuizMountains(*window)) {
            names.push_back(m.Name);
            // Only the name of a copy may differ from its record.
            const auto& table = Probe::Mountains(*window);
            const auto record = std::find_if(table.begin(), table.end(), [&](const TMountain& t) {
                return t.Elevation == m.Elevation && t.Continent == m.Continent;
            });
            ASSERT_NE(record, table.end()) << m.Name;
            EXPECT_EQ(record->Region, m.Region);
            EXPECT_EQ(record->Countries, m.Countries);
        }
        EXPECT_EQ(names, c.names) << Probe::List(*window);
        EXPECT_EQ(window->btQuestion->text(), "Start");
    }
    std::vector<std::string> table;
    for (const TMountain& m : Probe::Mountains(*window)) {
        table.push_back(m.Name);
    }
    EXPECT_EQ(table, std::vector<std::string>(
                         {"Alpha#", "Mid#dle", "Delta#", "Be#ta#", "", "Gamma", "Ep#silon"}))
        << "the mountain table keeps its marks";
}

// The five setups that decide which answer controls are shown.
enum TSetup { Elevation, RegionManual, RegionSelection, Continent, Countries };

struct TShown {
    TSetup setup;
    const char* name;
    std::set<std::string> shown;
};

const TShown Setups[] = {
    {Elevation, "elevation", {"laElevation", "cobElevation", "laUElevation"}},
    {RegionManual, "region typed", {"laRegion", "edRegion"}},
    {RegionSelection, "region list", {"laRegion", "cobRegion"}},
    {Continent, "continent", {"laContinent", "cobContinent"}},
    {Countries,
     "countries",
     {"laCountries", "cbCountry1", "cbCountry2", "cbCountry3", "cbCountry4", "cbCountry5"}},
};

const char* const AnswerControls[] = {"laElevation", "cobElevation", "laUElevation", "laRegion",
                                      "edRegion",    "cobRegion",    "laContinent",  "cobContinent",
                                      "laCountries", "cbCountry1",   "cbCountry2",   "cbCountry3",
                                      "cbCountry4",  "cbCountry5"};

class QuizSetupVisibility : public MainWindowTest {
protected:
    void Prepare(TSetup setup) {
        switch (setup) {
            case Elevation:
                Choose(window->mQuizElevation);
                break;
            case RegionManual:
                Choose(window->mOptionsRegionManual);
                Choose(window->mQuizRegion);
                break;
            case RegionSelection:
                Choose(window->mOptionsRegionSelection);
                Choose(window->mQuizRegion);
                break;
            case Continent:
                Choose(window->mQuizContinent);
                break;
            case Countries:
                Choose(window->mQuizCountries);
                break;
        }
    }
};

// Every setup is reached from every other one, so that no control is left over from the one
// before.
TEST_F(QuizSetupVisibility, EachSetupShowsOnlyItsOwnAnswerControls) {
    CreateWindowsOver(SmallWorld());
    for (const TShown& from : Setups) {
        for (const TShown& to : Setups) {
            Prepare(from.setup);
            window->edRegion->setText("typed before");
            window->cobContinent->setCurrentIndex(4);
            window->cobElevation->setCurrentIndex(5);
            Prepare(to.setup);
            for (const char* control : AnswerControls) {
                EXPECT_EQ(!Control(control)->isHidden(), to.shown.count(control) == 1)
                    << control << " after " << from.name << ", then " << to.name;
            }
            const bool lists = to.setup != Countries;
            EXPECT_EQ(window->cobContinent->currentIndex(), lists ? 0 : 4) << to.name;
            EXPECT_EQ(window->cobElevation->currentIndex(), lists ? 0 : 5) << to.name;
            if (to.setup == RegionManual) {
                EXPECT_TRUE(window->edRegion->text().isEmpty());
            }
        }
    }
}

TEST_F(QuizSetupVisibility, RegionListHoldsTheRegionsOfTheListAndNoneForTheWorld) {
    CreateWindowsOver(SmallWorld());
    Prepare(RegionSelection);
    EXPECT_EQ(ItemTexts(*window->cobRegion),
              QStringList({"Alps", "Pyrenees", "Caucasus", "Sierra Nevada", "Pirin"}));
    EXPECT_EQ(window->cobRegion->currentIndex(), 0);
    Choose(window->mOptionsListAll);
    EXPECT_EQ(window->cobRegion->count(), 0) << "the world's list is filled per question";
    EXPECT_FALSE(window->cobRegion->isHidden());
}

TEST_F(QuizSetupTest, CountryBoxesGetTheirPlainCaptionsBack) {
    CreateWindowsOver(SmallWorld());
    Choose(window->mQuizCountries);
    Randomize(7);
    Press();
    ASSERT_EQ(window->btQuestion->text(), "Answer");
    ASSERT_TRUE(window->cbCountry1->text().startsWith(' ')) << "a country name is shown";
    Choose(window->mQuizCountries);
    const QCheckBox* boxes[] = {window->cbCountry1, window->cbCountry2, window->cbCountry3,
                                window->cbCountry4, window->cbCountry5};
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(boxes[n]->text(), QString("Country %1").arg(n + 1));
    }
}

// A setup during a run abandons it silently, the current kind included.
TEST_F(QuizSetupTest, ChoosingAKindDuringARunStartsAfresh) {
    CreateWindowsOver(SmallWorld());
    SetQuestions("50");
    for (int kind = 0; kind < 4; ++kind) {
        Choose(window->mQuizElevation);
        Choose(window->moptionsListEU);
        Randomize(kind);
        Press();
        window->cobElevation->setCurrentIndex(9);
        Press();
        Press();
        ASSERT_EQ(window->btQuestion->text(), "Answer");
        ASSERT_FALSE(window->mOptions->Enabled());
        ASSERT_EQ(Probe::Questions(*window), 12) << "lowered to the European list";
        ASSERT_EQ(Probe::Question(*window), 2);
        ASSERT_EQ(GridCounts()[0], "    1");
        dialogs->messages.clear();

        Choose(window.get()->*KindItems[kind]);
        EXPECT_EQ(Probe::QuizType(*window), kind);
        EXPECT_TRUE(dialogs->messages.empty()) << "no message: " << dialogs->messages[0].text;
        EXPECT_EQ(Probe::Questions(*window), 50) << "the setting again, not yet lowered";
        EXPECT_EQ(Probe::Question(*window), 0);
        EXPECT_EQ(Probe::Correct(*window), 0);
        EXPECT_EQ(window->btQuestion->text(), "Start");
        EXPECT_TRUE(window->mOptions->Enabled());
        EXPECT_TRUE(window->mOptions->Action()->isEnabled());
        EXPECT_TRUE(window->edName->text().isEmpty());
        EXPECT_TRUE(window->edEval->text().isEmpty());
        EXPECT_EQ(EvalColor(), DefaultEvalColor());
        EXPECT_EQ(window->laEval->text(), "Evaluation:");
        EXPECT_EQ(GridCounts(), std::vector<std::string>(4, ""));
        EXPECT_EQ(window->sgEval->item(2, 0)->text(), "False") << "the titles stay";
    }
}

}  // namespace
