// Quiz setup as the window runs it: title, quiz list, answer controls, counters and reset.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combo_items.h"
#include "quiz/newquiz.h"
#include "quiz/random.h"
#include "window_fixture.h"

namespace {

using TItem = TMenuItem* TfMontara::*;

// The position is the number of the kind: after choosing KindItems[kind] the tests expect
// Probe::QuizType to return kind. KindNames and the literal kinds in the loops count on the same
// order.
const TItem KindItems[] = {&TfMontara::mQuizElevation, &TfMontara::mQuizRegion,
                           &TfMontara::mQuizContinent, &TfMontara::mQuizCountries};
// Indexed like KindItems. Each text is the title's ending without its full stop, which the title
// test adds itself.
const char* const KindNames[] = {"Mountain elevation", "Mountain range/region",
                                 "Mountain continent", "Mountain countries"};

struct TListCase {
    // A pointer to member rather than a pointer to an item, so this constant table can be applied
    // with ->* to whichever window a test has just created.
    TItem item;
    // The code in upper case, as the mountain records carry it. The region and country maps of the
    // data set are keyed in lower case, such as "a1", so this field can't be used to look them up.
    std::string code;
    std::string title;  // the list part of the title
};

// The world has to stay last: the title test goes on from the list its loop chose last and expects
// "World Mountains" there.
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
    // Kind 2 is left out here and checked after the loop.
    for (const int kind : {0, 1, 3}) {
        // The kind is chosen once and then only the list changes, so each title is right only if
        // choosing a list keeps the kind.
        Choose(window.get()->*KindItems[kind]);
        for (const TListCase& list : ListCases) {
            Choose(window.get()->*list.item);
            EXPECT_EQ(window->stTitle->text().toStdString(),
                      "Geography quiz: " + list.title + " - " + KindNames[kind] + ".")
                << list.code << " kind " << kind;
        }
    }
    // The opposite direction: the kind changes while the world, chosen last in the loop, has to
    // remain the list.
    Choose(window->mQuizContinent);
    EXPECT_EQ(window->stTitle->text(), "Geography quiz: World Mountains - Mountain continent.");
}

// Calls SetTitle directly on a label of its own, since the menus can only supply codes of the
// table. The two spaces in the expected text are those on either side of the empty list part.
TEST(SetTitle, CodeOutsideTheTableGivesNoListPart) {
    QLabel title;
    // "eu" differs from a real code only in case, so it shows that the lookup is case sensitive.
    for (const char* code : {"eu", "", "XX"}) {
        SetTitle(0, code, title);
        EXPECT_EQ(title.text(), "Geography quiz:  - Mountain elevation.") << code;
    }
}

