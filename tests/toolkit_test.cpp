#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

// Under the application's style (Fusion on the offscreen platform), and Fusion and Windows
// chosen by the user: a long list opens 20 rows high, on the screen.
TEST(ComboBox, ALongListOpensAtItsVisibleItemsInEveryStyle) {
    const QString shipped = QApplication::style()->name();
    for (const QString& style : {shipped, QStringLiteral("Fusion"), QStringLiteral("Windows")}) {
        QApplication::setStyle(style);
        QWidget window;
        auto* combo = new QComboBox(&window);
        KeepPopupToVisibleItems(*combo);
        combo->setMaxVisibleItems(20);
        QStringList ranges;
        for (int n = 0; n < 200; ++n) {
            ranges << QStringLiteral("Range %1").arg(n);
        }
        ReplaceItems(*combo, ranges);
        combo->setCurrentIndex(100);  // a menu-like popup would centre this row
        window.show();
        combo->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << style.toStdString();
        const int row = combo->view()->sizeHintForRow(0);
        ASSERT_GT(row, 0) << style.toStdString();
        EXPECT_EQ(combo->view()->viewport()->height() / row, 20) << style.toStdString();
        EXPECT_TRUE(popup->screen()->availableGeometry().contains(popup->frameGeometry()))
            << style.toStdString();
        combo->hidePopup();
    }
    QApplication::setStyle(shipped);
}

// The popup's list follows each insertion on its own: a whole list goes in as one.
TEST(ComboBox, ReplacingTheItemsInsertsThemAtOnce) {
    struct TCase {
        const char* name;
        QStringList before, items;
    };
    const std::vector<TCase> cases = {
        {"into an empty list", {}, {"Alps", "Pyrenees", "Tatra"}},
        {"over other items", {"Andes", "Rockies"}, {"Alps", "Pyrenees", "Tatra"}},
        {"fewer than before", {"Andes", "Rockies", "Ural"}, {"Alps"}},
        {"emptied", {"Andes"}, {}},
    };
    for (const TCase& c : cases) {
        QComboBox combo;
        combo.addItems(c.before);
        combo.view();  // the popup's list exists, as once the user opened it
        QSignalSpy insertions(combo.model(), &QAbstractItemModel::rowsInserted);
        ReplaceItems(combo, c.items);
        QStringList shown;
        for (int i = 0; i < combo.count(); ++i) {
            shown << combo.itemText(i);
        }
        EXPECT_EQ(shown, c.items) << c.name;
        EXPECT_EQ(combo.view()->model()->rowCount(), c.items.size()) << c.name;
        EXPECT_EQ(insertions.count(), c.items.isEmpty() ? 0 : 1) << c.name;
    }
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

TEST(EditColor, ContrastRatioFollowsTheRelativeLuminance) {
    const struct {
        QColor first;
        QColor second;
        double expected;
    } cases[] = {{Qt::black, Qt::white, 21.0},
                 {Qt::white, Qt::black, 21.0},
                 {QColor(255, 0, 0), Qt::black, 5.252},
                 {QColor(255, 0, 0), Qt::white, 3.998},
                 {QColor(0, 255, 0), Qt::black, 15.304},
                 {QColor(118, 118, 118), Qt::white, 4.542},
                 {QColor(40, 40, 40), QColor(40, 40, 40), 1.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.expected, 0.002)
            << c.first.name().toStdString() << " on " << c.second.name().toStdString();
    }
}

// A palette of the application's for the life of the object, in the Fusion style.
class TAppPalette {
public:
    explicit TAppPalette(const QPalette& palette)
        : style_(QApplication::style()->name()), palette_(QApplication::palette()) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(palette);
    }
    ~TAppPalette() {
        QApplication::setStyle(style_);
        QApplication::setPalette(palette_);
    }

private:
    QString style_;
    QPalette palette_;
};

QPalette DarkPalette() {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    return dark;
}

// The verdict backgrounds stay as they are; the text on them reads at WCAG AA (4.5:1) on a light
// and on a dark palette, also in a window that is not the active one.
TEST(EditColor, VerdictTextContrastsWithItsBackgroundOnLightAndDarkPalettes) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const struct {
        const char* name;
        QPalette palette;
    } palettes[] = {{"light", fusion->standardPalette()}, {"dark", DarkPalette()}};
    const struct {
        TColor color;
        QColor background;
    } verdicts[] = {{TColor::Lime, QColor(0, 255, 0)},
                    {TColor::Yellow, QColor(255, 255, 0)},
                    {TColor::Red, QColor(255, 0, 0)}};
    for (const auto& p : palettes) {
        TAppPalette applied(p.palette);
        QLineEdit edit;
        for (const auto& v : verdicts) {
            SetColor(edit, v.color);
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                const QPalette& shown = edit.palette();
                EXPECT_EQ(shown.color(group, QPalette::Base), v.background) << p.name;
                EXPECT_GE(ContrastRatio(shown.color(group, QPalette::Text), v.background), 4.5)
                    << p.name << " on " << v.background.name().toStdString();
            }
        }
        SetColor(edit, TColor::Default);
        EXPECT_EQ(edit.palette().color(QPalette::Text), p.palette.color(QPalette::Text))
            << p.name << ": the palette's own text colour is back";
        EXPECT_EQ(edit.palette().color(QPalette::Base), p.palette.color(QPalette::Base)) << p.name;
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
