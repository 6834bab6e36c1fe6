// Learning from mistakes: the review in the end-of-quiz box and "Repeat mistakes".
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "mountaindata/utf8text.h"
#include "quiz/accents.h"
#include "quiz/elevations.h"
#include "quiz/location.h"
#include "quiz/random.h"
#include "quiz/scoring.h"
#include "ui/map/mapview.h"
#include "window_fixture.h"

namespace {

using TItem = TMenuItem* TfMontara::*;

const std::string QuizOver = "All questions have been done. Quiz over.";

const std::map<std::string, std::string> ContinentOf = {
    {"AF", "Africa"}, {"A1", "Asia"},          {"A2", "Asia"},         {"AU", "Australia"},
    {"EU", "Europe"}, {"NA", "North America"}, {"SA", "South America"}};

// One kind of quiz over one list, as the user sets it up.
struct TQuizCase {
    const char* name;
    TItem kind;
    TItem list;     // nullptr: the kind's own (the world for the continent quiz)
    bool typed;     // region entry by hand
    int questions;  // the setting
    int asked;      // what the list offers of it
};

void PrintTo(const TQuizCase& c, std::ostream* out) {
    *out << c.name;
}

const TQuizCase Quizzes[] = {
    {"Elevation", &TfMontara::mQuizElevation, &TfMontara::moptionsListEU, false, 12, 12},
    {"RegionList", &TfMontara::mQuizRegion, &TfMontara::moptionsListEU, false, 12, 12},
    {"RegionTyped", &TfMontara::mQuizRegion, &TfMontara::mOptionsListNA, true, 10, 7},
    {"RegionListOverTheWorld", &TfMontara::mQuizRegion, &TfMontara::mOptionsListAll, false, 30, 30},
    {"Continent", &TfMontara::mQuizContinent, nullptr, false, 50, 50},
    {"Countries", &TfMontara::mQuizCountries, &TfMontara::moptionsListEU, false, 12, 12},
    {"Location", &TfMontara::mQuizLocation, &TfMontara::moptionsListEU, false, 12, 12},
    {"LocationOverAfrica", &TfMontara::mQuizLocation, &TfMontara::mOptionsListAF, false, 25, 24},
};

// What one answer was: the mountain as shown, and the texts a review line gives.
struct TAnswered {
    std::string name;
    std::string given;
    std::string correct;
};

class MistakesTest : public MainWindowTest {
protected:
    std::vector<QCheckBox*> Boxes() const {
        return {window->cbCountry1, window->cbCountry2, window->cbCountry3, window->cbCountry4,
                window->cbCountry5};
    }
    void SetUp(const TQuizCase& c) {
        Choose(c.typed ? window->mOptionsRegionManual : window->mOptionsRegionSelection);
        SetQuestions(std::to_string(c.questions));
        Choose(window.get()->*c.kind);
        if (c.list) {
            Choose(window.get()->*c.list);
        }
    }
    static std::string Selected(const QComboBox& combo) {
        return combo.currentText().toStdString();
    }
    static std::string Select(QComboBox& combo, const std::string& text, bool right) {
        const int index = combo.findText(QString::fromStdString(text));
        EXPECT_GE(index, 0) << text;
        combo.setCurrentIndex(right ? index : (index + 1) % combo.count());
        return Selected(combo);
    }
    // The trimmed captions of the boxes whose character in the pattern is wanted.
    std::string BoxNames(const std::string& pattern, char wanted) const {
        std::string names;
        for (size_t n = 0; n < 5; ++n) {
            if (pattern[n] == wanted) {
                names += (names.empty() ? "" : ", ") + Utf8Trim(Boxes()[n]->text().toStdString());
            }
        }
        return names.empty() ? "none" : names;
    }
    // Sets the answer controls to a right or a false answer of the question on display.
    TAnswered GiveAnswer(bool right) {
        const TMountain* m = Drawn();
        EXPECT_NE(m, nullptr);
        TAnswered answered{window->edName->text().toStdString(), "", ""};
        switch (Probe::QuizType(*window)) {
            case 0: {
                const TLimits& limits = ListLimits(Probe::List(*window), Probe::Continents(*window),
                                                   Probe::WorldLimits(*window));
                answered.correct = ElevationClass(limits, "m", m->Elevation);
                answered.given = Select(*window->cobElevation, answered.correct, right);
                break;
            }
            case 1:
                answered.correct = m->Region;
                if (window->mOptionsRegionManual->Checked()) {
                    // Typed without accents a right answer is "correctly spelled" (yellow).
                    answered.given = right ? RemoveAccents(m->Region) : m->Region + "x";
                    window->edRegion->setText(QString::fromStdString(answered.given));
                } else {
                    answered.given = Select(*window->cobRegion, m->Region, right);
                }
                break;
            case 2:
                answered.correct = ContinentOf.at(m->Continent);
                answered.given = Select(*window->cobContinent, answered.correct, right);
                break;
            case 4:
                answered = PointAt(right);
                break;
            default: {
                const std::string pattern = Probe::Answer(*window);
                std::string checked;
                for (size_t n = 0; n < 5; ++n) {
                    const bool tick = (pattern[n] == '1') == right;
                    Boxes()[n]->setChecked(tick);
                    checked += tick ? '1' : '0';
                }
                answered.correct = BoxNames(pattern, '1');
                answered.given = BoxNames(checked, '1');
            }
        }
        return answered;
    }
    // A click on the summit, or a third of the map's width away from it.
    TAnswered PointAt(bool right) {
        TMapView& map = *window->pbMap;
        const TGeoPoint summit = Probe::AskedSummit(*window).value();
        const TPlanePoint at = map.Projection().Forward(summit);
        const double shift = right ? 0 : (at.X < map.width() / 2 ? 1 : -1) * map.width() / 3.0;
        QTest::mouseClick(&map, Qt::LeftButton, {},
                          QPoint(static_cast<int>(std::lround(at.X + shift)),
                                 static_cast<int>(std::lround(at.Y))));
        const TGeoPoint mark = map.Mark().value();
        const std::string distance = DistanceText(GreatCircleKm(mark, summit), "m");
        return {window->edName->text().toStdString(), CoordinatesText(mark),
                CoordinatesText(summit) + ", " + distance + " away"};
    }
    // Plays questions until the series ends or `count` were answered; `right` decides each
    // answer by its number from 1. Returns the false ones in the order asked.
    std::vector<TAnswered> Play(int count, const std::function<bool(int)>& right) {
        std::vector<TAnswered> mistakes;
        for (int q = 1; q <= count; ++q) {
            Press();
            EXPECT_EQ(window->btQuestion->text(), "Answer") << q;
            EXPECT_FALSE(window->mQuizRepeat->Enabled()) << "a series runs";
            EXPECT_FALSE(window->mQuizRepeat->Action()->isEnabled());
            const TAnswered answered = GiveAnswer(right(q));
            Press();
            if (!right(q)) {
                mistakes.push_back(answered);
            }
        }
        return mistakes;
    }
    static std::string Lines(const std::vector<TAnswered>& mistakes) {
        std::string lines;
        for (const TAnswered& m : mistakes) {
            lines += (lines.empty() ? "" : "\n") + m.name + ": " + m.given +
                     " (correct: " + m.correct + ")";
        }
        return lines;
    }
};

class EachQuiz : public MistakesTest, public ::testing::WithParamInterface<TQuizCase> {};

// Every third answer is false, the first included; the yellow verdicts of typed regions
// typed without their accents count as right.
TEST_P(EachQuiz, EndBoxGivesTheScoreAndListsTheMistakesInTheOrderAsked) {
    const TQuizCase& c = GetParam();
    CreateWindowsOver(SmallWorld());
    SetUp(c);
    Randomize(77);
    const std::vector<TAnswered> mistakes = Play(c.asked, [](int q) { return q % 3 != 1; });
    ASSERT_FALSE(mistakes.empty());
    ASSERT_EQ(dialogs->messages.size(), c.asked < c.questions ? 2u : 1u);
    const FakeDialogs::Shown& end = dialogs->messages.back();
    EXPECT_EQ(end.caption, "Geography quiz");
    EXPECT_EQ(end.text, QuizOver);
    EXPECT_EQ(end.kind, TMsgKind::Information);
    const int correct = c.asked - static_cast<int>(mistakes.size());
    const int rate =
        static_cast<int>(std::nearbyint(static_cast<double>(correct) / c.asked * 100.0));
    EXPECT_EQ(GridCounts()[3], FormatCount(rate, "%")) << "the rate as the grid shows it";
    EXPECT_EQ(end.informative, std::to_string(correct) + " of " + std::to_string(c.asked) +
                                   " right (" + std::to_string(rate) + "%). To practise the " +
                                   std::to_string(mistakes.size()) +
                                   " mountains you missed, choose \"Repeat mistakes\" in the "
                                   "\"Quiz\" menu.");
    EXPECT_EQ(end.detailed, Lines(mistakes));
    EXPECT_TRUE(window->mQuizRepeat->Enabled());
    EXPECT_TRUE(window->mQuizRepeat->Action()->isEnabled());
}

TEST_P(EachQuiz, PerfectSeriesSaysSoAndHasNoDetails) {
    const TQuizCase& c = GetParam();
    CreateWindowsOver(SmallWorld());
    SetUp(c);
    Randomize(78);
    EXPECT_TRUE(Play(c.asked, [](int) { return true; }).empty());
    ASSERT_EQ(dialogs->messages.size(), c.asked < c.questions ? 2u : 1u);
    const FakeDialogs::Shown& end = dialogs->messages.back();
    EXPECT_EQ(end.text, QuizOver);
    const std::string n = std::to_string(c.asked);
    EXPECT_EQ(end.informative, n + " of " + n + " right (100%). Every answer was right.");
    EXPECT_TRUE(end.detailed.empty()) << end.detailed;
    EXPECT_FALSE(window->mQuizRepeat->Enabled());
}

// The repeat asks each missed mountain once, in a quiz set up as the kind and list set it
// up, and disables itself once all of them were answered right.
TEST_P(EachQuiz, RepeatAsksExactlyTheMissedMountainsThenDisablesItself) {
    const TQuizCase& c = GetParam();
    CreateWindowsOver(SmallWorld());
    SetUp(c);
    const QString title = window->stTitle->text();
    const bool listEnabled = window->mOptionsList->Enabled();
    Randomize(79);
    const std::vector<TAnswered> first = Play(c.asked, [](int q) { return q % 4 != 2; });
    std::set<std::string> missed;
    for (const TAnswered& m : first) {
        missed.insert(m.name);
    }
    ASSERT_EQ(missed.size(), first.size());
    dialogs->messages.clear();

    Choose(window->mQuizRepeat);
    EXPECT_TRUE(dialogs->messages.empty());
    EXPECT_EQ(window->stTitle->text(), title);
    EXPECT_EQ(window->btQuestion->text(), "Start");
    EXPECT_TRUE(window->mOptions->Enabled());
    EXPECT_EQ(window->mOptionsList->Enabled(), listEnabled);
    EXPECT_FALSE(window->mQuizRepeat->Enabled()) << "until the repeat had mistakes of its own";
    EXPECT_EQ(Probe::Questions(*window), static_cast<int>(missed.size()));
    EXPECT_EQ(Probe::QuestionsSet(*window), c.questions) << "the setting stays";
    EXPECT_EQ(QuizNames(), missed);
    EXPECT_EQ(window->laEval->text(), "Evaluation:");
    EXPECT_EQ(GridCounts(), std::vector<std::string>(4, ""));

    // The last one is missed again: only it is repeated next.
    const int count = static_cast<int>(missed.size());
    const std::vector<TAnswered> again = Play(count, [count](int q) { return q != count; });
    ASSERT_EQ(dialogs->messages.size(), 1u) << "no warning, then the end box";
    EXPECT_EQ(dialogs->messages[0].text, QuizOver);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(missed.count(again[0].name), 1u);
    EXPECT_EQ(Probe::Done(*window), std::vector<bool>(missed.size(), true)) << "each asked once";
    EXPECT_TRUE(window->mQuizRepeat->Enabled());

    Choose(window->mQuizRepeat);
    EXPECT_EQ(QuizNames(), std::set<std::string>{again[0].name});
    EXPECT_EQ(Probe::Questions(*window), 1);
    dialogs->messages.clear();
    EXPECT_TRUE(Play(1, [](int) { return true; }).empty());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].informative, "1 of 1 right (100%). Every answer was right.");
    EXPECT_FALSE(window->mQuizRepeat->Enabled());
    EXPECT_FALSE(window->mQuizRepeat->Action()->isEnabled());
    EXPECT_TRUE(window->mOptions->Enabled());
    EXPECT_EQ(window->stTitle->text(), title);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachQuiz, ::testing::ValuesIn(Quizzes),
                         [](const ::testing::TestParamInfo<TQuizCase>& info) {
                             return info.param.name;
                         });

