/*
 * Plays a user against a TfMontara window and keeps its own record of the series to compare with
 * what the window shows. TRandomWalk holds a weighted table of actions; Run draws a possible one,
 * executes it and calls Check, which goes through the invariants and returns the first one broken.
 * Actions that press the main button or set up a quiz also update the tally of judged, right and
 * asked questions, and the checks hold the grid and the counters against it. An action that finds
 * something wrong itself leaves a text in violation_, which the next Check returns. All random
 * draws derive from one seed, so a reported seed replays the walk on the same build and data.
 */
#pragma once

// A seeded walk of random user actions through the main window, checking after each action
// what must always hold, whatever the user did before.

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "montara_probe.h"
#include "mountaindata/utf8text.h"
#include "quiz/accents.h"
#include "quiz/random.h"
#include "quiz/scoring.h"
#include "ui/main/montara.h"
#include "ui/toolkit/menuitem.h"

// The window and the dialogs are held by reference and must outlive the walk. The closures in
// actions_ capture this, so a copy of the walk would still act on the original; keep one object in
// place for the whole run.
class TRandomWalk {
public:
    // countries: per mountain name its countries, when the walk knows the data (else empty).
    TRandomWalk(TfMontara& window, FakeDialogs& dialogs, unsigned seed,
                std::map<std::string, std::vector<std::string>> countries = {})
        : w_(window),
          dialogs_(dialogs),
          seed_(seed),
          random_(seed),
          countries_(std::move(countries)) {
        Randomize(seed);  // the window's draws follow the seed too
        // The closures store pointers to the window's menu items and controls, so those must exist
        // by now and stay the same objects during the walk.
        DefineActions();
    }

    // Runs the given number of actions; returns the first violation, with the seed and the
    // action number, or an empty text.
    std::string Run(int actions) {
        // The state before the first action must hold too; otherwise a fault present from the
        // start would be blamed on action 1.
        std::string broken = Check();
        if (!broken.empty()) {
            return Where(0, "start-up") + broken;
        }
        for (int n = 1; n <= actions; ++n) {
            const TAction& action = Pick();
            last_ = action.name;
            detail_.clear();
            // Errors are judged by growth of the list, so what earlier actions reported is not
            // counted against this one.
            const size_t errorsBefore = dialogs_.errors.size();
            action.run();
            // A new error takes precedence over the invariants: Check runs only when no unexpected
            // error came up.
            broken = action.errorsExpected ? std::string() : NoNewError(errorsBefore);
            if (broken.empty()) {
                broken = Check();
            }
            // Stored before the report is built, so the last entry of the history is the action
            // that broke the rule. The ninth entry pushes out the oldest.
            history_.push_back(last_ + detail_);
            if (history_.size() > 8) {
                history_.erase(history_.begin());
            }
            if (!broken.empty()) {
                broken = Where(n, last_ + detail_) + broken + "\n  last actions: " + History();
                // Without this environment variable the walk ends at the first violation. With it
                // each violation goes to stderr, the walk continues, and the first one is still
                // returned at the end.
                if (!std::getenv("ALTIQUEST_WALK_ALL")) {
                    return broken;
                }
                // Exploring: tell every violation and go on.
                std::fprintf(stderr, "%s\n", broken.c_str());
                first_ = first_.empty() ? broken : first_;
            }
        }
        return first_;
    }

    // The user leaves by "Exit": the window closes.
    std::string Exit() {
        // Chosen directly and not through actions_: a walk that drew Exit would have no window
        // left to act on.
        Choose(w_.mQuizExit);
        return w_.isVisible() ? Where(-1, "Exit") + "the window is still open" : std::string();
    }

private:
    // One row of the action table. The weight is relative to the other actions possible at that
    // moment, and possible is asked anew before every draw, because each action may change what is
    // reachable.
    struct TAction {
        std::string name;
        double weight;
        std::function<bool()> possible;
        std::function<void()> run;
        bool errorsExpected = false;  // the action checks its own errors
    };

