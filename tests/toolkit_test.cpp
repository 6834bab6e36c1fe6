#include <gtest/gtest.h>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "fake_dialogs.h"
#include "mountaindata/errors.h"
#include "ui/toolkit/combobox.h"
#include "ui/toolkit/editcolor.h"
#include "ui/toolkit/guard.h"
#include "ui/toolkit/menuitem.h"

TEST(MenuItem, UserClickRunsHandlerButLeavesCheckMarkAlone) {
    QMenu menu;
    int clicks = 0;
    for (bool startMark : {false, true}) {
        TMenuItem item(menu.addAction("List"), true, [&] { ++clicks; });
        item.SetChecked(startMark);
        item.Action()->trigger();  // what a user's click does
        EXPECT_EQ(item.Checked(), startMark);
        EXPECT_EQ(item.Action()->isChecked(), startMark) << "the drawn mark must not move";
    }
    EXPECT_EQ(clicks, 2);
}

TEST(MenuItem, HandlerSetsTheMarkOnAClick) {
    QMenu menu;
    TMenuItem* self = nullptr;
    TMenuItem item(menu.addAction("Feet"), true, [&] { self->SetChecked(!self->Checked()); });
    self = &item;
    item.Action()->trigger();
    EXPECT_TRUE(item.Action()->isChecked());
    item.Action()->trigger();
    EXPECT_FALSE(item.Action()->isChecked());
}

TEST(MenuItem, ProgrammaticClickRunsOnlyWhileEnabled) {
    QMenu menu;
    int clicks = 0;
    TMenuItem item(menu.addAction("Elevation"), false, [&] { ++clicks; });
    item.Click();
    EXPECT_EQ(clicks, 1);
    item.SetEnabled(false);
    item.Click();
    EXPECT_EQ(clicks, 1);
    item.SetEnabled(true);
    item.Click();
    EXPECT_EQ(clicks, 2);
}

TEST(MenuItem, ErrorOfAProgrammaticClickReachesTheCaller) {
    QMenu menu;
    TMenuItem item(menu.addAction("Elevation"), false, [] { throw std::runtime_error("boom"); });
    EXPECT_THROW(item.Click(), std::runtime_error);
}

TEST(ComboBox, SelectingAnIndexOutsideTheListChangesNothing) {
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(1);
    for (int index : {-1, 3, 100}) {
        SetItemIndex(combo, index);
        EXPECT_EQ(combo.currentIndex(), 1) << index;
    }
    SetItemIndex(combo, 0);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(ComboBox, EmptyListHasNoSelectionAndItsTextCannotBeRead) {
    QComboBox combo;
    combo.setAccessibleName("Mountain range/region");
    SetItemIndex(combo, 0);
    EXPECT_EQ(combo.currentIndex(), -1);
    try {
        SelectedText(combo);
        FAIL() << "reading an empty list must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No item is selected in the list \"Mountain range/region\".");
    }
    combo.addItems({"Alps", "Pyrenees"});
    SetItemIndex(combo, 0);
    EXPECT_EQ(SelectedText(combo), "Alps");
}

TEST(EditColor, VerdictColoursAndBackToTheDefault) {
    QLineEdit edit;
    const QColor standard = edit.palette().color(QPalette::Base);
    const struct {
        TColor color;
        QColor expected;
    } cases[] = {{TColor::Lime, QColor(0, 255, 0)},
                 {TColor::Yellow, QColor(255, 255, 0)},
                 {TColor::Red, QColor(255, 0, 0)},
                 {TColor::Default, standard}};
    for (const auto& c : cases) {
        SetColor(edit, c.color);
        EXPECT_EQ(edit.palette().color(QPalette::Base), c.expected);
    }
}

// A data file is named by its full path, a number that does not convert also by its line.
TEST(Guard, ErrorSkipsRestOfHandlerAndIsReportedAsItStands) {
    InstalledFakeDialogs dialogs;
    const std::string cwd = std::filesystem::current_path().string();
    const struct {
        std::function<void()> fail;
        std::string report;
    } cases[] = {
        {[] { throw EConvertError("\"abc\" is an invalid integer"); },
         "\"abc\" is an invalid integer"},
        {[] { throw EInOutError("File not found", "./data/limits.txt"); },
         "File not found\n\nFile: " + cwd + "/data/limits.txt"},
        {[] { throw EInOutError("File not found", "/srv/quiz/data/limits.txt"); },
         "File not found\n\nFile: /srv/quiz/data/limits.txt"},
        {[] { throw EConvertError("\"58x\" is an invalid integer", "./data/mountains.txt", 12); },
         "\"58x\" is an invalid integer\n\nFile: " + cwd + "/data/mountains.txt, line 12"},
        {[] { throw EConvertError("\"7 7\" is an invalid integer", "data/limits.txt", 0); },
         "\"7 7\" is an invalid integer\n\nFile: " + cwd + "/data/limits.txt"},
        {[] { throw std::runtime_error("No item is selected"); }, "No item is selected"},
        {[] { throw 42; }, "Unknown error"},
    };
    for (const auto& c : cases) {
        bool rest = false;
        Guarded([&] {
            c.fail();
            rest = true;
        });
        EXPECT_FALSE(rest);
        ASSERT_FALSE(dialogs->errors.empty());
        EXPECT_EQ(dialogs->errors.back(), c.report);
    }
    EXPECT_FALSE(ProgramEnded());
}

TEST(Guard, ReportedErrorReadsAsTheGuardedOne) {
    InstalledFakeDialogs dialogs;
    try {
        throw EConvertError("\"1O\" is an invalid integer", "/d/limits.txt", 3);
    } catch (...) {
        ReportError(std::current_exception());
    }
    Guarded([] { throw EConvertError("\"1O\" is an invalid integer", "/d/limits.txt", 3); });
    ASSERT_EQ(dialogs->errors.size(), 2u);
    EXPECT_EQ(dialogs->errors[0], "\"1O\" is an invalid integer\n\nFile: /d/limits.txt, line 3");
    EXPECT_EQ(dialogs->errors[1], dialogs->errors[0]);
    EXPECT_FALSE(ProgramEnded());
}

TEST(Guard, HandlerWithoutErrorReportsNothing) {
    InstalledFakeDialogs dialogs;
    bool ran = false;
    Guarded([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs->errors.empty());
}

// Ending the program is for good, so it happens in a child process of its own.
TEST(Guard, UserMayEndTheProgramFromTheReport) {
    EXPECT_EXIT(
        {
            InstalledFakeDialogs dialogs;
            dialogs->goOnAfterError = false;
            Guarded([] { throw std::runtime_error("boom"); });
            // _Exit: the forked child leaves without the leak checks of LeakSanitizer or
            // valgrind, which would count what Qt, glib and fontconfig keep until exit.
            std::_Exit(ProgramEnded() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