// Asia I shows its names without the mark; the review and the repeat show them the same way.
TEST_F(MistakesTest, RepeatOverAsiaIShowsTheNamesWithoutTheirMark) {
    CreateWindowsOver(SmallWorld());
    SetUp({"", &TfMontara::mQuizElevation, &TfMontara::moptionsListAS, false, 10, 3});
    Randomize(5);
    const std::vector<TAnswered> mistakes = Play(3, [](int) { return false; });
    ASSERT_EQ(dialogs->messages.size(), 2u) << "the lowered count, then the end box";
    EXPECT_NE(dialogs->messages[1].detailed.find("Mount Everest: "), std::string::npos)
        << dialogs->messages[1].detailed;
    EXPECT_EQ(dialogs->messages[1].detailed.find('#'), std::string::npos);
    Choose(window->mQuizRepeat);
    EXPECT_EQ(QuizNames(), std::set<std::string>({"K2", "Mount Everest", "Tirich Mir"}));
    Press();
    EXPECT_EQ(window->edName->text().count('#'), 0);
}

TEST_F(MistakesTest, CancelledSeriesWithMistakesCanBeRepeated) {
    CreateWindowsOver(SmallWorld());
    SetUp(Quizzes[0]);
    Randomize(11);
    const std::vector<TAnswered> mistakes = Play(5, [](int q) { return q == 2 || q == 4; });
    ASSERT_EQ(mistakes.size(), 3u);
    Press();  // a question is open when the series is cancelled
    window->btCancel->click();
    EXPECT_EQ(LastMessage(), "Quiz canceled by user.");
    EXPECT_TRUE(window->mQuizRepeat->Enabled());
    EXPECT_TRUE(window->mOptions->Enabled());

    Choose(window->mQuizRepeat);
    EXPECT_EQ(QuizNames(),
              std::set<std::string>({mistakes[0].name, mistakes[1].name, mistakes[2].name}));
    EXPECT_EQ(Probe::Questions(*window), 3);
    std::set<std::string> asked;
    for (int q = 0; q < 3; ++q) {
        Press();
        asked.insert(window->edName->text().toStdString());
        GiveAnswer(true);
        Press();
    }
    EXPECT_EQ(asked, QuizNames());
    EXPECT_EQ(LastMessage(), QuizOver);
    EXPECT_FALSE(window->mQuizRepeat->Enabled());
}