// A1 is shown without the twin mark (a trailing "#"), the world leaves out names ending in "#".
TEST_F(QuizSetupTest, QuizListFollowsTheMarksInTheNames) {
    TDataSet data = SmallWorld();
    // Every elevation is different, which lets the loop below find a copy's record although its
    // name may have changed. The marks stand at the end, in the middle, in both places and
    // nowhere, and one name is empty, so a look at the last character has to allow for there being
    // none.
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
    // Expected names, in table order. "Be#ta#" becomes "Be#ta" in A1, as only the last mark goes,
    // while A2 keeps "Delta#" whole. The world drops the three names ending in a mark and keeps
    // four of the seven, the empty one included. No record is African, so that list is empty and
    // still set up.
    const struct {
        TItem item;
        std::vector<std::string> names;
    } cases[] = {
        {&TfMontara::moptionsListAS, {"Alpha", "Be#ta", "Gamma"}},
        {&TfMontara::moptionsListAS2, {"Delta#", "Ep#silon"}},
        {&TfMontara::moptionsListEU, {"Mid#dle", ""}},
        {&TfMontara::mOptionsListAll, {"Mid#dle", "", "Gamma", "Ep#silon"}},
        {&TfMontara::mOptionsListAF, {}},
    };
    // A1 comes before the world on purpose: if its marks were cut from the table itself, "Alpha"
    // and "Be#ta" would then turn up in the world's list.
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
            // Stops the test here, because the next lines dereference the iterator.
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
    // Object names of the controls that must be visible. Any other name in AnswerControls must be
    // hidden.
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

// The union of the sets in Setups, 14 names. A control that is missing here is never checked for
// being left over.
const char* const AnswerControls[] = {"laElevation", "cobElevation", "laUElevation", "laRegion",
                                      "edRegion",    "cobRegion",    "laContinent",  "cobContinent",
                                      "laCountries", "cbCountry1",   "cbCountry2",   "cbCountry3",
                                      "cbCountry4",  "cbCountry5"};

class QuizSetupVisibility : public MainWindowTest {
protected:
    // Brings the window into one of the setups and leaves the mountain list as it is. For ranges
    // the way of answering is chosen before the kind, so that the kind's setup already finds it in
    // force. The windows must exist.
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
    // All 25 pairs are run, including a setup followed by itself.
    for (const TShown& from : Setups) {
        for (const TShown& to : Setups) {
            Prepare(from.setup);
            // Leaves traces of use behind, as a reset could not be told from controls that were
            // never touched.
            window->edRegion->setText("typed before");
            window->cobContinent->setCurrentIndex(4);
            window->cobElevation->setCurrentIndex(5);
            Prepare(to.setup);
            for (const char* control : AnswerControls) {
                // isHidden() reports the control's own state, so the result doesn't depend on the
                // window being on screen.
                EXPECT_EQ(!Control(control)->isHidden(), to.shown.count(control) == 1)
                    << control << " after " << from.name << ", then " << to.name;
            }
            // The countries setup leaves both choice lists alone, so the 4 and 5 set above survive
            // it. The other four setups put both back to the first entry, even where the list is
            // hidden.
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
    // No mountain list is chosen, so the ranges expected next belong to the list a new window
    // starts with.
    Prepare(RegionSelection);
    EXPECT_EQ(ItemTexts(*window->cobRegion),
              QStringList({"Alps", "Pyrenees", "Caucasus", "Sierra Nevada", "Pirin"}));
    EXPECT_EQ(window->cobRegion->currentIndex(), 0);
    // Only the list changes, and the range quiz stays. Its combo box must be emptied of the former
    // ranges but remain visible.
    Choose(window->mOptionsListAll);
    EXPECT_EQ(window->cobRegion->count(), 0) << "the world's list is filled per question";
    EXPECT_FALSE(window->cobRegion->isHidden());
}

TEST_F(QuizSetupTest, CountryBoxesGetTheirPlainCaptionsBack) {
    CreateWindowsOver(SmallWorld());
    Choose(window->mQuizCountries);
    // A fixed seed makes the drawn question the same in each run.
    Randomize(7);
    Press();
    ASSERT_EQ(window->btQuestion->text(), "Answer");
    // Makes sure the captions were really replaced. A plain caption starts with "C", so without
    // this the final loop could pass on boxes that never changed.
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
    // For kind 0 the kind chosen during the run is the one already running, so choosing it again
    // must reset as well.
    for (int kind = 0; kind < 4; ++kind) {
        Choose(window->mQuizElevation);
        Choose(window->moptionsListEU);
        Randomize(kind);
        // Three presses reach the middle of a run: the first starts it with question 1, the second
        // gives the answer and the third brings question 2. One question is then counted and the
        // button reads "Answer" again.
        Press();
        window->cobElevation->setCurrentIndex(9);
        Press();
        Press();
        ASSERT_EQ(window->btQuestion->text(), "Answer");
        ASSERT_FALSE(window->mOptions->Enabled());
        ASSERT_EQ(Probe::Questions(*window), 12) << "lowered to the European list";
        ASSERT_EQ(Probe::Question(*window), 2);
        // Counts are padded to five characters, so 1 has four spaces before it.
        ASSERT_EQ(GridCounts()[0], "    1");
        // Drops what the run has reported so far, so that the check below sees only messages from
        // the setup.
        dialogs->messages.clear();

        Choose(window.get()->*KindItems[kind]);
        EXPECT_EQ(Probe::QuizType(*window), kind);
        // The text after << is evaluated only when the check fails, so messages[0] is never read
        // from an empty list.
        EXPECT_TRUE(dialogs->messages.empty()) << "no message: " << dialogs->messages[0].text;
        // The limit is applied when a series starts, not at setup: 50 became 12 at the first press
        // and is 50 again now.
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
        // All four counts are blank rather than zero.
        EXPECT_EQ(GridCounts(), std::vector<std::string>(4, ""));
        EXPECT_EQ(window->sgEval->item(2, 0)->text(), "False") << "the titles stay";
    }
}

// What a refused setup must leave as it was: the menus' marks, the title, the kind and list,
// the shown answer controls and their choices, the running series.
std::vector<std::string> WindowState(const TfMontara& w) {
    std::vector<std::string> state = {
        "title " + w.stTitle->text().toStdString(),
        "kind " + std::to_string(Probe::QuizType(w)),
        "list " + Probe::List(w),
        "setups " + std::to_string(Probe::Setups(w)),
        "button " + w.btQuestion->text().toStdString(),
        "question " + std::to_string(Probe::Question(w)),
        "list menu " + std::to_string(w.mOptionsList->Enabled()),
        "ranges " + ItemTexts(*w.cobRegion).join('|').toStdString(),
    };
    for (const TListCase& list : ListCases) {
        state.push_back(list.code + " " + std::to_string((w.*list.item)->Checked()));
    }
    state.push_back("typed " + std::to_string(w.mOptionsRegionManual->Checked()) + "/" +
                    std::to_string(w.mOptionsRegionSelection->Checked()));
    for (const char* name : AnswerControls) {
        // The search goes by object name, so the names in AnswerControls must match those set on
        // the widgets.
        const auto* control = w.findChild<QWidget*>(QString::fromLatin1(name));
        state.push_back(std::string(name) + " " + std::to_string(!control->isHidden()));
    }
    return state;
}

// A quiz whose answers could not be offered would leave every "Answer" with an empty list.
TEST_F(QuizSetupTest, AQuizWhoseChoicesCannotBeReadIsNotSetUpAndChangesNothing) {
    const auto withoutAll = [](std::map<std::string, std::vector<std::string>>& lists) {
        lists.clear();
    };
    // Each case spoils the data, performs the steps in before, then makes the choice that must be
    // refused. For typed ranges the order counts: with typing in force South America is accepted
    // without its ranges, and only the change to the selection list needs them.
    const struct {
        const char* what;
        // Works on the data set before the windows are created from it.
        std::function<void(TDataSet&)> breakIt;
        std::vector<TItem> before;  // a trailing nullptr: a series is running
        TItem refused;
        std::string message;
    } cases[] = {
        {"range quiz over a list without ranges, during a series",
         [](TDataSet& d) { d.regions.erase("af"); },
         {&TfMontara::mOptionsListAF, nullptr},
         &TfMontara::mQuizRegion,
         "The range list of Africa could not be read."},
        {"a list without ranges for the range quiz",
         [](TDataSet& d) { d.regions.erase("a2"); },
         {&TfMontara::mQuizRegion},
         &TfMontara::moptionsListAS2,
         "The range list of Asia II could not be read."},
        {"countries quiz over a list without countries",
         [](TDataSet& d) { d.countries.erase("a1"); },
         {&TfMontara::moptionsListAS},
         &TfMontara::mQuizCountries,
         "The country list of Asia I could not be read."},
        {"the selection list for typed ranges",
         [](TDataSet& d) { d.regions.erase("sa"); },
         {&TfMontara::mOptionsRegionManual, &TfMontara::mOptionsListSA, &TfMontara::mQuizRegion},
         &TfMontara::mOptionsRegionSelection,
         "The range list of South America could not be read."},
        {"range quiz over the world without any ranges",
         [&](TDataSet& d) { withoutAll(d.regions); },
         {&TfMontara::mOptionsListAll},
         &TfMontara::mQuizRegion,
         "No continent's range list could be read."},
        {"countries quiz over the world without any countries",
         [&](TDataSet& d) { withoutAll(d.countries); },
         {&TfMontara::mQuizContinent},
         &TfMontara::mQuizCountries,
         "No continent's country list could be read."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TDataSet data = SmallWorld();
        c.breakIt(data);
        // Each case has to start from the defaults, not from the options chosen in the case
        // before.
        ForgetSettings();
        CreateWindowsOver(data);
        for (const TItem item : c.before) {
            // A null member pointer is false, so the trailing nullptr presses the button and
            // starts the series.
            item ? Choose(window.get()->*item) : Press();
        }
        dialogs->messages.clear();
        // Taken after the preparation and just before the refused choice, so any difference comes
        // from that choice alone.
        const std::vector<std::string> before = WindowState(*window);
        Choose(window.get()->*c.refused);
        // Must be an ASSERT, as the next lines read messages[0].
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, c.message);
        EXPECT_EQ(dialogs->messages[0].kind, TMsgKind::Warning);
        EXPECT_EQ(WindowState(*window), before);
        // Called by hand so that the next case can create its windows anew. The framework calls it
        // again after the test, so it has to bear a second call in a row.
        TearDown();
    }
}

// Typed ranges need no list; over the world only the continents whose ranges were read are
// asked, and each question offers its continent's ranges.
TEST_F(QuizSetupTest, RangeQuizGoesOnWhereItsAnswersCanBeGiven) {
    TDataSet data = SmallWorld();
    // The same gap makes the selection list be refused in the test above. Here the ranges are
    // typed, so the setup must go through without a message.
    data.regions.erase("sa");
    CreateWindowsOver(data);
    Choose(window->mOptionsRegionManual);
    Choose(window->mOptionsListSA);
    Choose(window->mQuizRegion);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(window->stTitle->text(),
              "Geography quiz: South American Mountains - Mountain range/region.");
    TearDown();

    data = SmallWorld();
    // Six of the seven lists go and only "eu" remains, so the world quiz can ask about European
    // mountains alone.
    for (const char* code : {"af", "a1", "a2", "au", "na", "sa"}) {
        data.regions.erase(code);
    }
    ForgetSettings();
    CreateWindowsOver(data);
    Choose(window->mOptionsListAll);
    Choose(window->mQuizRegion);
    SetQuestions("50");
    // Chosen again because a setup reads the number of questions anew, which brings the 50 into
    // force.
    Choose(window->mQuizRegion);
    ASSERT_TRUE(dialogs->messages.empty()) << dialogs->messages[0].text;
    Press();
    ASSERT_EQ(dialogs->messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests how the message begins and
    // leaves the rest open.
    EXPECT_EQ(dialogs->messages[0].text.rfind("Number of questions exceeds", 0), 0u);
    ASSERT_EQ(Probe::Questions(*window), 12) << "the European mountains alone";
    // Each question takes one press to answer and one to go on. The twelfth gets no second press,
    // as its answer already ends the quiz.
    for (int question = 1; question <= 12; ++question) {
        ASSERT_EQ(window->btQuestion->text(), "Answer") << question;
        const TMountain* drawn = Drawn();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->Continent, "EU");
        // The world's range list is empty after the setup, so these five European ranges were
        // filled in for the question.
        EXPECT_EQ(window->cobRegion->count(), 5);
        Press();
        if (question < 12) {
            Press();
        }
    }
    EXPECT_EQ(LastMessage(), "All questions have been done. Quiz over.");
    EXPECT_EQ(GridCounts()[0], "   12");
}

}  // namespace
