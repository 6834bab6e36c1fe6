// Qt's own boxes behind the dialogs service, on the offscreen platform, answered as a user does:
// a timer waits for the modal box, reads it and presses a key or a button.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/dialogs.h"

namespace {

// Answers the next modal dialog. A dialog the answer leaves open is rejected on the next tick,
// so that a fault fails the test instead of hanging it.
class TAnswer {
public:
    explicit TAnswer(std::function<void(QDialog&)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start(5);
    }
    bool Answered() const { return answered_; }
    bool LeftOpen() const { return leftOpen_; }

private:
    void Tick() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        if (answered_) {
            leftOpen_ = true;
            dialog->reject();
            return;
        }
        answered_ = true;
        answer_(*dialog);
    }

    std::function<void(QDialog&)> answer_;
    QTimer timer_;
    bool answered_ = false;
    bool leftOpen_ = false;
};

// Qt's dialogs for the lifetime of the object, whatever a test before installed.
class QtDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = SetDialogs(nullptr); }
    void TearDown() override { SetDialogs(std::move(previous_)); }

private:
    std::unique_ptr<TDialogs> previous_;
};

// Where a key goes when the user presses it: the focused control, else the dialog.
void PressKey(QDialog& dialog, Qt::Key key) {
    QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, key);
}

QAbstractButton* ButtonWithText(QDialog& dialog, const QString& text) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text().startsWith(text)) {
            return button;
        }
    }
    return nullptr;
}

bool IsDetailsButton(const QAbstractButton& button) {
    return button.text().startsWith("Show Details") || button.text().startsWith("Hide Details");
}

// The answer buttons, in their order; the details' own button is looked for apart.
std::vector<QString> ButtonTexts(const QMessageBox& box) {
    std::vector<QString> texts;
    for (const QAbstractButton* button : box.buttons()) {
        if (!IsDetailsButton(*button)) {
            texts.push_back(button->text());
        }
    }
    return texts;
}

struct TMessageCase {
    const char* name;
    TMsgKind kind;
    TMsgDetails details;
    QMessageBox::Icon icon;
};

struct TShownMessage {
    QString caption, text, informative, detailed;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QString> buttons;
    bool detailsButton = false;
};

}  // namespace

TEST_F(QtDialogsTest, MessageBoxShowsItsPartsWithOneOkButton) {
    const std::vector<TMessageCase> cases = {
        {"information alone", TMsgKind::Information, {}, QMessageBox::Information},
        {"warning with a line below",
         TMsgKind::Warning,
         {"Below the text.", ""},
         QMessageBox::Warning},
        {"details only",
         TMsgKind::Information,
         {"", "Dykh-Tau: 5,205\nKoshtan-Tau: 5,152"},
         QMessageBox::Information},
        {"both",
         TMsgKind::Warning,
         {"1 of 2 right (50%).", "Großglockner: 3,798"},
         QMessageBox::Warning},
    };
    for (const TMessageCase& c : cases) {
        TShownMessage shown;
        TAnswer answer([&](QDialog& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            shown = {box.windowTitle(),
                     box.text(),
                     box.informativeText(),
                     box.detailedText(),
                     box.icon(),
                     ButtonTexts(box),
                     ButtonWithText(box, "Show Details") != nullptr};
            PressKey(box, Qt::Key_Return);
        });
        Dialogs().MessageBox("Öztal – caption", "Mont Blanc: 4,808 m", c.kind, c.details);
        EXPECT_TRUE(answer.Answered()) << c.name;
        EXPECT_FALSE(answer.LeftOpen()) << c.name << ": Return did not close the box";
        EXPECT_EQ(shown.caption, "Öztal – caption") << c.name;
        EXPECT_EQ(shown.text, "Mont Blanc: 4,808 m") << c.name;
        EXPECT_EQ(shown.icon, c.icon) << c.name;
        EXPECT_EQ(shown.informative.toStdString(), c.details.informative) << c.name;
        EXPECT_EQ(shown.detailed.toStdString(), c.details.detailed) << c.name;
        EXPECT_EQ(shown.detailsButton, !c.details.detailed.empty()) << c.name;
        EXPECT_EQ(shown.buttons, std::vector<QString>{"OK"}) << c.name;
    }
}