    // Builds the head of a report, such as "seed 7, action 12 (btCancel): ". Action 0 stands for
    // the state before the walk and -1 for leaving by Exit.
    std::string Where(int n, const std::string& what) const {
        std::ostringstream out;
        out << "seed " << seed_ << ", action " << n << " (" << what << "): ";
        return out.str();
    }

    // Joins the kept actions with "; ", oldest first.
    std::string History() const {
        std::string text;
        for (const std::string& action : history_) {
            text += (text.empty() ? "" : "; ") + action;
        }
        return text;
    }

    std::string NoNewError(size_t before) const {
        if (dialogs_.errors.size() == before) {
            return std::string();
        }
        return "an error escaped: " + dialogs_.errors.back();
    }

    // An impossible action gets weight 0 and is never drawn, while its place in weights keeps the
    // indexes equal to those of actions_. At least one action has to be possible, as the
    // distribution needs a positive sum. The returned reference stays valid because actions_ is
    // not changed after construction.
    const TAction& Pick() {
        std::vector<double> weights;
        for (const TAction& action : actions_) {
            weights.push_back(action.possible() ? action.weight : 0.0);
        }
        std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
        return actions_[pick(random_)];
    }

    // Draws from 0 to n - 1. n must be at least 1, since the range 0 to -1 is not allowed; callers
    // rule out empty lists first.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // --- What the user can reach.

    TMenuItem* MenuOf(TMenuItem* item) const {
        // Gives the menu that holds an item, or nullptr for the three top menus, which ends the
        // climb in Reachable. Whatever is not named here counts as an item of the Quiz menu, so a
        // new item elsewhere needs its own case.
        if (item == w_.mOptionsQuestions || item == w_.mOptionsList || item == w_.mOptionsRegion ||
            item == w_.mOptionsFeet) {
            return w_.mOptions;
        }
        if (item == w_.mOptionsRegionManual || item == w_.mOptionsRegionSelection) {
            return w_.mOptionsRegion;
        }
        if (item == w_.mHelpHelp || item == w_.mHelpAbout) {
            return w_.mHelp;
        }
        for (TMenuItem* listItem : ListItems()) {
            if (item == listItem) {
                return w_.mOptionsList;
            }
        }
        if (item == w_.mQuiz || item == w_.mOptions || item == w_.mHelp) {
            return nullptr;
        }
        return w_.mQuiz;
    }

    // An item can be chosen only if it and every menu above it are enabled and visible. For the
    // manual entry item the climb is mOptionsRegionManual, mOptionsRegion, mOptions, then nullptr;
    // with Options disabled, none of its entries can be reached.
    bool Reachable(TMenuItem* item) const {
        for (; item; item = MenuOf(item)) {
            if (!item->Enabled() || !item->Action()->isEnabled() || !item->Action()->isVisible()) {
                return false;
            }
        }
        return true;
    }

    // The order must match the names in the lists array of DefineActions, which is read by the
    // same index; otherwise reports would name the wrong list.
    std::vector<TMenuItem*> ListItems() const {
        return {w_.mOptionsListAF, w_.moptionsListAS, w_.moptionsListAS2, w_.moptionsListAU,
                w_.moptionsListEU, w_.mOptionsListNA, w_.mOptionsListSA,  w_.mOptionsListAll};
    }

    // Asks whether the widget would be visible if the window were, so the answer does not depend
    // on the window itself being on screen.
    bool Shown(const QWidget* widget) const { return widget->isVisibleTo(&w_); }

    // A user's click: the action's trigger, as the menu does it.
    static void Choose(TMenuItem* item) { item->Action()->trigger(); }

    // The order gives the positions in the country pattern: cbCountry1 is the first character,
    // cbCountry5 the last.
    std::vector<QCheckBox*> Boxes() const {
        return {w_.cbCountry1, w_.cbCountry2, w_.cbCountry3, w_.cbCountry4, w_.cbCountry5};
    }

    // --- The actions.