// The item is there only for the quiz on display, between its series.
TEST_F(MistakesTest, RepeatIsEnabledOnlyBetweenSeriesWithMistakesToRepeat) {
    CreateWindowsOver(SmallWorld());
    EXPECT_FALSE(window->mQuizRepeat->Enabled()) << "at start";
    EXPECT_FALSE(window->mQuizRepeat->Action()->isEnabled());
    window->btCancel->click();
    EXPECT_FALSE(window->mQuizRepeat->Enabled()) << "Cancel without a series";

    const TItem setups[] = {&TfMontara::mQuizElevation,  &TfMontara::mQuizRegion,
                            &TfMontara::mQuizContinent,  &TfMontara::mQuizCountries,
                            &TfMontara::mOptionsListAll, &TfMontara::moptionsListEU};
    for (const TItem setup : setups) {
        Choose(window->mQuizElevation);
        Choose(window->moptionsListEU);
        Randomize(3);
        Play(2, [](int) { return false; });
        window->btCancel->click();
        ASSERT_TRUE(window->mQuizRepeat->Enabled());
        Press();
        EXPECT_FALSE(window->mQuizRepeat->Enabled()) << "a new series of the same quiz";
        window->btCancel->click();
        EXPECT_FALSE(window->mQuizRepeat->Enabled()) << "that series had no mistakes yet";

        Play(1, [](int) { return false; });
        window->btCancel->click();
        ASSERT_TRUE(window->mQuizRepeat->Enabled());
        Choose(window.get()->*setup);
        EXPECT_FALSE(window->mQuizRepeat->Enabled()) << "another quiz is set up";
        EXPECT_TRUE(Probe::Mistakes(*window).empty());
    }

    // While a series runs, not even a call of the handler sets anything up.
    Choose(window->mQuizElevation);
    Play(1, [](int) { return false; });
    Press();
    ASSERT_EQ(Probe::Mistakes(*window).size(), 1u);
    const std::string name = window->edName->text().toStdString();
    window->mQuizRepeatClick(nullptr);
    EXPECT_EQ(window->btQuestion->text(), "Answer");
    EXPECT_EQ(window->edName->text().toStdString(), name);
}