// The details are as wide as their widest line, so that it does not wrap, but no wider than
// half the screen.
TEST_F(QtDialogsTest, DetailsWidenForTheirLongestLineUpToHalfTheScreen) {
    const std::string longLine =
        "Pico Cristóbal Colón: less than 5,700 (correct: 5,730), Sierra Nevada de Santa Marta";
    const std::string tooLong(600, 'W');
    for (const std::string& widest : {longLine, tooLong}) {
        int minimum = 0, lineWidth = 0, halfScreen = 0;
        TAnswer answer([&](QDialog& dialog) {
            auto* details = dialog.findChild<QTextEdit*>();
            if (details) {
                minimum = details->minimumWidth();
                lineWidth =
                    QFontMetrics(details->font()).horizontalAdvance(QString::fromStdString(widest));
            }
            halfScreen = dialog.screen()->availableGeometry().width() / 2;
            dialog.accept();
        });
        Dialogs().MessageBox("Geography quiz", "Quiz over.", TMsgKind::Information,
                             {"", "short\n" + widest + "\nshort"});
        ASSERT_TRUE(answer.Answered());
        ASSERT_GT(lineWidth, 0) << "no details shown";
        if (lineWidth < halfScreen) {
            EXPECT_GT(minimum, lineWidth);
            EXPECT_LT(minimum, halfScreen);
        } else {
            EXPECT_EQ(minimum, halfScreen);
        }
    }
}

// A box told what to leave in view goes over the window's part above it or beside the window,
// covering none of it, and stays on the screen; told nothing, it stands where Qt puts it, over
// the middle of its window.
TEST_F(QtDialogsTest, MessageBoxLeavesInViewWhatItIsToldTo) {
    QWidget window;
    window.setGeometry(203, 236, 1152, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SetDialogParent(&window);
    const QRect map(window.mapToGlobal(QPoint(0, 266)), QSize(1152, 434));
    const QRect screen = window.screen()->availableGeometry();
    const struct {
        const char* what;
        QRect keepClear;
    } cases[] = {
        {"the whole map", map},
        {"a few marks", QRect(window.mapToGlobal(QPoint(500, 400)), QSize(200, 150))},
        {"marks up to the window's top", QRect(window.mapToGlobal(QPoint(0, 0)), QSize(1152, 700))},
        {"nothing", QRect()},
    };
    for (const auto& c : cases) {
        QRect shown;
        TAnswer answer([&](QDialog& dialog) {
            shown = dialog.frameGeometry();
            dialog.accept();
        });
        Dialogs().MessageBox("Geography quiz", "All questions have been done. Quiz over.",
                             TMsgKind::Information,
                             {"14 of 20 right (70%).", "Dykh-Tau: 5,205", c.keepClear});
        ASSERT_TRUE(answer.Answered()) << c.what;
        EXPECT_TRUE(screen.contains(shown)) << c.what;
        if (c.keepClear.isEmpty()) {
            const QPoint off = shown.center() - window.frameGeometry().center();
            EXPECT_LE(off.manhattanLength(), 40) << c.what;
        } else {
            EXPECT_FALSE(shown.intersects(c.keepClear)) << c.what;
        }
    }
    SetDialogParent(nullptr);
}

TEST_F(QtDialogsTest, ErrorBoxAsksWhetherToGoOn) {
    TShownMessage shown;
    QString defaultButton, escapeButton;
    TAnswer answer([&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        shown = {box.windowTitle(),  box.text(), box.informativeText(),
                 box.detailedText(), box.icon(), ButtonTexts(box)};
        defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
        escapeButton = box.escapeButton() ? box.escapeButton()->text() : QString();
        box.accept();
    });
    Dialogs().ErrorBox("Cannot open data/mountains.txt");
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(shown.caption, "Geography quiz");
    EXPECT_EQ(shown.text, "Cannot open data/mountains.txt");
    EXPECT_EQ(shown.informative, "Go on with the program, or end it?");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, (std::vector<QString>{"Go on", "End program"}));
    EXPECT_EQ(defaultButton, "Go on");
    EXPECT_EQ(escapeButton, "Go on");
}

TEST_F(QtDialogsTest, ErrorBoxEndsTheProgramOnlyOnItsButton) {
    struct TCase {
        const char* name;
        std::function<void(QDialog&)> press;
        bool goOn;
    };
    const auto click = [](const QString& text) {
        return [text](QDialog& dialog) {
            if (QAbstractButton* button = ButtonWithText(dialog, text)) {
                button->click();
            }
        };
    };
    const std::vector<TCase> cases = {
        {"Escape", [](QDialog& d) { PressKey(d, Qt::Key_Escape); }, true},
        {"Return", [](QDialog& d) { PressKey(d, Qt::Key_Return); }, true},
        {"Go on", click("Go on"), true},
        {"End program", click("End program"), false},
    };
    for (const TCase& c : cases) {
        TAnswer answer(c.press);
        const bool goOn = Dialogs().ErrorBox("Something failed");
        EXPECT_TRUE(answer.Answered()) << c.name;
        EXPECT_FALSE(answer.LeftOpen()) << c.name << " did not close the box";
        EXPECT_EQ(goOn, c.goOn) << c.name;
    }
}