    void AddMenuItem(TMenuItem* item, const std::string& name, bool setsUp) {
        // For an item that sets up a quiz, the window's count of setups is read before and after
        // the choice. If it rose, the walk's tally starts over; if the choice was refused, the
        // tally must stay, or the next check would report a false difference.
        actions_.push_back({name, 1.0, [this, item] { return Reachable(item); },
                            [this, item, setsUp] {
                                // A quiz that cannot be won is refused and the series goes on.
                                const int setups = Probe::Setups(w_);
                                Choose(item);
                                if (setsUp && Probe::Setups(w_) != setups) {
                                    NewSeries();
                                }
                            }});
    }

    void DefineActions() {
        AddMenuItem(w_.mQuizElevation, "Quiz > Mountain elevation", true);
        AddMenuItem(w_.mQuizRegion, "Quiz > Mountain range/region", true);
        AddMenuItem(w_.mQuizContinent, "Quiz > Mountain continent", true);
        AddMenuItem(w_.mQuizCountries, "Quiz > Mountain countries", true);
        AddMenuItem(w_.mQuizRepeat, "Quiz > Repeat mistakes", true);
        const char* lists[] = {"AF", "A1", "A2", "AU", "EU", "NA", "SA", "World"};
        for (size_t i = 0; i < ListItems().size(); ++i) {
            AddMenuItem(ListItems()[i], std::string("Options > Mountains list > ") + lists[i],
                        true);
        }
        AddMenuItem(w_.mOptionsRegionManual, "Options > Region entry > Manual entry", false);
        AddMenuItem(w_.mOptionsRegionSelection, "Options > Region entry > Selection list", false);
        AddMenuItem(w_.mOptionsFeet, "Options > Mountain elevation in feet", false);
        AddMenuItem(w_.mHelpHelp, "Help > Help", false);
        AddMenuItem(w_.mHelpAbout, "Help > About", false);
        // Some entries are meant to raise an error, so Run skips its own error test here and
        // NumberOfQuestions decides which errors are right.
        actions_.push_back({"Options > Number of questions", 1.5,
                            [this] { return Reachable(w_.mOptionsQuestions); },
                            [this] { NumberOfQuestions(); }, true});
        // The high weight keeps series moving. In an elevation quiz waiting for an answer, 60 here
        // against 12 for the interval list makes about five presses for each pick, so unanswered
        // and wrong questions are covered as well.
        actions_.push_back({"btQuestion", 60.0,
                            [this] { return Shown(w_.btQuestion) && w_.btQuestion->isEnabled(); },
                            [this] { PressQuestion(); }});
        // The tally is left as it is, so CheckGrid expects the grid to keep the counts of the
        // cancelled series.
        actions_.push_back({"btCancel", 1.0,
                            [this] { return Shown(w_.btCancel) && w_.btCancel->isEnabled(); },
                            [this] { w_.btCancel->click(); }});
        // A list without items is ruled out here because PickItem draws an index below its count.
        for (QComboBox* combo : {w_.cobElevation, w_.cobRegion, w_.cobContinent}) {
            actions_.push_back({"pick in " + combo->objectName().toStdString(), 12.0,
                                [this, combo] { return Shown(combo) && combo->count() > 0; },
                                [this, combo] { PickItem(*combo); }});
        }
        for (QCheckBox* box : Boxes()) {
            actions_.push_back({"tick " + box->objectName().toStdString(), 3.0,
                                [this, box] { return Shown(box) && box->isEnabled(); },
                                [box] { box->click(); }});
        }
        actions_.push_back({"type into edRegion", 10.0, [this] { return Shown(w_.edRegion); },
                            [this] { TypeRegion(); }});
        actions_.push_back({"Quiz > Explore map, a mountain, leave", 2.0,
                            [this] { return Reachable(w_.mQuizExplore); },
                            [this] { ExploreAndLeave(); }});
    }

