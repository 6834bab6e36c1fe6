// The "Quiz" and "Options" menu handlers and the options they hold.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <string>
#include <vector>

#include "combo_items.h"
#include "quiz/elevations.h"
#include "quiz/random.h"
#include "window_fixture.h"

namespace {

using TItem = TMenuItem* TfMontara::*;

// Parallel to ListCodes: the item at an index belongs to the code at the same index, so an entry
// added or moved in one table must be added or moved in the other. The world list stays last,
// because the loop over the mountains leaves out the last index when it compares continents.
const TItem ListItems[] = {&TfMontara::mOptionsListAF,  &TfMontara::moptionsListAS,
                           &TfMontara::moptionsListAS2, &TfMontara::moptionsListAU,
                           &TfMontara::moptionsListEU,  &TfMontara::mOptionsListNA,
                           &TfMontara::mOptionsListSA,  &TfMontara::mOptionsListAll};
const char* const ListCodes[] = {"AF", "A1", "A2", "AU", "EU", "NA", "SA", "--"};

// Adds one helper to the main window fixture. The tests build the window over the small world,
// work the menu with Choose and Press, and read the outcome from the widgets and, through Probe,
// from the window's inner state.
class MenusTest : public MainWindowTest {
protected:
    // The list items that carry a check mark, in menu and in the drawn menu.
    std::vector<std::string> CheckedLists() const {
        std::vector<std::string> codes;
        // Codes are gathered in table order, so comparing the result with a vector of one code
        // checks two things at once: that item is marked and no other is.
        for (size_t i = 0; i < std::size(ListItems); ++i) {
            const TMenuItem* item = window.get()->*ListItems[i];
            // The item's own flag and the mark of its Qt action are two separate states; a
            // difference is reported under the list's code, and the walk goes on.
            EXPECT_EQ(item->Checked(), item->Action()->isChecked()) << ListCodes[i];
            if (item->Checked()) {
                codes.push_back(ListCodes[i]);
            }
        }
        return codes;
    }
};

TEST_F(MenusTest, ListItemChecksItselfAloneAndSetsUpTheCurrentKind) {
    // The countries kind is chosen first, so that each list click below can be seen to keep the
    // kind (type 3 and the title's ending) while it replaces the list and its mountains.
    CreateWindowsOver(SmallWorld());
    Choose(window->mQuizCountries);
    for (int round = 0; round < 2; ++round) {  // the second time each item is already checked
        for (size_t i = 0; i < std::size(ListItems); ++i) {
            Choose(window.get()->*ListItems[i]);
            EXPECT_EQ(CheckedLists(), std::vector<std::string>{ListCodes[i]});
            EXPECT_EQ(Probe::List(*window), ListCodes[i]);
            EXPECT_EQ(Probe::QuizType(*window), 3);
            EXPECT_TRUE(window->stTitle->text().endsWith(" - Mountain countries."));
            for (const TMountain& m : Probe::QuizMountains(*window)) {
                // The last entry, "--", is the whole world, whose mountains carry various
                // continent codes, so only the entries before it are compared.
                if (i + 1 < std::size(ListItems)) {
                    EXPECT_EQ(m.Continent, ListCodes[i]) << m.Name;
                }
            }
        }
    }
    // Both rounds end on "--", so the window is left with the world list here.
    EXPECT_EQ(Probe::QuizMountains(*window).size(), 50u) << "the whole small world";
}

TEST_F(MenusTest, ContinentQuizRunsOverTheWorldAndLocksTheList) {
    CreateWindowsOver(SmallWorld());
    const TItem otherKinds[] = {&TfMontara::mQuizElevation, &TfMontara::mQuizRegion,
                                &TfMontara::mQuizCountries};
    for (const TItem other : otherKinds) {
        // Every round starts again from an elevation quiz on the "AF" list with the list menu open
        // to use. Otherwise the world list left by the round before would hide a continent quiz
        // that fails to switch the list.
        Choose(window->mQuizElevation);
        Choose(window->mOptionsListAF);
        Choose(window->mQuizContinent);
        EXPECT_EQ(Probe::QuizType(*window), 2);
        EXPECT_EQ(Probe::List(*window), "--");
        EXPECT_EQ(CheckedLists(), std::vector<std::string>{"--"});
        EXPECT_EQ(Probe::QuizMountains(*window).size(), 50u);
        EXPECT_EQ(window->stTitle->text(), "Geography quiz: World Mountains - Mountain continent.");
        EXPECT_FALSE(window->mOptionsList->Enabled());
        EXPECT_FALSE(window->mOptionsList->Action()->isEnabled());
        EXPECT_TRUE(window->mOptions->Enabled()) << "the other options stay at hand";

        // Leaving the continent quiz must unlock the list menu without bringing back "AF", the
        // list in use before it.
        Choose(window.get()->*other);
        EXPECT_TRUE(window->mOptionsList->Enabled());
        EXPECT_TRUE(window->mOptionsList->Action()->isEnabled());
        EXPECT_EQ(Probe::List(*window), "--") << "the world list stays";
        EXPECT_EQ(CheckedLists(), std::vector<std::string>{"--"});
        EXPECT_TRUE(window->stTitle->text().startsWith("Geography quiz: World Mountains - "));
    }
}

// Its click on the world list has set the quiz up already: the continent quiz does not gather
// the world's mountains a second time.
TEST_F(MenusTest, ContinentQuizIsSetUpOnce) {
    CreateWindowsOver(SmallWorld());
    // Two starting points: from "AF" the continent quiz has to change the list, from "--" the
    // world is already chosen. Either way exactly one setup may follow.
    for (const TItem list : {&TfMontara::mOptionsListAF, &TfMontara::mOptionsListAll}) {
        Choose(window->mQuizElevation);
        Choose(window.get()->*list);
        // Read after the kind and the list have been chosen, since those clicks set up quizzes
        // too; only the continent click is counted.
        const int setups = Probe::Setups(*window);
        Choose(window->mQuizContinent);
        EXPECT_EQ(Probe::Setups(*window), setups + 1);
        EXPECT_EQ(Probe::QuizList(*window).size(), 50u);
        EXPECT_EQ(window->stTitle->text(), "Geography quiz: World Mountains - Mountain continent.");
        EXPECT_FALSE(window->mOptionsList->Enabled());
    }
}

TEST_F(MenusTest, RegionEntrySwitchesTheControlsOnlyInARegionQuiz) {
    CreateWindowsOver(SmallWorld());
    Choose(window->mQuizRegion);
    // Five is the length of the European list below: a new window starts on that list, and the
    // later comparisons depend on it.
    ASSERT_EQ(window->cobRegion->count(), 5);
    SetQuestions("30");  // a new setup would show it in iQuestions
    auto marks = [this] {
        return std::make_pair(window->mOptionsRegionManual->Action()->isChecked(),
                              window->mOptionsRegionSelection->Action()->isChecked());
    };

    // Text is planted in the hidden field so that the switch to manual entry can be seen to clear
    // it.
    window->edRegion->setText("kept while hidden");
    Choose(window->mOptionsRegionManual);
    EXPECT_EQ(marks(), std::make_pair(true, false));
    EXPECT_FALSE(window->edRegion->isHidden());
    EXPECT_TRUE(window->edRegion->text().isEmpty());
    EXPECT_TRUE(window->cobRegion->isHidden());
    EXPECT_FALSE(window->laRegion->isHidden());

    const QStringList european = {"Alps", "Pyrenees", "Caucasus", "Sierra Nevada", "Pirin"};
    for (int again = 0; again < 2; ++again) {  // the second time it is already chosen
        // Moving off the first entry makes a refill visible: if the list were left alone, the
        // index would still be 3 and not 0.
        window->cobRegion->setCurrentIndex(3);
        Choose(window->mOptionsRegionSelection);
        EXPECT_EQ(marks(), std::make_pair(false, true));
        EXPECT_TRUE(window->edRegion->isHidden());
        EXPECT_FALSE(window->cobRegion->isHidden());
        EXPECT_EQ(ItemTexts(*window->cobRegion), european) << "filled again from the list";
        EXPECT_EQ(window->cobRegion->currentIndex(), 0);
    }
    // The setting has been 30 since SetQuestions, but the quiz at hand was set up with 20. A setup
    // caused by either switch would have taken over the 30.
    EXPECT_EQ(Probe::Questions(*window), 20) << "no new quiz";
    // Over the whole world the list is that of each question's mountain.
    Choose(window->mOptionsListAll);
    // With the world list the combo is filled when a question is asked, so one press is needed
    // before it has entries.
    Press();
    ASSERT_GT(window->cobRegion->count(), 0);
    window->btCancel->click();
    Choose(window->mOptionsRegionSelection);
    EXPECT_EQ(window->cobRegion->count(), 0) << "left for the next question to fill";
    Press();
    EXPECT_GT(window->cobRegion->count(), 0);
    window->btCancel->click();
    // Back to the list of the five regions, which the last comparison of this test expects again.
    Choose(window->moptionsListEU);

    // In another kind only the marks change; the next region quiz uses them.
    Choose(window->mQuizElevation);
    Choose(window->mOptionsRegionManual);
    EXPECT_EQ(marks(), std::make_pair(true, false));
    EXPECT_TRUE(window->edRegion->isHidden());
    EXPECT_TRUE(window->cobRegion->isHidden());
    EXPECT_FALSE(window->cobElevation->isHidden());
    Choose(window->mQuizRegion);
    EXPECT_FALSE(window->edRegion->isHidden());
    EXPECT_TRUE(window->cobRegion->isHidden());
    Choose(window->mQuizElevation);
    Choose(window->mOptionsRegionSelection);
    EXPECT_TRUE(window->cobRegion->isHidden());
    // The ten intervals are still there: choosing an entry mode in an elevation quiz touches
    // neither the elevation combo nor the visibility of the region controls.
    EXPECT_EQ(ItemTexts(*window->cobElevation).size(), 10);
    Choose(window->mQuizRegion);
    EXPECT_EQ(ItemTexts(*window->cobRegion),
              QStringList({"Alps", "Pyrenees", "Caucasus", "Sierra Nevada", "Pirin"}));
}

TEST_F(MenusTest, FeetSwitchRefillsTheIntervalsOnlyInAnElevationQuiz) {
    CreateWindowsOver(SmallWorld());
    const TAllContinentData& continents = Probe::Continents(*window);
    // Fills a scratch combo with the same function for a given unit and returns its texts, so the
    // expected intervals follow the data and need no table here. "EU" is the list a new window
    // starts with.
    auto intervals = [&](const std::string& unit) {
        QComboBox expected;
        FillElevations("EU", unit, continents, Probe::WorldLimits(*window), expected);
        return ItemTexts(expected);
    };
    // If both units gave the same texts, the comparisons below could not tell a refilled combo
    // from an untouched one.
    ASSERT_NE(intervals("m"), intervals("ft"));
    EXPECT_EQ(ItemTexts(*window->cobElevation), intervals("m"));

    // A choice away from the top, so that the refill shows in the index going back to 0.
    window->cobElevation->setCurrentIndex(6);
    Choose(window->mOptionsFeet);
    EXPECT_TRUE(window->mOptionsFeet->Action()->isChecked());
    EXPECT_EQ(Probe::Unit(*window), "ft");
    EXPECT_EQ(window->laUElevation->text(), "ft");
    EXPECT_EQ(ItemTexts(*window->cobElevation), intervals("ft"));
    EXPECT_EQ(window->cobElevation->currentIndex(), 0);
    Choose(window->mOptionsFeet);
    EXPECT_FALSE(window->mOptionsFeet->Action()->isChecked());
    EXPECT_EQ(Probe::Unit(*window), "m");
    EXPECT_EQ(window->laUElevation->text(), "m");
    EXPECT_EQ(ItemTexts(*window->cobElevation), intervals("m"));

    // In a region quiz the mark, the unit and the hidden label change at once, but the combo keeps
    // its metre intervals until the next elevation quiz is set up.
    Choose(window->mQuizRegion);
    Choose(window->mOptionsFeet);
    EXPECT_TRUE(window->mOptionsFeet->Action()->isChecked());
    EXPECT_EQ(Probe::Unit(*window), "ft");
    EXPECT_EQ(window->laUElevation->text(), "ft");
    EXPECT_EQ(ItemTexts(*window->cobElevation), intervals("m")) << "not refilled in a region quiz";
    EXPECT_TRUE(window->laUElevation->isHidden());
    Choose(window->mQuizElevation);
    EXPECT_EQ(ItemTexts(*window->cobElevation), intervals("ft"));
    EXPECT_EQ(window->laUElevation->text(), "ft");
}

// "Euro Peak 07" has 3000 m but 16000 ft in its feet field: in feet the answer is the
// interval of the feet field, not of the metres converted.
TEST_F(MenusTest, ElevationAnswerFollowsTheFeetMark) {
    CreateWindowsOver(SmallWorld());
    const TLimits& limits = Probe::Continents(*window)[4].Limits;
    // 3000 m is about 9843 ft. The test only means something if 9843 and 16000 fall into different
    // intervals; otherwise a converted value would pass as well.
    ASSERT_NE(ElevationClass(limits, "ft", 16000), ElevationClass(limits, "ft", 9843));
    for (const bool feet : {true, false}) {
        // Choosing the item flips its mark, so it is clicked only when the mark differs from the
        // unit wanted in this round.
        if (window->mOptionsFeet->Checked() != feet) {
            Choose(window->mOptionsFeet);
        }
        // The number is set before the kind is chosen because it takes effect at a setup. The
        // twelve passes below then play the series to its end.
        SetQuestions("12");
        Choose(window->mQuizElevation);
        Randomize(feet ? 11 : 12);
        for (int q = 0; q < 12; ++q) {
            // Each pass presses twice: the first press asks the question, the second gives the
            // verdict on the interval chosen in between.
            Press();
            const TMountain* m = Drawn();
            ASSERT_NE(m, nullptr);
            const std::string right = feet ? ElevationClass(limits, "ft", m->ElevationFt)
                                           : ElevationClass(limits, "m", m->Elevation);
            // findText returns -1 for a text that is not in the combo, so the check below also
            // shows that the right interval is on offer in the present unit.
            const int index = window->cobElevation->findText(QString::fromStdString(right));
            ASSERT_GE(index, 0) << right;
            window->cobElevation->setCurrentIndex(index);
            Press();
            EXPECT_EQ(window->edEval->text(), "This is correct!") << m->Name << " " << right;
        }
        EXPECT_EQ(Probe::Correct(*window), 12);
    }
}

// During a series each item of the Quiz menu either acts or is disabled, never silent: a kind
// sets up a new quiz, Statistics shows its window, Exit closes; "Repeat mistakes" and
// "Practise weakest" would act only between series, and are disabled during one, as "Explore
// map" is while a question waits for its answer.
TEST_F(MenusTest, EveryQuizItemDuringASeriesActsOrIsDisabled) {
    enum class TDuring { SetsUpAnew, Disabled, ShowsStatistics, Closes };
    // All rows share one window, so the row for Exit, which closes it, has to stay last.
    const struct {
        TItem item;
        TDuring during;
    } cases[] = {
        {&TfMontara::mQuizElevation, TDuring::SetsUpAnew},
        {&TfMontara::mQuizRegion, TDuring::SetsUpAnew},
        {&TfMontara::mQuizContinent, TDuring::SetsUpAnew},
        {&TfMontara::mQuizCountries, TDuring::SetsUpAnew},
        {&TfMontara::mQuizLocation, TDuring::SetsUpAnew},
        {&TfMontara::mQuizRepeat, TDuring::Disabled},
        {&TfMontara::mQuizWeakest, TDuring::Disabled},
        {&TfMontara::mQuizExplore, TDuring::Disabled},
        {&TfMontara::mQuizStatistics, TDuring::ShowsStatistics},
        {&TfMontara::mQuizExit, TDuring::Closes},
    };
    CreateWindowsOver(SmallWorld());
    // The window must be visible from the start, or its being hidden after Exit would prove
    // nothing.
    window->show();
    // A false answer, kept for "Repeat mistakes", before each series.
    auto startWithAMistakeKept = [this] {
        Choose(window->mQuizElevation);
        Press();
        const int right =
            window->cobElevation->findText(QString::fromStdString(Probe::Answer(*window)));
        // Picks an entry that is certainly wrong: 0 in general, 1 when the right one is itself 0.
        // With the right answer at 4 it takes 0.
        window->cobElevation->setCurrentIndex(right == 0 ? 1 : 0);
        Press();
        // Cancel ends the series but keeps the mistake, which is why "Repeat mistakes" can be
        // expected to be enabled next.
        window->btCancel->click();
        ASSERT_TRUE(window->mQuizRepeat->Enabled()) << "between series it acts";
        ASSERT_TRUE(window->mQuizWeakest->Enabled()) << "between series it acts";
        // Starts a fresh series and stops with its first question waiting for an answer, the state
        // in which each item is tried.
        Press();
        ASSERT_EQ(window->btQuestion->text(), "Answer");
    };
    for (const auto& c : cases) {
        TMenuItem* item = window.get()->*c.item;
        SCOPED_TRACE(item->objectName().toStdString());
        startWithAMistakeKept();
        // The baseline is taken after the start above, which sets up a quiz of its own.
        const int setups = Probe::Setups(*window);
        dialogs->messages.clear();
        EXPECT_EQ(item->Action()->isEnabled(), c.during != TDuring::Disabled);
        // Disabled items are chosen as well, to show that the attempt leaves the setups and the
        // waiting question as they were.
        Choose(item);
        switch (c.during) {
            case TDuring::SetsUpAnew:
                EXPECT_EQ(Probe::Setups(*window), setups + 1);
                EXPECT_EQ(window->btQuestion->text(), "Start");
                EXPECT_TRUE(window->mQuizWeakest->Enabled());
                break;
            case TDuring::Disabled:
                EXPECT_FALSE(item->Enabled());
                EXPECT_EQ(Probe::Setups(*window), setups);
                EXPECT_EQ(window->btQuestion->text(), "Answer") << "the series runs on";
                break;
            case TDuring::ShowsStatistics: {
                auto* statistics = window->findChild<QWidget*>(QStringLiteral("fStatistics"));
                ASSERT_NE(statistics, nullptr);
                EXPECT_TRUE(statistics->isVisible());
                statistics->close();
                break;
            }
            case TDuring::Closes:
                EXPECT_FALSE(window->isVisible());
                break;
        }
        // The streamed text is evaluated only when the expectation fails, so front() is not
        // reached on an empty list.
        EXPECT_TRUE(dialogs->messages.empty()) << dialogs->messages.front().text;
        // Ends the series where the item left it running, so that the next row starts between
        // series.
        window->btCancel->click();
    }
}

struct TQuestionsCase {
    std::optional<std::string> typed;  // nullopt: Cancel
    int expected;                      // the setting afterwards, the start value being 20
    std::string error;                 // the error report, empty for none
};

// Blanks around the number do not count.
TEST_F(MenusTest, NumberOfQuestionsIsAtLeastTenAndBadTextChangesNothing) {
    CreateWindowsOver(SmallWorld());
    // Numbers below ten are raised to ten, so "9" and "-3" both give 10. Blanks are cut at the
    // ends only: " 4 0 " is reported as "4 0". 2147483648 is one above the largest 32-bit signed
    // integer and is refused like any bad text.
    const TQuestionsCase cases[] = {
        {std::nullopt, 20, ""},
        {"", 20, ""},
        {"35", 35, ""},
        {"10", 10, ""},
        {"9", 10, ""},
        {"5", 10, ""},
        {"0", 10, ""},
        {"-3", 10, ""},
        {"+12", 12, ""},
        {"  40", 40, ""},
        {"40 ", 40, ""},
        {" 12\t", 12, ""},
        {"   ", 20, ""},
        {"abc", 20, "\"abc\" is an invalid integer"},
        {" 4 0 ", 20, "\"4 0\" is an invalid integer"},
        {"2147483648", 20, "\"2147483648\" is an invalid integer"},
    };
    for (const TQuestionsCase& c : cases) {
        const std::string label = c.typed ? "\"" + *c.typed + "\"" : "Cancel";
        // Puts the setting back to 20 for each row, so that "unchanged" can be told from the value
        // the row before left behind.
        SetQuestions("20");
        dialogs->errors.clear();
        dialogs->prompts.clear();
        dialogs->inputAnswers.push_back(c.typed);
        Choose(window->mOptionsQuestions);
        // The prompt offers 20 in every row, whatever was typed before, because none of the
        // answers sets up a new quiz.
        EXPECT_EQ(dialogs->prompts,
                  std::vector<std::string>{"Geography quiz|Number of questions|20"})
            << label;
        EXPECT_EQ(Probe::QuestionsSet(*window), c.expected) << label;
        if (c.error.empty()) {
            EXPECT_TRUE(dialogs->errors.empty()) << label;
        } else {
            EXPECT_EQ(dialogs->errors, std::vector<std::string>{c.error}) << label;
        }
        EXPECT_EQ(Probe::Questions(*window), 20) << "no new quiz; " << label;
    }
}

// The default text is the number of the current quiz, which "Start" may have lowered.
TEST_F(MenusTest, NumberOfQuestionsOffersTheLoweredNumberAndTakesEffectAtTheNextSetup) {
    CreateWindowsOver(SmallWorld());
    Choose(window->mOptionsListNA);
    // Starting is what lowers the number: this list cannot fill the 20 questions asked for, and
    // the quiz goes down to 7.
    Press();
    ASSERT_EQ(Probe::Questions(*window), 7);
    window->btCancel->click();
    dialogs->inputAnswers.push_back(std::nullopt);
    Choose(window->mOptionsQuestions);
    EXPECT_EQ(dialogs->prompts.back(), "Geography quiz|Number of questions|7");
    // Only the quiz's own number was lowered. The setting is still 20, and cancelling the dialog
    // that offered 7 does not write the 7 into it.
    EXPECT_EQ(Probe::QuestionsSet(*window), 20);

    // The new setting leaves the present quiz at 7; the list click after it sets up a quiz, which
    // takes the 15.
    SetQuestions("15");
    EXPECT_EQ(Probe::Questions(*window), 7);
    Choose(window->moptionsListEU);
    EXPECT_EQ(Probe::Questions(*window), 15);
}

}  // namespace