TEST_F(QtDialogsTest, InputBoxShowsPromptAndDefault) {
    QString caption, prompt, text;
    TAnswer answer([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        if (auto* label = dialog.findChild<QLabel*>()) {
            prompt = label->text();
        }
        if (auto* edit = dialog.findChild<QLineEdit*>()) {
            text = edit->text();
        }
        dialog.reject();
    });
    Dialogs().InputBox("Geography quiz", "Number of questions", "20");
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(caption, "Geography quiz");
    EXPECT_EQ(prompt, "Number of questions");
    EXPECT_EQ(text, "20");
}

// What the user types replaces the default; Return takes it, Escape and Cancel give nothing.
TEST_F(QtDialogsTest, InputBoxGivesTheTypedTextOrNothing) {
    struct TCase {
        const char* name;
        std::string defaultText;
        QString typed;  // empty: the default is kept
        std::function<void(QDialog&)> close;
        std::optional<std::string> expected;
    };
    const auto key = [](Qt::Key k) { return [k](QDialog& dialog) { PressKey(dialog, k); }; };
    const auto cancel = [](QDialog& dialog) {
        if (QAbstractButton* button = ButtonWithText(dialog, "Cancel")) {
            button->click();
        }
    };
    const std::vector<TCase> cases = {
        {"default taken", "20", "", key(Qt::Key_Return), "20"},
        {"typed over the default", "20", "7", key(Qt::Key_Return), "7"},
        {"typed into an empty box", "", "Ötztal Alps", key(Qt::Key_Enter), "Ötztal Alps"},
        {"Escape", "20", "7", key(Qt::Key_Escape), std::nullopt},
        {"Cancel", "20", "", cancel, std::nullopt},
    };
    for (const TCase& c : cases) {
        TAnswer answer([&](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>();
            if (edit && !c.typed.isEmpty()) {
                edit->selectAll();
                QTest::keyClicks(edit, c.typed);
            }
            c.close(dialog);
        });
        const std::optional<std::string> result =
            Dialogs().InputBox("Geography quiz", "Number of questions", c.defaultText);
        EXPECT_TRUE(answer.Answered()) << c.name;
        EXPECT_FALSE(answer.LeftOpen()) << c.name << " did not close the box";
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

namespace {

// Moves the keyboard focus with Tab onto the button of that text, as a user without a mouse
// does; false when Tab never reaches it.
bool TabTo(QDialog& dialog, const QString& text) {
    for (int presses = 0; presses < 10; ++presses) {
        auto* button = qobject_cast<QAbstractButton*>(dialog.focusWidget());
        if (button && button->text() == text) {
            return true;
        }
        PressKey(dialog, Qt::Key_Tab);
    }
    return false;
}

const char* const ResetText =
    "Reset your progress? Every stored answer and learning box of every list starts anew.";

}  // namespace

// What stands to be lost is asked with a question mark, the action named on its button beside
// Cancel; Cancel is the default, has the focus and answers Escape, so that a hasty Return or
// Escape keeps everything.
TEST_F(QtDialogsTest, ConfirmNamesTheActionAndDefaultsToCancel) {
    TShownMessage shown;
    QString defaultButton, escapeButton, focused;
    TAnswer answer([&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        shown = {box.windowTitle(),  box.text(), box.informativeText(),
                 box.detailedText(), box.icon(), ButtonTexts(box)};
        defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
        escapeButton = box.escapeButton() ? box.escapeButton()->text() : QString();
        if (auto* button = qobject_cast<QAbstractButton*>(box.focusWidget())) {
            focused = button->text();
        }
        box.reject();
    });
    EXPECT_FALSE(Dialogs().Confirm("Statistics – Ötztal", ResetText, "Reset"));
    ASSERT_TRUE(answer.Answered());
    EXPECT_EQ(shown.caption, "Statistics – Ötztal");
    EXPECT_EQ(shown.text, ResetText);
    EXPECT_EQ(shown.informative, "");
    EXPECT_EQ(shown.detailed, "");
    EXPECT_EQ(shown.icon, QMessageBox::Question);
    // In the order of the platform's button layout, which is not this program's to choose.
    std::sort(shown.buttons.begin(), shown.buttons.end());
    EXPECT_EQ(shown.buttons, (std::vector<QString>{"Cancel", "Reset"}));
    EXPECT_EQ(defaultButton, "Cancel");
    EXPECT_EQ(escapeButton, "Cancel");
    EXPECT_EQ(focused, "Cancel");
}

// Only the action's own button, clicked or pressed from the keyboard, says yes.
TEST_F(QtDialogsTest, ConfirmActsOnlyOnTheActionsButton) {
    struct TCase {
        const char* name;
        std::function<void(QDialog&)> press;
        bool confirmed;
    };
    const auto key = [](Qt::Key k) { return [k](QDialog& dialog) { PressKey(dialog, k); }; };
    const auto click = [](const QString& text) {
        return [text](QDialog& dialog) {
            if (QAbstractButton* button = ButtonWithText(dialog, text)) {
                button->click();
            }
        };
    };
    const auto tabTo = [](const QString& text, Qt::Key k) {
        return [text, k](QDialog& dialog) {
            if (TabTo(dialog, text)) {
                PressKey(dialog, k);
            }
        };
    };
    const std::vector<TCase> cases = {
        {"Return", key(Qt::Key_Return), false},
        {"Enter", key(Qt::Key_Enter), false},
        {"Space", key(Qt::Key_Space), false},
        {"Escape", key(Qt::Key_Escape), false},
        {"Cancel clicked", click("Cancel"), false},
        {"closed by the window's frame", [](QDialog& d) { d.close(); }, false},
        {"Reset clicked", click("Reset"), true},
        {"Tab to Reset, Space", tabTo("Reset", Qt::Key_Space), true},
        {"Tab to Reset, Return", tabTo("Reset", Qt::Key_Return), true},
        {"Tab to Reset, Escape", tabTo("Reset", Qt::Key_Escape), false},
    };
    for (const TCase& c : cases) {
        TAnswer answer(c.press);
        const bool confirmed = Dialogs().Confirm("Statistics", ResetText, "Reset");
        EXPECT_TRUE(answer.Answered()) << c.name;
        EXPECT_FALSE(answer.LeftOpen()) << c.name << " did not close the box";
        EXPECT_EQ(confirmed, c.confirmed) << c.name;
    }
}

namespace {

// A service that answers the three boxes every service must and knows nothing more.
class TPlainDialogs : public TDialogs {
public:
    void MessageBox(const std::string& caption, const std::string& text, TMsgKind) override {
        shown.push_back(caption + "|" + text);
    }
    std::optional<std::string> InputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    bool ErrorBox(const std::string&) override { return true; }
    std::vector<std::string> shown;
};

}  // namespace

// A service without the further texts shows the text alone, and one that cannot ask never
// confirms; the service replaced is handed back, and none at all means Qt's.
TEST(DialogsService, AServiceOfTheThreeBoxesShowsTheTextAndNeverConfirms) {
    auto plain = std::make_unique<TPlainDialogs>();
    TPlainDialogs* installed = plain.get();
    std::unique_ptr<TDialogs> previous = SetDialogs(std::move(plain));
    Dialogs().MessageBox("Geography quiz", "Quiz over.", TMsgKind::Information,
                         {"17 of 20 right (85%).", "Dykh-Tau: 5,205"});
    EXPECT_FALSE(Dialogs().Confirm("Statistics", ResetText, "Reset"));
    EXPECT_EQ(installed->shown, std::vector<std::string>{"Geography quiz|Quiz over."});
    std::unique_ptr<TDialogs> handedBack = SetDialogs(std::move(previous));
    EXPECT_EQ(handedBack.get(), installed);
}

// Each box stands over the window it was given, and a window gone leaves the boxes without
// one rather than with a dangling owner.
TEST_F(QtDialogsTest, BoxesBelongToTheDialogParentWhileItLives) {
    const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
        {"message",
         [] { Dialogs().MessageBox("Geography quiz", "Quiz over.", TMsgKind::Information); }},
        {"input", [] { Dialogs().InputBox("Geography quiz", "Number of questions", "20"); }},
        {"confirmation", [] { Dialogs().Confirm("Statistics", ResetText, "Reset"); }},
        {"error", [] { Dialogs().ErrorBox("Something failed"); }},
    };
    auto window = std::make_unique<QWidget>();
    SetDialogParent(window.get());
    for (bool windowLives : {true, false}) {
        if (!windowLives) {
            window.reset();
        }
        for (const auto& [name, open] : boxes) {
            std::optional<QWidget*> owner;
            TAnswer answer([&](QDialog& dialog) {
                owner = dialog.parentWidget();
                dialog.reject();
            });
            open();
            ASSERT_TRUE(answer.Answered()) << name;
            EXPECT_EQ(owner, window.get()) << name << (windowLives ? "" : ", window gone");
        }
    }
    SetDialogParent(nullptr);
}
