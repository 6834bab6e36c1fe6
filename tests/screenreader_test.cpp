// What a screen reader learns from the accessibility tree of the main window.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <vector>

#include "accessibility_on.h"
#include "ui/map/mapview.h"
#include "window_fixture.h"

namespace {

// The labels that name a control, through the "labelled by" relation.
QStringList LabelsOf(QWidget* control) {
    QStringList labels;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
    if (!reader) {
        return labels;
    }
    for (const auto& [other, relation] : reader->relations(QAccessible::Label)) {
        labels << other->text(QAccessible::Name);
    }
    return labels;
}

struct TAlert {
    QObject* object;
    QString value;
    QString name;
};
std::vector<TAlert> alerts;
std::vector<TAlert> focused;  // what took the focus, as a screen reader is told it
std::vector<std::pair<QObject*, QAccessible::Event>> told;  // every event, in order

void CatchAlerts(QAccessibleEvent* event) {
    told.emplace_back(event->object(), event->type());
    if (event->type() == QAccessible::Alert || event->type() == QAccessible::Focus) {
        QAccessibleInterface* reader = event->accessibleInterface();
        (event->type() == QAccessible::Alert ? alerts : focused)
            .push_back({event->object(), reader->text(QAccessible::Value),
                        reader->text(QAccessible::Name)});
    }
}

class ScreenReaderTest : public MainWindowTest {
protected:
    void SetUp() override {
        QAccessible::setActive(true);
        QApplication::setDoubleClickInterval(0);
        CreateWindows();
        window->show();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        MainWindowTest::TearDown();
    }
};

// The controls that a label names, through the "labels" relation.
std::vector<QObject*> LabelledBy(QWidget* label) {
    std::vector<QObject*> controls;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
    for (const auto& [other, relation] : reader->relations(QAccessible::Labelled)) {
        controls.push_back(other->object());
    }
    return controls;
}

TEST_F(ScreenReaderTest, EveryAnswerControlIsLabelledByItsLabel) {
    const struct {
        QLabel* label;
        QWidget* control;
        bool controlSide;  // Qt's table interface tells no relations of its own
    } cases[] = {
        {window->Label1, window->edName, true},
        {window->laElevation, window->cobElevation, true},
        {window->laContinent, window->cobContinent, true},
        {window->laCountries, window->cbCountry1, true},
        {window->laRegion, window->cobRegion, true},
        {window->laEval, window->sgEval, false},
    };
    for (const auto& c : cases) {
        const std::string name = c.control->objectName().toStdString();
        EXPECT_EQ(LabelledBy(c.label), std::vector<QObject*>{c.control}) << name;
        if (c.controlSide) {
            EXPECT_EQ(LabelsOf(c.control), QStringList{c.label->text()}) << name;
        }
    }
}

// The range label names the control the entry mode shows, however the mode was switched.
TEST_F(ScreenReaderTest, RangeLabelFollowsTheEntryModeShown) {
    Choose(window->mQuizRegion);
    EXPECT_EQ(window->laRegion->buddy(), window->cobRegion);
    Choose(window->mOptionsRegionManual);  // switched by the option during the quiz
    EXPECT_EQ(window->laRegion->buddy(), window->edRegion);
    EXPECT_EQ(LabelsOf(window->edRegion), QStringList{"Mountain range/region"});
    EXPECT_TRUE(LabelsOf(window->cobRegion).isEmpty());
    Choose(window->mOptionsRegionSelection);
    EXPECT_EQ(window->laRegion->buddy(), window->cobRegion);
    Choose(window->mOptionsRegionManual);
    Choose(window->mQuizElevation);
    Choose(window->mQuizRegion);  // set up anew by the quiz setup
    EXPECT_EQ(window->laRegion->buddy(), window->edRegion);
}

TEST_F(ScreenReaderTest, EachVerdictIsAnnouncedWithItsText) {
    if (!SwitchAccessibilityOn()) {
        GTEST_SKIP() << "accessibility cannot be switched on here (needs qt6-base-private-dev)";
    }
    alerts.clear();
    QAccessible::installUpdateHandler(&CatchAlerts);
    Press();  // Start: the first question clears the field, which announces nothing
    EXPECT_TRUE(alerts.empty());
    Press();  // Answer: the verdict, then the facts below it
    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_EQ(alerts[0].object, window->edEval);
    EXPECT_FALSE(alerts[0].value.isEmpty());
    EXPECT_EQ(alerts[0].value, window->edEval->text());
    EXPECT_EQ(alerts[1].object, window->laFacts);
    EXPECT_FALSE(alerts[1].name.isEmpty());
    EXPECT_EQ(alerts[1].name, window->laFacts->text());
    Press();
    Press();
    ASSERT_EQ(alerts.size(), 4u);
    EXPECT_EQ(alerts[2].value, window->edEval->text());
    EXPECT_EQ(alerts[3].name, window->laFacts->text());
}

// A screen reader that speaks what takes the focus (Orca through Qt's AT-SPI bridge, which
// passes no announcements on) hears the verdict and the facts: the verdict field takes the
// focus with the facts as its description; Return still goes on, and the next question puts
// the focus back on the answer control.
TEST_F(ScreenReaderTest, VerdictTakesTheFocusWithTheFactsAsItsDescription) {
    if (!SwitchAccessibilityOn()) {
        GTEST_SKIP() << "accessibility cannot be switched on here (needs qt6-base-private-dev)";
    }
    QAccessible::installUpdateHandler(&CatchAlerts);
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    const struct {
        TMenuItem* kind;
        QWidget* answer;
    } cases[] = {
        {window->mQuizElevation, window->cobElevation},
        {window->mQuizCountries, window->cbCountry1},
        {window->mQuizLocation, window->pbMap},
    };
    QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(window->edEval);
    ASSERT_NE(verdict, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind->objectName().toStdString());
        Choose(c.kind);
        Press();  // Start
        ASSERT_EQ(QApplication::focusWidget(), c.answer);
        EXPECT_TRUE(verdict->text(QAccessible::Description).isEmpty());
        focused.clear();
        told.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Answer
        ASSERT_EQ(QApplication::focusWidget(), window->edEval);
        // Orca, told of the field's new text or caret first, would take the field for focused
        // already and present neither the verdict nor the facts when the focus comes.
        for (const auto& [object, type] : told) {
            if (object == window->edEval) {
                EXPECT_TRUE(type == QAccessible::Alert || type == QAccessible::Focus ||
                            type == QAccessible::DescriptionChanged)
                    << "event " << type << " for the verdict field";
            }
        }
        ASSERT_FALSE(focused.empty());
        EXPECT_EQ(focused.back().object, window->edEval);
        EXPECT_EQ(verdict->text(QAccessible::Name), "Evaluation");
        EXPECT_FALSE(window->edEval->text().isEmpty());
        EXPECT_EQ(verdict->text(QAccessible::Value), window->edEval->text());
        EXPECT_FALSE(window->laFacts->text().isEmpty());
        EXPECT_EQ(verdict->text(QAccessible::Description), window->laFacts->text());
        // One run of text attributes over the whole verdict: Orca, joining Qt's runs of one
        // character each, would read it without its last character.
        QAccessibleTextInterface* text = verdict->textInterface();
        ASSERT_NE(text, nullptr);
        int start = -1;
        int end = -1;
        text->attributes(3, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, window->edEval->text().size());
        EXPECT_EQ(text->text(0, text->characterCount()), window->edEval->text());

        QTest::keyClick(window->edEval, Qt::Key_Return);  // Question
        EXPECT_EQ(window->btQuestion->text(), "Answer");
        EXPECT_EQ(QApplication::focusWidget(), c.answer);
        EXPECT_TRUE(verdict->text(QAccessible::Description).isEmpty())
            << "the facts went with the verdict";
        window->btCancel->click();
    }
}

}  // namespace