    // Everything of the quiz the window shows, and which of its controls are hidden.
    std::string QuizShown() const {
        // Takes a text image of the quiz, to be compared before and after exploring. The count of
        // setups is part of it, so a quiz quietly set up again is noticed even if it looks the
        // same.
        std::ostringstream state;
        state << w_.btQuestion->text().toStdString() << '|' << w_.stTitle->text().toStdString()
              << '|' << w_.edName->text().toStdString() << '|' << w_.edEval->text().toStdString()
              << '|' << Probe::Question(w_) << '|' << Probe::Correct(w_) << '|'
              << Probe::Setups(w_);
        for (const QWidget* control :
             w_.edName->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isHidden is the control's own flag; it does not change when merely a parent is
            // hidden.
            state << '|' << control->isHidden();
        }
        return state.str();
    }

    // Explore changes nothing of the quiz: left by Escape or its menu item, everything shown
    // comes back as it was; left by a kind or the main button, that does what it does outside.
    void ExploreAndLeave() {
        // Has to be taken before the menu item is chosen, since exploring changes what the window
        // displays.
        const std::string before = QuizShown();
        Choose(w_.mQuizExplore);
        if (!w_.Exploring()) {
            violation_ = "Explore map did not explore";
            return;
        }
        QAbstractItemModel& table = *w_.tvMountains->model();
        // The table may be empty; then no row is picked and only entering and leaving are tested.
        if (table.rowCount() > 0) {
            const int row = Below(table.rowCount());
            w_.tvMountains->setCurrentIndex(table.index(row, 0));
            detail_ = ": " + table.index(row, 0).data().toString().toStdString();
            if (w_.edName->text() != table.index(row, 0).data().toString()) {
                violation_ = "the table's row is not the mountain shown";
                return;
            }
        }
        // Kinds are collected while exploring, as what counts is which of them can be chosen from
        // there.
        std::vector<TMenuItem*> kinds;
        for (TMenuItem* kind :
             {w_.mQuizElevation, w_.mQuizRegion, w_.mQuizContinent, w_.mQuizCountries}) {
            if (Reachable(kind)) {
                kinds.push_back(kind);
            }
        }
        // Four ways out are equally likely: Escape, the explore item again, a kind, or the main
        // button. If no kind can be reached, way 2 becomes Escape, which also keeps Below from
        // being called with 0.
        int way = Below(4);
        way = way == 2 && kinds.empty() ? 0 : way;
        if (way == 0) {
            detail_ += ", Escape";
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, so the event can live on the
            // stack and its effect is visible to the checks below.
            QApplication::sendEvent(w_.tvMountains, &escape);
        } else if (way == 1) {
            detail_ += ", Explore map again";
            Choose(w_.mQuizExplore);
        } else if (way == 2) {
            TMenuItem* kind = kinds[Below(static_cast<int>(kinds.size()))];
            detail_ += ", " + kind->objectName().toStdString();
            // As with the menu actions, the tally restarts only if the window really set up a new
            // quiz.
            const int setups = Probe::Setups(w_);
            Choose(kind);
            if (Probe::Setups(w_) != setups) {
                NewSeries();
            }
        } else {
            detail_ += ", btQuestion";
            // PressQuestion does the bookkeeping for a press, so leaving this way keeps the tally
            // in step with the window.
            PressQuestion();
        }
        if (w_.Exploring()) {
            // Only ways 0 and 1 must restore the old picture; a kind or the main button may
            // rightly change the quiz.
            violation_ = "explore was not left";
        } else if (way <= 1 && QuizShown() != before) {
            violation_ = "the quiz came back otherwise: " + QuizShown() + " was " + before;
        }
    }

    // Half of the picks take the right answer when the list offers it.
    void PickItem(QComboBox& combo) {
        // findText gives -1 if the answer is not offered, and then any item is drawn. The free
        // draw can hit the right item too: with five items including the answer, the chance is 1/2
        // + 1/2 * 1/5 = 0.6.
        const int right = combo.findText(QString::fromStdString(Probe::Answer(w_)));
        const int index = right >= 0 && Below(2) == 0 ? right : Below(combo.count());
        combo.setCurrentIndex(index);
        detail_ = ": " + combo.itemText(index).toStdString();
    }