// Options and the Quiz menu keep their states around a repeat; the continent quiz keeps its
// list locked.
TEST_F(MistakesTest, RepeatKeepsTheStatesOfTheOtherItems) {
    CreateWindowsOver(SmallWorld());
    for (const TItem kind : {&TfMontara::mQuizContinent, &TfMontara::mQuizCountries}) {
        Choose(window.get()->*kind);
        const bool listEnabled = kind != &TfMontara::mQuizContinent;
        Randomize(8);
        Play(2, [](int) { return false; });
        EXPECT_FALSE(window->mOptions->Enabled());
        window->btCancel->click();
        Choose(window->mQuizRepeat);
        for (const TItem item :
             {&TfMontara::mQuizElevation, &TfMontara::mQuizRegion, &TfMontara::mQuizContinent,
              &TfMontara::mQuizCountries, &TfMontara::mQuizExit, &TfMontara::mOptions,
              &TfMontara::mOptionsQuestions}) {
            EXPECT_TRUE((window.get()->*item)->Enabled());
        }
        EXPECT_EQ(window->mOptionsList->Enabled(), listEnabled);
        EXPECT_EQ(window->mOptionsList->Action()->isEnabled(), listEnabled);
        Press();
        EXPECT_FALSE(window->mOptions->Enabled()) << "the repeat runs like any series";
        EXPECT_FALSE(window->mQuizRepeat->Enabled());
        window->btCancel->click();
    }
}

// Qt's box shows the two further texts, the details behind their own button.
TEST(MessageBoxDetails, QtBoxShowsTheInformativeAndTheDetailedText) {
    std::unique_ptr<TDialogs> installed = SetDialogs(nullptr);
    QString text, informative, detailed;
    bool detailsButton = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        informative = box->informativeText();
        detailed = box->detailedText();
        for (const QAbstractButton* button : box->buttons()) {
            detailsButton |= button->text().startsWith("Show Details");
        }
        box->accept();
    });
    Dialogs().MessageBox("Geography quiz", QuizOver, TMsgKind::Information,
                         {"1 of 2 right (50%).", "Dykh-Tau: less than 2,950 (correct: 5,000)"});
    EXPECT_EQ(text.toStdString(), QuizOver);
    EXPECT_EQ(informative, "1 of 2 right (50%).");
    EXPECT_EQ(detailed, "Dykh-Tau: less than 2,950 (correct: 5,000)");
    EXPECT_TRUE(detailsButton);
    SetDialogs(std::move(installed));
}

}  // namespace
