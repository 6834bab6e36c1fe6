// The map panel in the window: the location quiz played by mouse and by keyboard, the marks of
// a series, the place and the facts after each verdict, and the panel shown or hidden.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <string>

#include "mountaindata/geopoint.h"
#include "quiz/facts.h"
#include "quiz/location.h"
#include "quiz/random.h"
#include "ui/map/mapview.h"
#include "window_fixture.h"

namespace {

// Adds the map's side to the window fixture: finding the asked summit on the screen and answering
// by click or key. The helpers ask the window for its current question each time, so they follow
// the quiz as it goes on.
class LocationQuizTest : public MainWindowTest {
protected:
    TMapView& Map() const { return *window->pbMap; }
    // Rounds to the nearest whole pixel, so a mark clicked here can lie slightly off the place.
    // Tests that need the distance therefore measure it from the mark that was really set.
    QPoint PixelOf(const TGeoPoint& place) const {
        const TPlanePoint point = Map().Projection().Forward(place);
        return {static_cast<int>(std::lround(point.X)), static_cast<int>(std::lround(point.Y))};
    }
    // ASSERT_ macros need a void function, so a missing summit is recorded with EXPECT_ and a
    // default point lets the test run on to its end.
    TGeoPoint Summit() const {
        const auto summit = Probe::AskedSummit(*window);
        EXPECT_TRUE(summit.has_value()) << window->edName->text().toStdString();
        return summit.value_or(TGeoPoint{});
    }
    // A click on the summit, or a third of the map's width away from it.
    void Click(bool onTheSummit) const {
        QPoint at = PixelOf(Summit());
        if (!onTheSummit) {
            // Moves towards the farther side, so the click stays on the map. With a width of 1152,
            // a summit at x = 300 is clicked at 684 and one at x = 800 at 416.
            at.rx() += at.x() < Map().width() / 2 ? Map().width() / 3 : -Map().width() / 3;
        }
        QTest::mouseClick(&Map(), Qt::LeftButton, {}, at);
    }
    // Keyboard focus exists only in an active window: without this wait
    // QApplication::focusWidget() could be null, and the keys would have no target.
    void ShowActive() const {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Sends the key to whatever holds the focus, as a real keyboard would, so a test also fails
    // when the quiz leaves the focus in the wrong place.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }
    std::string Coordinates() const { return CoordinatesText(Summit()); }
};

TEST_F(LocationQuizTest, SetUpMakesTheMapTheAnswerControl) {
    CreateWindowsOver(SmallWorld());
    // The window must be on the screen here: isVisible() is false for each child of an unshown
    // window, and the checks for hidden controls would then prove nothing.
    ShowActive();
    Choose(window->mQuizLocation);
    EXPECT_EQ(window->stTitle->text(), "Geography quiz: European Mountains - Mountain location.");
    EXPECT_EQ(Probe::QuizType(*window), 4);
    for (QWidget* control : std::initializer_list<QWidget*>{
             window->cobElevation, window->cobRegion, window->cobContinent, window->edRegion,
             window->laUElevation, window->cbCountry1, window->laCountries}) {
        EXPECT_FALSE(control->isVisible()) << control->objectName().toStdString();
    }
    EXPECT_TRUE(Map().isVisible());
    // The item is switched off because hiding the map would take away the only means to answer.
    EXPECT_FALSE(window->mOptionsMap->Enabled()) << "the answer control stays shown";
    EXPECT_FALSE(Map().Pointing()) << "no mark before the question";

    Press();
    EXPECT_EQ(window->btQuestion->text(), "Answer");
    EXPECT_TRUE(Map().Pointing());
    EXPECT_EQ(QApplication::focusWidget(), &Map());
    EXPECT_FALSE(Map().Asked().has_value()) << "the place would give the answer away";
    EXPECT_TRUE(window->laFacts->isHidden());
    EXPECT_EQ(Map().accessibleDescription(), "No mark set");
}

// Right and false answers in turn, by mouse: the verdict, its colour, the facts, the marks.
TEST_F(LocationQuizTest, SeriesPlayedByMouseMarksEveryAnswer) {
    CreateWindowsOver(SmallWorld());
    // A fixed seed makes the drawn mountains the same in each run.
    Randomize(5);
    SetQuestions("12");
    Choose(window->mQuizLocation);
    for (int q = 1; q <= 12; ++q) {
        Press();
        // Odd questions are answered wrongly and even ones rightly, which gives 6 of 12 and the
        // 50% in the grid below.
        const bool right = q % 2 == 0;
        Click(right);
        ASSERT_TRUE(Map().Mark().has_value());
        // Worked out before the answer is judged, from the mark as set and not from the summit's
        // pixel, so that it matches the verdict's text to the last digit.
        const std::string distance = DistanceText(GreatCircleKm(*Map().Mark(), Summit()), "m");
        Press();
        if (right) {
            EXPECT_EQ(window->edEval->text().toStdString(),
                      "This is correct! (" + distance + " from the summit)");
            EXPECT_EQ(EvalColor(), QColor(0, 255, 0));
        } else {
            EXPECT_EQ(
                window->edEval->text().toStdString(),
                "False! Correct answer = " + Coordinates() + " (" + distance + " from your mark)");
            EXPECT_EQ(EvalColor(), QColor(255, 0, 0));
        }
        const TMountain* m = Drawn();
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(window->laFacts->isHidden());
        EXPECT_EQ(window->laFacts->text().toStdString(), FactsText(*m, "m"));
        ASSERT_TRUE(Map().Asked().has_value());
        EXPECT_EQ(Map().Asked()->Name, window->edName->text());
        EXPECT_TRUE(Map().Asked()->WithLine) << "from the mark to the summit";
        ASSERT_EQ(Map().SeriesMarks().size(), static_cast<size_t>(q));
        EXPECT_EQ(Map().SeriesMarks().back().Right, right);
        // A series mark stands at the summit, even when the click was a third of the map away;
        // only its Right flag tells how the answer went.
        EXPECT_EQ(Map().SeriesMarks().back().Place.Latitude, Summit().Latitude);
        EXPECT_FALSE(Map().Pointing()) << "the judged mark no longer moves";
    }
    EXPECT_EQ(Probe::Correct(*window), 6);
    EXPECT_EQ(GridCounts(), std::vector<std::string>({"   12", "    6", "    6", "  50%"}));
    EXPECT_EQ(Map().SeriesMarks().size(), 12u) << "the end of a series is a picture of it";
    // The series is over, so this press starts the next one instead of judging anything.
    Press();  // a new series starts without the old marks
    EXPECT_TRUE(Map().SeriesMarks().empty());
    Choose(window->mQuizElevation);
    EXPECT_TRUE(window->mOptionsMap->Enabled());
}

// Start, then each question: the arrows walk the mark to the summit, Return judges and asks.
TEST_F(LocationQuizTest, SeriesPlayedByKeyboardAlone) {
    CreateWindowsOver(SmallWorld());
    Randomize(11);
    SetQuestions("10");
    Choose(window->mQuizLocation);
    ShowActive();
    // Only the start needs the focus put on the button. From then on the quiz has to move it to
    // the map by itself, which the loop checks for each question.
    window->btQuestion->setFocus();
    Key(Qt::Key_Return);  // Start
    for (int q = 1; q <= 10; ++q) {
        ASSERT_EQ(window->btQuestion->text(), "Answer") << q;
        ASSERT_EQ(QApplication::focusWidget(), &Map()) << q;
        // Without this press Mark() would be empty and the loop below would dereference nothing.
        Key(Qt::Key_Up);  // the first arrow sets the mark at the centre
        const QPoint target = PixelOf(Summit());
        // The limit ends the walk if the mark stops moving; the verdict below then fails instead
        // of the test hanging.
        for (int step = 0; step < 400; ++step) {
            const QPoint at = PixelOf(*Map().Mark());
            const QPoint off = target - at;
            // The arrows move in steps and may never hit the exact pixel, so within 4 pixels both
            // ways counts as arrived.
            if (std::abs(off.x()) <= 4 && std::abs(off.y()) <= 4) {
                break;
            }
            // First across, then up or down. With off = (100, -10) the mark goes right with Shift
            // until 24 pixels or fewer remain, then right without it, and last up, since y grows
            // downwards.
            const bool across = std::abs(off.x()) > 4;
            const int distance = across ? std::abs(off.x()) : std::abs(off.y());
            const Qt::Key key = across ? (off.x() > 0 ? Qt::Key_Right : Qt::Key_Left)
                                       : (off.y() > 0 ? Qt::Key_Down : Qt::Key_Up);
            Key(key, distance > 24 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        EXPECT_TRUE(Map().accessibleDescription().startsWith("Mark at "));
        EXPECT_EQ(Map().accessibleDescription().toStdString(),
                  "Mark at " + CoordinatesText(*Map().Mark()));
        Key(Qt::Key_Return);  // Answer
        EXPECT_TRUE(window->edEval->text().startsWith("This is correct! (")) << q;
        // After the tenth answer another Return would start a new series and wipe the result
        // checked below.
        if (q < 10) {
            Key(Qt::Key_Return);  // Question
        }
    }
    EXPECT_EQ(Probe::Correct(*window), 10);
    EXPECT_EQ(LastMessage(), "All questions have been done. Quiz over.");
}

// The end-of-series box is told to leave every mark of the series in view; without the map
// there is nothing to leave.
TEST_F(LocationQuizTest, EndOfSeriesBoxIsToldToLeaveTheMarksInView) {
    CreateWindowsOver(SmallWorld());
    ShowActive();
    SetQuestions("10");
    // The same window plays both rounds, first with the map and then with it switched off by the
    // menu item.
    for (const bool mapShown : {true, false}) {
        if (!mapShown) {
            Choose(window->mOptionsMap);
        }
        // The elevation quiz leaves marks too and can run without the map; the location quiz would
        // bring the panel back.
        Choose(window->mQuizElevation);
        for (int q = 1; q <= 10; ++q) {
            // The first press asks, the second judges the answer as it stands. Right or false does
            // not matter here, as both leave a mark.
            Press();
            Press();
        }
        ASSERT_EQ(LastMessage(), "All questions have been done. Quiz over.");
        // The rectangle is in screen coordinates, hence the mapToGlobal() calls below. It must lie
        // within the map and hold each of the ten summits.
        const QRect keepClear = dialogs->messages.back().keepClear;
        if (!mapShown) {
            EXPECT_TRUE(keepClear.isEmpty());
            continue;
        }
        EXPECT_TRUE(QRect(Map().mapToGlobal(QPoint(0, 0)), Map().size()).contains(keepClear));
        ASSERT_EQ(Map().SeriesMarks().size(), 10u);
        for (const TMapView::TSeriesMark& mark : Map().SeriesMarks()) {
            EXPECT_TRUE(keepClear.contains(Map().mapToGlobal(PixelOf(mark.Place))));
        }
    }
}

// No mark is a false answer, not an error; the review says there was none.
TEST_F(LocationQuizTest, AnswerWithoutAMarkIsFalse) {
    CreateWindowsOver(SmallWorld());
    SetQuestions("10");
    Choose(window->mQuizLocation);
    for (int q = 1; q <= 10; ++q) {
        Press();
        Press();
        EXPECT_EQ(window->edEval->text().toStdString(),
                  "False! Correct answer = " + Coordinates() + " (no mark set)");
    }
    // All ten answers were false, so each is kept as a mistake, and that is what makes repeating
    // them possible.
    ASSERT_EQ(Probe::Mistakes(*window).size(), 10u);
    const TMistake& last = Probe::Mistakes(*window).back();
    EXPECT_EQ(MistakeLine(last), last.Name + ": none (correct: " + Coordinates() + ")");
    EXPECT_TRUE(window->mQuizRepeat->Enabled());
}

// Over the world the tolerance is 300 km, and with feet the distances are in miles.
TEST_F(LocationQuizTest, WorldListAndFeetJudgeInMilesWithTheWiderTolerance) {
    CreateWindowsOver(SmallWorld());
    Choose(window->mOptionsFeet);
    Choose(window->mQuizLocation);
    // Chosen after the quiz kind, so the change of list has to set up the location quiz again and
    // reframe the map to the world.
    Choose(window->mOptionsListAll);
    EXPECT_TRUE(Map().Projection().IsWorld());
    Press();
    const TGeoPoint away{Summit().Latitude + 2, Summit().Longitude};  // 222 km north
    QTest::mouseClick(&Map(), Qt::LeftButton, {}, PixelOf(away));
    // A pixel of the world map covers many kilometres, so the 222 km are only roughly met. The
    // limits keep the mark clearly off the summit and still below the tolerance of 300.
    const double km = GreatCircleKm(*Map().Mark(), Summit());
    ASSERT_GT(km, 160);
    ASSERT_LT(km, 290);
    Press();
    EXPECT_EQ(window->edEval->text().toStdString(),
              "This is correct! (" + DistanceText(km, "ft") + " from the summit)");
    EXPECT_TRUE(window->edEval->text().endsWith(" mi from the summit)"));
}

// A mountain without a summit is not asked in the location quiz; it is in the others, without
// a place on the map.
TEST_F(LocationQuizTest, MountainsWithoutSummitAreLeftOut) {
    CreateWindowsOver(SmallWorld());
    // One more than can be asked: 25 are wanted, but only 24 mountains of this list have a summit,
    // so the number is cut and the user is told.
    SetQuestions("25");
    Choose(window->mQuizLocation);
    Choose(window->mOptionsListAF);
    Press();
    EXPECT_EQ(Probe::Questions(*window), 24) << "Afro Peak 25 has no summit";
    EXPECT_NE(LastMessage().find("exceeds"), std::string::npos);
    EXPECT_FALSE(Map().Projection().IsWorld()) << "framed to Africa's mountains";
}

TEST_F(LocationQuizTest, UnreadableLocationsLeaveTheOtherKindsWithoutPlaces) {
    TDataSet data = SmallWorld();
    // Latitude 95 is beyond the pole, and this one bad line makes the whole file count as unread.
    data.locations.push_back("Lone Peak\t95.0\t150.0");
    folder = std::make_unique<TempFolder>();
    fixture::WriteDataFolder(*folder, data);
    // The program looks for its data below the current folder, so the files must be written and
    // the folder entered before the windows are created.
    inside = std::make_unique<CurrentFolder>(folder->Path());
    CreateWindows();
    // Just one message: the other files are good and must load as usual.
    ASSERT_EQ(dialogs->errors.size(), 1u);
    EXPECT_NE(dialogs->errors[0].find("locations.txt"), std::string::npos) << dialogs->errors[0];

    Choose(window->mQuizLocation);
    EXPECT_EQ(Probe::QuizType(*window), 0) << "the kind stays as it was";
    EXPECT_NE(LastMessage().find("The location quiz cannot be set up."), std::string::npos);
    EXPECT_NE(LastMessage().find("could not be read"), std::string::npos);

    // The quiz set up before the refusal is still there and can be played: this asks a question
    // and judges it.
    Press();
    Press();
    EXPECT_FALSE(window->laFacts->isHidden()) << "the facts need no place";
    EXPECT_TRUE(Map().SeriesMarks().empty());
    EXPECT_FALSE(Map().Asked().has_value());
}

// In every kind the place and the facts show once the answer is judged, not before.
TEST_F(LocationQuizTest, OtherKindsShowThePlaceAndFactsOnlyAfterTheVerdict) {
    CreateWindowsOver(SmallWorld());
    for (TMenuItem* kind : {window->mQuizElevation, window->mQuizRegion, window->mQuizCountries}) {
        Choose(kind);
        // From the second kind on three marks are left from the kind before, so this really tests
        // the clearing.
        EXPECT_TRUE(Map().SeriesMarks().empty()) << "a new setup clears the marks";
        for (int q = 1; q <= 3; ++q) {
            Press();
            EXPECT_FALSE(Map().Asked().has_value());
            EXPECT_TRUE(window->laFacts->isHidden());
            // The open question has no mark yet; it gets one with its verdict.
            EXPECT_EQ(Map().SeriesMarks().size(), static_cast<size_t>(q - 1));
            EXPECT_FALSE(Map().Pointing());
            Press();
            ASSERT_TRUE(Map().Asked().has_value());
            // No mark was set by the player, so there is nothing to draw a line from.
            EXPECT_FALSE(Map().Asked()->WithLine);
            EXPECT_EQ(Map().Asked()->Summit.Longitude, Summit().Longitude);
            EXPECT_FALSE(window->laFacts->isHidden());
            EXPECT_EQ(Map().SeriesMarks().back().Right,
                      window->edEval->text().startsWith("This is correct!"));
        }
    }
}

// Hidden, the window is exactly the quiz controls' size again; shown, it grows by the panel.
TEST_F(LocationQuizTest, ShowMapHidesAndShowsThePanel) {
    CreateWindowsOver(SmallWorld());
    EXPECT_TRUE(window->mOptionsMap->Checked());
    // The quiz controls take 285 - 25 = 260 pixels below the menu bar. The map starts 6 pixels
    // lower, at 266, and its 434 pixels reach down to 700, which is 725 less the menu bar.
    EXPECT_EQ(Map().geometry(), QRect(0, 266, 1152, 434));
    Choose(window->mOptionsMap);
    EXPECT_FALSE(window->mOptionsMap->Checked());
    EXPECT_EQ(window->height(), 285);
    // isVisibleTo() tells whether the map would show along with its window, so the window itself
    // need not be on the screen.
    EXPECT_FALSE(Map().isVisibleTo(window.get()));
    // Applies the pending layout at once; otherwise the central widget could still have its old
    // height.
    window->layout()->activate();
    EXPECT_EQ(window->centralWidget()->height(), 285 - 25);
    Choose(window->mOptionsMap);
    EXPECT_EQ(window->height(), 725);
    EXPECT_TRUE(Map().isVisibleTo(window.get()));
    EXPECT_EQ(Map().height(), 434);

    Choose(window->mOptionsMap);  // hidden, then the location quiz needs it
    Choose(window->mQuizLocation);
    EXPECT_TRUE(window->mOptionsMap->Checked());
    EXPECT_EQ(window->height(), 725);
}

}  // namespace