    void TypeRegion() {
        // Mixes the exact answer, the answer without accents, an empty text, a fixed region,
        // leading blanks and accented letters. Whether the entry counts as right is not decided
        // here but by AnswerIsRight at the next press.
        const std::string answer = Probe::Answer(w_);
        const std::vector<std::string> texts = {answer, RemoveAccents(answer), "",
                                                "Alps", "  " + answer,         "ÀÉÎÕÜ ñ"};
        const std::string text = texts[Below(static_cast<int>(texts.size()))];
        w_.edRegion->setText(QString::fromStdString(text));
        detail_ = ": \"" + text + "\"";
    }

    // Good, empty, negative, huge and non-numeric entries; nullopt is Cancel.
    void NumberOfQuestions() {
        struct TEntry {
            std::optional<std::string> text;
            std::optional<int> result;  // the setting afterwards; nullopt: unchanged
            // The text must be refused with exactly one report that quotes it. A row marked so
            // needs a text, because the check below dereferences it.
            bool invalid;
        };
        // Numbers below 10 end up as 10, so "5", "0" and "-3" share one result. 2147483647 is the
        // largest 32-bit int and is taken as it is, while 99999999999 does not fit and is refused
        // like a text that is no number.
        static const TEntry entries[] = {
            {"10", 10, false},
            {"12", 12, false},
            {"25", 25, false},
            {"12 ", 12, false},
            {"5", 10, false},
            {"0", 10, false},
            {"-3", 10, false},
            {"2147483647", 2147483647, false},
            {"", std::nullopt, false},
            {std::nullopt, std::nullopt, false},
            {"abc", std::nullopt, true},
            {"99999999999", std::nullopt, true},
            {"1e3", std::nullopt, true},
            {"-", std::nullopt, true},
        };
        const TEntry& entry = entries[Below(static_cast<int>(std::size(entries)))];
        detail_ = entry.text ? ": \"" + *entry.text + "\"" : ": Cancel";
        const int before = Probe::QuestionsSet(w_);
        const size_t errorsBefore = dialogs_.errors.size();
        const size_t messagesBefore = dialogs_.messages.size();
        // The answer must be queued before the item is chosen, because the dialog is answered
        // while Choose runs.
        dialogs_.inputAnswers.push_back(entry.text);
        Choose(w_.mOptionsQuestions);
        // Without a result of its own an entry must leave the setting alone: with 25 set, "abc" or
        // Cancel still gives 25, while "5" gives 10.
        const int expected = entry.result.value_or(before);
        if (Probe::QuestionsSet(w_) != expected) {
            violation_ = "the number of questions is " + std::to_string(Probe::QuestionsSet(w_)) +
                         ", not " + std::to_string(expected);
        } else if (!entry.invalid && dialogs_.errors.size() != errorsBefore) {
            violation_ = "an error escaped: " + dialogs_.errors.back();
        } else if (entry.invalid &&
                   !ToldOnce('"' + *entry.text + '"', errorsBefore, messagesBefore)) {
            violation_ = "no single error or message that names the text";
        }
    }

    // One error report or one message box, and nothing else, names the text.
    bool ToldOnce(const std::string& text, size_t errorsBefore, size_t messagesBefore) const {
        // Only what was added since the entry counts. As the sum must be 1, a nonzero errors means
        // the report is the last error, otherwise it is the last message, so back() is never
        // called on an empty list.
        const size_t errors = dialogs_.errors.size() - errorsBefore;
        const size_t messages = dialogs_.messages.size() - messagesBefore;
        if (errors + messages != 1) {
            return false;
        }
        const std::string& told = errors ? dialogs_.errors.back() : dialogs_.messages.back().text;
        return told.find(text) != std::string::npos;
    }

    // Called whenever the window begins afresh: after a setup that took effect, and before a press
    // on "Start".
    void NewSeries() {
        judged_ = 0;
        right_ = 0;
        asked_.clear();
    }

    // The answer as the window would judge it, seen from the controls the user set.
    bool AnswerIsRight() const {
        // Works out the expected verdict without asking the window for it. It has to run before
        // the button is clicked, as the click may change the controls it reads.
        const std::string answer = Probe::Answer(w_);
        switch (Probe::QuizType(w_)) {
            case 0:
                return w_.cobElevation->currentText().toStdString() == answer;
            case 1:
                // Typed text and answer both go through RemoveAccents, so a missing accent does
                // not make an entry wrong; a pick from the list must match exactly.
                if (w_.mOptionsRegionManual->Checked()) {
                    return RemoveAccents(w_.edRegion->text().toStdString()) ==
                           RemoveAccents(answer);
                }
                // With nothing selected the index is -1 and the text is empty; the test keeps that
                // from ever counting as a right answer.
                return w_.cobRegion->currentIndex() >= 0 &&
                       w_.cobRegion->currentText().toStdString() == answer;
            case 2:
                return w_.cobContinent->currentText().toStdString() == answer;
            default: {
                // One character for each box in the order of Boxes: with only the first and third
                // ticked the pattern is "10100".
                std::string pattern;
                for (const QCheckBox* box : Boxes()) {
                    pattern += box->isChecked() ? '1' : '0';
                }
                return pattern == answer;
            }
        }
    }

    void PressQuestion() {
        // The step is recognised from the caption before and after the click, so the old caption
        // and the expected verdict are taken first.
        const QString before = w_.btQuestion->text();
        const bool right = before == "Answer" && AnswerIsRight();
        // Kept for a start that asks nothing. With 5 judged and 3 right, NewSeries sets both to 0;
        // if the caption stays "Start" and the grid still shows counts, 5 and 3 are put back,
        // because CheckGrid compares with them.
        const int judgedBefore = judged_;
        const int rightBefore = right_;
        const std::set<std::string> askedBefore = asked_;
        if (before == "Start") {
            NewSeries();
        }
        w_.btQuestion->click();
        const QString after = w_.btQuestion->text();
        if (before == "Start" && after == "Start" && !w_.sgEval->item(0, 1)->text().isEmpty()) {
            // Nothing could be asked: the last series may stay on display, as after Cancel.
            judged_ = judgedBefore;
            right_ = rightBefore;
            asked_ = askedBefore;
        }
        // Leaving "Answer" through this button means that the answer was judged, whether the
        // caption becomes "Question" or "Start".
        if (before == "Answer" && after != "Answer") {
            ++judged_;
            right_ += right ? 1 : 0;
            const QString verdict = w_.edEval->text();
            // Two openings count as right: the plain one and the one that goes on to give the
            // correct spelling.
            const bool judgedRight = verdict.startsWith("This is correct!") ||
                                     verdict.startsWith("Correctly spelled answer = ");
            if (judgedRight != right) {
                violation_ = "the verdict \"" + verdict.toStdString() + "\" misjudges the answer";
            }
        }
        // Reaching "Answer" means that a new question was put. Its name goes into asked_, whose
        // size CheckCycle compares with the window's question count, so a repeated name breaks
        // both rules.
        if (before != "Answer" && after == "Answer") {
            const std::string name = w_.edName->text().toStdString();
            detail_ = ": asks " + name;
            if (!asked_.insert(name).second) {
                violation_ = name + " is asked twice in one series";
            }
        }
    }

    // --- What must hold after every action.

    std::string Check() {
        std::string broken;
        // The swap empties violation_ as it is taken, so a finding from one action is not reported
        // again after the next.
        std::swap(broken, violation_);
        // Checks run in this order and stop at the first text that is not empty, so a finding made
        // inside the action hides those made here.
        for (const auto& check :
             {&TRandomWalk::CheckCycle, &TRandomWalk::CheckGrid, &TRandomWalk::CheckControls,
              &TRandomWalk::CheckUnit, &TRandomWalk::CheckAnswerOffered}) {
            if (!broken.empty()) {
                break;
            }
            broken = (this->*check)();
        }
        return broken;
    }

    std::string CheckCycle() const {
        const QString caption = w_.btQuestion->text();
        if (caption != "Start" && caption != "Question" && caption != "Answer") {
            return "the caption of btQuestion is \"" + caption.toStdString() + "\"";
        }
        const bool running = caption != "Start";
        // Options must be enabled exactly while the caption is "Start"; equal values therefore
        // mean a violation in either direction.
        if (w_.mOptions->Enabled() == running) {
            return std::string("Options is ") + (running ? "enabled" : "disabled") +
                   " while the caption is " + caption.toStdString();
        }
        if (running && w_.mQuizRepeat->Enabled()) {
            return "Repeat mistakes is enabled while a series runs";
        }
        if (Probe::Question(w_) > Probe::Questions(w_) || judged_ > Probe::Questions(w_)) {
            return "question " + std::to_string(Probe::Question(w_)) + " of " +
                   std::to_string(Probe::Questions(w_));
        }
        // Compared only while a series runs, when every question asked must have passed through
        // PressQuestion.
        if (running && static_cast<size_t>(Probe::Question(w_)) != asked_.size()) {
            return "the count says " + std::to_string(Probe::Question(w_)) +
                   " questions asked, the walk saw " + std::to_string(asked_.size());
        }
        // Before the first judged answer the walk makes no claim about the window's count of right
        // ones.
        if (Probe::Correct(w_) != right_ && judged_ > 0) {
            return "the count says " + std::to_string(Probe::Correct(w_)) + " right, the walk " +
                   std::to_string(right_);
        }
        return std::string();
    }

    std::string CheckGrid() const {
        // Until an answer is judged all four cells must be empty, which also keeps SuccessRate
        // from being called with a total of 0. With 3 judged and 2 right the rows are built from
        // 3, 2, 3 - 2 = 1 and the rate of 2 in 3.
        std::vector<std::string> expected(4);
        if (judged_ > 0) {
            expected = {FormatCount(judged_, ""), FormatCount(right_, ""),
                        FormatCount(judged_ - right_, ""),
                        FormatCount(SuccessRate(right_, judged_), "%")};
        }
        for (int row = 0; row < 4; ++row) {
            const std::string cell = w_.sgEval->item(row, 1)->text().toStdString();
            if (cell != expected[row]) {
                return "grid row " + std::to_string(row) + " shows \"" + cell + "\", not \"" +
                       expected[row] + "\" (" + std::to_string(right_) + " of " +
                       std::to_string(judged_) + " right)";
            }
        }
        return std::string();
    }

    // Exactly one kind's answer controls are shown, all of them, and it is the quiz's kind.
    std::string CheckControls() const {
        const bool manual = w_.mOptionsRegionManual->Checked();
        // The two items exclude each other, so equal marks are wrong whether both are set or both
        // clear.
        if (manual == w_.mOptionsRegionSelection->Checked()) {
            return "both or neither region entry items are checked";
        }
        // The index is the quiz kind as Probe::QuizType gives it: 0 elevation, 1 region, 2
        // continent, 3 countries. The region row takes the entry control now in use; the casts
        // give both choices a common pointer type.
        const std::vector<std::vector<const QWidget*>> kinds = {
            {w_.laElevation, w_.cobElevation, w_.laUElevation},
            {w_.laRegion, manual ? static_cast<const QWidget*>(w_.edRegion) : w_.cobRegion},
            {w_.laContinent, w_.cobContinent},
            {w_.laCountries, w_.cbCountry1, w_.cbCountry2, w_.cbCountry3, w_.cbCountry4,
             w_.cbCountry5}};
        const QWidget* otherRegion =
            manual ? static_cast<const QWidget*>(w_.cobRegion) : w_.edRegion;
        // The region control not in use must be hidden in every kind, so it is tested outside the
        // loop.
        if (Shown(otherRegion)) {
            return otherRegion->objectName().toStdString() + " is shown";
        }
        for (int kind = 0; kind < 4; ++kind) {
            for (const QWidget* control : kinds[kind]) {
                // All four rows are gone through, not just the current one, so a control left over
                // from another kind is found too.
                if (Shown(control) != ShownInKind(control, kind)) {
                    return control->objectName().toStdString() +
                           (Shown(control) ? " is shown" : " is hidden") + " in a quiz of kind " +
                           std::to_string(Probe::QuizType(w_));
                }
            }
        }
        return CheckCountryBoxes();
    }

    // A country box without a country is hidden, so that it cannot be ticked.
    bool ShownInKind(const QWidget* control, int kind) const {
        if (kind != Probe::QuizType(w_)) {
            return false;
        }
        // The cast gives null for labels, lists and the edit field, which are thus expected
        // whenever their kind is current; only country boxes may be hidden for want of a caption.
        const auto* box = qobject_cast<const QCheckBox*>(control);
        return !box || !box->text().trimmed().isEmpty();
    }

    std::string CheckCountryBoxes() const {
        if (Probe::QuizType(w_) != 3 || w_.btQuestion->text() != "Answer") {
            return std::string();
        }
        std::set<std::string> captions;
        for (const QCheckBox* box : Boxes()) {
            const std::string caption = Utf8Trim(box->text().toStdString());
            // Blank captions are left out, as several boxes may be without a country at once.
            if (!caption.empty() && !captions.insert(caption).second) {
                return "two boxes offer " + caption;
            }
        }
        // The map must use names as edName shows them. For a name it lacks, or with no map given,
        // the test ends here and only duplicates have been checked.
        const auto known = countries_.find(w_.edName->text().toStdString());
        if (known == countries_.end()) {
            return std::string();
        }
        std::string pattern;
        for (const QCheckBox* box : Boxes()) {
            const std::string caption = Utf8Trim(box->text().toStdString());
            bool own = false;
            for (const std::string& country : known->second) {
                // A blank box must not match a blank entry among the countries, or it would count
                // as a right one.
                own = own || (!caption.empty() && Utf8Trim(country) == caption);
            }
            pattern += own ? '1' : '0';
        }
        if (pattern != Probe::Answer(w_)) {
            return "the right boxes are " + pattern + ", the window expects " + Probe::Answer(w_);
        }
        return std::string();
    }

    std::string CheckUnit() const {
        const std::string unit = w_.mOptionsFeet->Checked() ? "ft" : "m";
        // The label and the window's own unit are both held against the menu mark, so a change
        // that reaches only one of them is found.
        if (w_.laUElevation->text().toStdString() != unit || Probe::Unit(w_) != unit) {
            return "the unit label reads \"" + w_.laUElevation->text().toStdString() +
                   "\" and the unit is \"" + Probe::Unit(w_) + "\" with the feet mark " +
                   (w_.mOptionsFeet->Checked() ? "set" : "clear");
        }
        return std::string();
    }

    std::string CheckAnswerOffered() const {
        if (Probe::QuizType(w_) != 0 || w_.btQuestion->text() != "Answer") {
            return std::string();
        }
        // An interval missing from the list would leave the question without any pick that could
        // win it.
        if (w_.cobElevation->findText(QString::fromStdString(Probe::Answer(w_))) < 0) {
            return "the right interval \"" + Probe::Answer(w_) + "\" is not offered";
        }
        return std::string();
    }

    using Probe = TfMontaraProbe;

    TfMontara& w_;
    FakeDialogs& dialogs_;
    unsigned seed_;
    // Serves the walk's own choices; the window draws from the generator seeded by Randomize. An
    // added or removed draw shifts all later ones, so an old seed then gives another walk.
    std::mt19937 random_;
    std::map<std::string, std::vector<std::string>> countries_;
    std::vector<TAction> actions_;
    // Name of the current action; detail_ adds what it did, such as the item picked, and is
    // cleared before each action.
    std::string last_;
    std::string detail_;
    std::string violation_;             // found inside an action
    std::vector<std::string> history_;  // the last actions, for the report
    std::string first_;
    // The walk's own count, never read from the window, so that comparing the two means something.
    int judged_ = 0;
    int right_ = 0;
    std::set<std::string> asked_;
};
