/*
 * Checks the main window as it stands after start-up: the place of its controls, the first quiz,
 * the menus, the names for screen readers, and what happens when data files are missing or bad.
 * Each test creates the windows through the fixture and then reads controls and inner state
 * without playing a quiz. The tests of bad data enter a temporary folder first, because the
 * program reads its files from "data" below the current folder. Errors go to the fixture's
 * dialogs, which collect them for the tests to compare.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "combo_items.h"
#include "temp_folder.h"
#include "ui/help/help.h"
#include "ui/main/montara.h"
#include "ui/toolkit/menuitem.h"
#include "window_fixture.h"

namespace {

// 285 pixels of quiz controls, and the map panel of 440 below them.
TEST_F(MainWindowTest, StartsAt725PixelsWithTheAnswerControlsInOneRow) {
    CreateWindows();
    EXPECT_TRUE(dialogs->errors.empty());
    EXPECT_EQ(window->height(), 725);
    // The layout's width, unless the screen is narrower (the window is then kept on it).
    const int room = window->screen()->availableGeometry().width();
    if (room >= 1200) {
        EXPECT_EQ(window->width(), 1152);
    } else {
        EXPECT_LE(window->width(), room);
    }
    // The window has not been shown, so its layout is applied by hand before sizes and places are
    // read.
    window->layout()->activate();
    EXPECT_EQ(window->centralWidget()->height(), 725 - 25) << "the menu bar takes 25 pixels";
    // Several answer controls share one row and even one place, such as cobRegion and edRegion,
    // because each quiz kind shows only its own. Their places hold whether they are shown or
    // hidden.
    const struct {
        const char* name;
        int left, top;
    } places[] = {
        {"cobElevation", 601, 64}, {"cobRegion", 591, 64},    {"cobContinent", 713, 64},
        {"edRegion", 591, 64},     {"cbCountry1", 10, 152},   {"cbCountry2", 185, 152},
        {"cbCountry3", 360, 152},  {"cbCountry4", 535, 152},  {"cbCountry5", 710, 152},
        {"edEval", 10, 190},       {"btQuestion", 1050, 232}, {"btCancel", 928, 232},
        {"laUElevation", 878, 68}, {"edName", 93, 64},        {"sgEval", 984, 106},
        {"laCountries", 10, 120},  {"stTitle", 168, 5},
    };
    for (const auto& place : places) {
        const QWidget* control = Control(place.name);
        // Stops at a name that finds no control, before the pointer is used.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->pos(), QPoint(place.left, place.top)) << place.name;
    }
    // A label wider in this font than drawn moves left rather than touch its control.
    const struct {
        const QLabel* label;
        int left;
        const QWidget* control;
    } labels[] = {{window->laElevation, 518, window->cobElevation},
                  {window->laRegion, 398, window->cobRegion},
                  {window->laContinent, 622, window->cobContinent}};
    // The text's width depends on the font, so only limits are checked: no further right than
    // drawn, wide enough for the text, and clear of the control.
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->y(), 68) << l.label->objectName().toStdString();
        EXPECT_LE(l.label->x(), l.left) << l.label->objectName().toStdString();
        EXPECT_GE(l.label->width(), l.label->sizeHint().width());
        // right() is the last pixel inside the label, so this leaves 8 free pixels. Before
        // cobElevation at 601 the label may end at 592 at most, leaving 593 to 600 empty.
        EXPECT_LE(l.label->geometry().right() + 8, l.control->x() - 1)
            << l.label->objectName().toStdString();
    }
    // The buttons, the lowest controls, must lie wholly inside the client area.
    EXPECT_LE(window->btQuestion->geometry().bottom(), window->centralWidget()->height() - 1);
}

TEST_F(MainWindowTest, OpensWithAnEuropeanElevationQuizWaitingForStart) {
    CreateWindows();
    ASSERT_TRUE(dialogs->errors.empty()) << dialogs->errors.front();
    // Type 0 is the elevation quiz, as the title below confirms.
    EXPECT_EQ(Probe::QuizType(*window), 0);
    EXPECT_EQ(Probe::List(*window), "EU");
    // The number wished for and the number really asked are kept apart, since a list can hold
    // fewer mountains. Here both are 20.
    EXPECT_EQ(Probe::QuestionsSet(*window), 20);
    EXPECT_EQ(Probe::Questions(*window), 20);
    EXPECT_EQ(Probe::Question(*window), 0);
    EXPECT_EQ(Probe::Correct(*window), 0);
    EXPECT_EQ(Probe::Unit(*window), "m");
    EXPECT_FALSE(Probe::Mountains(*window).empty());
    // Without this an empty list would pass the loop below unchecked.
    EXPECT_FALSE(Probe::QuizMountains(*window).empty());
    for (const TMountain& mountain : Probe::QuizMountains(*window)) {
        EXPECT_EQ(mountain.Continent, "EU") << mountain.Name;
    }
    EXPECT_EQ(window->stTitle->text(), "Geography quiz: European Mountains - Mountain elevation.");
    EXPECT_EQ(window->btQuestion->text(), "Start");
    EXPECT_EQ(window->laUElevation->text(), "m");
    EXPECT_EQ(window->laEval->text(), "Evaluation:");
    EXPECT_TRUE(window->edName->text().isEmpty());
    EXPECT_EQ(window->cobElevation->count(), 10);
    EXPECT_EQ(window->cobElevation->currentIndex(), 0);
    // The first and the last of the ten classes are open, so that every elevation fits into one of
    // them.
    EXPECT_TRUE(window->cobElevation->itemText(0).startsWith("less than "));
    EXPECT_TRUE(window->cobElevation->itemText(9).startsWith("more than "));

    // isHidden() tells whether a control itself was hidden, which works before the window is
    // shown; isVisible() would be false for all of them.
    for (const char* shown : {"laElevation", "cobElevation", "laUElevation", "stTitle", "Label1",
                              "edName", "edEval", "laEval", "sgEval", "btQuestion", "btCancel"}) {
        EXPECT_FALSE(Control(shown)->isHidden()) << shown;
    }
    for (const char* hidden :
         {"laRegion", "edRegion", "cobRegion", "laContinent", "cobContinent", "laCountries",
          "cbCountry1", "cbCountry2", "cbCountry3", "cbCountry4", "cbCountry5"}) {
        // The controls of the other quiz kinds exist from the start and are only hidden, so
        // changing the kind has no need to create them.
        EXPECT_TRUE(Control(hidden)->isHidden()) << hidden;
    }
    EXPECT_TRUE(help->isHidden());
}

// The captions as they read: the "&" before a letter only underlines it as the item's key.
QString Plain(QString caption) {
    // The caption is passed by value, so the menu's own text keeps its keys.
    return caption.remove('&');
}

TEST_F(MainWindowTest, MenuHasItsCaptionsAndStartCheckMarks) {
    CreateWindows();
    // A separator is listed as "-", so the comparison also fixes where the separators stand.
    auto captions = [](const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? "-" : Plain(action->text()));
        }
        return texts;
    };
    QStringList bar;
    for (const QAction* action : window->menuBar()->actions()) {
        bar << Plain(action->text());
    }
    EXPECT_EQ(bar, QStringList({"Quiz", "Options", "Help"}));
    // Compared as whole lists: an item added, moved or renamed in a menu has to be changed here
    // too.
    EXPECT_EQ(captions(window->findChild<QMenu*>("mQuiz")),
              QStringList({"Mountain elevation", "Mountain range/region", "Mountain continent",
                           "Mountain countries", "Mountain location", "Repeat mistakes",
                           "Practise weakest", "Explore map", "Statistics...", "Exit"}));
    EXPECT_EQ(captions(window->findChild<QMenu*>("mOptions")),
              QStringList({"Number of questions ...", "Mountains list", "Region entry", "-",
                           "Mountain elevation in feet", "Show map", "-", "Language"}));
    EXPECT_EQ(
        captions(window->findChild<QMenu*>("mOptionsList")),
        QStringList({"Mountains of Africa", "Mountains of Asia I", "Mountains of Asia II",
                     "Mountains of Australia", "Mountains of Europe", "Mountains of North America",
                     "Mountains of South America", "World mountains (full list)"}));
    EXPECT_EQ(captions(window->findChild<QMenu*>("mOptionsRegion")),
              QStringList({"Manual entry", "Selection list"}));
    EXPECT_EQ(captions(window->findChild<QMenu*>("mHelp")), QStringList({"Help", "About"}));
    EXPECT_EQ(
        captions(window->findChild<QMenu*>("mOptionsLanguage")),
        QStringList({"System default", "Deutsch", "English", "Español", "Français", "Italiano"}));

    // Just one of the eight lists and one of the two ways of region entry is checked, as each
    // group offers a choice of one.
    const struct {
        TMenuItem* item;
        bool checked;
    } marks[] = {{window->mOptionsListAF, false},       {window->moptionsListAS, false},
                 {window->moptionsListAS2, false},      {window->moptionsListAU, false},
                 {window->moptionsListEU, true},        {window->mOptionsListNA, false},
                 {window->mOptionsListSA, false},       {window->mOptionsListAll, false},
                 {window->mOptionsRegionManual, false}, {window->mOptionsRegionSelection, true},
                 {window->mOptionsFeet, false},         {window->mOptionsMap, true},
                 {window->mOptionsLanguageSystem, true}};
    for (const auto& mark : marks) {
        EXPECT_EQ(mark.item->Checked(), mark.checked) << mark.item->objectName().toStdString();
        // The item and the Qt action behind it both tell of a check mark, and the two must agree.
        EXPECT_EQ(mark.item->Action()->isChecked(), mark.checked);
    }
    // Menus with a submenu are included: a disabled one would shut off everything below it.
    for (const char* name : {"mQuiz", "mOptions", "mOptionsList", "mOptionsRegion", "mHelp",
                             "mQuizElevation", "mOptionsQuestions", "mHelpAbout"}) {
        EXPECT_TRUE(MenuAction(name)->isEnabled()) << name;
    }
}

TEST_F(MainWindowTest, FieldsAndListsCarryTheirNamesForScreenReaders) {
    CreateWindows();
    // Fields and lists show no caption of their own, so a screen reader would have nothing to say
    // without these names.
    const struct {
        const char* control;
        const char* accessibleName;
    } names[] = {{"edName", "Mountain"},
                 {"cobElevation", "Elevation"},
                 {"edRegion", "Mountain range/region"},
                 {"cobRegion", "Mountain range/region"},
                 {"cobContinent", "Continent"},
                 {"edEval", "Evaluation"},
                 {"sgEval", "Evaluation grid"}};
    for (const auto& n : names) {
        EXPECT_EQ(Control(n.control)->accessibleName(), n.accessibleName) << n.control;
    }
    EXPECT_EQ(help->Memo1->accessibleName(), "Help text");
    // Buttons and check boxes are named by their caption, which changes as the quiz goes on.
    EXPECT_TRUE(window->btQuestion->accessibleName().isEmpty());
    EXPECT_TRUE(window->cbCountry1->accessibleName().isEmpty());
}

TEST_F(MainWindowTest, FixedControlsHoldTheirLayoutContents) {
    CreateWindows();
    // The order matters as well as the texts, since a selection is known by its index.
    EXPECT_EQ(
        ItemTexts(*window->cobContinent),
        QStringList({"Africa", "Asia", "Australia", "Europe", "North America", "South America"}));
    EXPECT_EQ(window->cobContinent->currentIndex(), 0);
    const char* titles[] = {"Questions", "Correct", "False", "Success"};
    ASSERT_EQ(window->sgEval->rowCount(), 4);
    ASSERT_EQ(window->sgEval->columnCount(), 2);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(window->sgEval->item(row, 0)->text(), titles[row]);
        // The result column stays empty, without zeros, until there is something to count.
        EXPECT_TRUE(window->sgEval->item(row, 1)->text().isEmpty());
    }
    EXPECT_EQ(window->sgEval->columnWidth(0), 95);
    // Only a lower limit: this column also takes the width left over beside the first one.
    EXPECT_GE(window->sgEval->columnWidth(1), 61);
    // The cells fill the grid inside its frame: no empty strip below or beside them.
    window->show();
    // Showing only starts the layout; its events must be handled before the final sizes can be
    // read.
    QCoreApplication::processEvents();
    // The viewport is the grid's area without its frame, so the cells have to add up to it
    // exactly: two columns across and four rows down.
    const QSize inside = window->sgEval->viewport()->size();
    EXPECT_EQ(window->sgEval->columnWidth(0) + window->sgEval->columnWidth(1), inside.width());
    int rows = 0;
    for (int row = 0; row < 4; ++row) {
        rows += window->sgEval->rowHeight(row);
    }
    EXPECT_EQ(rows, inside.height());
    EXPECT_TRUE(window->edName->isReadOnly());
    EXPECT_TRUE(window->edEval->isReadOnly());
    EXPECT_FALSE(window->edRegion->isReadOnly());
    // Only the tab bit is tested, so such a field may still take the focus by a click, for
    // instance to copy its text.
    EXPECT_EQ(window->edName->focusPolicy() & Qt::TabFocus, 0) << "no tab stop";
    EXPECT_EQ(window->edEval->focusPolicy() & Qt::TabFocus, 0) << "no tab stop";
}

TEST_F(MainWindowTest, MissingDataFileIsReportedAndTheWindowStaysUsable) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "data");
    // Declared after the folder, so it is destroyed first and the current folder is left before
    // the temporary one goes.
    CurrentFolder inside(folder.Path());
    CreateWindows();
    // Each reader reports its first missing file, named by its full path.
    ASSERT_EQ(dialogs->errors.size(), 4u);
    // Built from the current folder, which is now the temporary one, in the form in which the
    // system gives its path.
    const std::string data = std::filesystem::current_path().string() + "/data/";
    // The order is that of reading at start-up. A reader gives up at its first missing file, so of
    // all the country files only the one for "af" is named.
    EXPECT_EQ(dialogs->errors[0], "File not found\n\nFile: " + data + "mountains.txt");
    EXPECT_EQ(dialogs->errors[1], "File not found\n\nFile: " + data + "countries_af.txt");
    EXPECT_EQ(dialogs->errors[2], "File not found\n\nFile: " + data + "worldmap.txt");
    EXPECT_EQ(dialogs->errors[3], "File not found\n\nFile: " + data + "locations.txt");
    // The start-up went on with its defaults: an elevation quiz over no mountains.
    EXPECT_EQ(window->height(), 725);
    EXPECT_EQ(Probe::List(*window), "EU");
    // The ten classes do not depend on the mountains, so the answer list is complete even without
    // data.
    EXPECT_EQ(window->cobElevation->count(), 10);
    EXPECT_EQ(window->btQuestion->text(), "Start");
    // The window still answers its menu: choosing a list sets up a quiz over no mountains.
    window->mOptionsListAF->Action()->trigger();
    EXPECT_EQ(Probe::List(*window), "AF");
    EXPECT_TRUE(Probe::QuizMountains(*window).empty());
    // Changing the list brings no further message: the count is still that of the start-up.
    EXPECT_EQ(dialogs->errors.size(), 4u);
}

TEST_F(MainWindowTest, BadNumberInADataFileIsReportedWithItsText) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "data");
    // Empty files are enough for the countries, regions, mountains and locations: they read
    // without error and leave the one bad number as the only problem.
    for (const char* code : {"af", "a1", "a2", "au", "eu", "na", "sa"}) {
        folder.Write(std::string("data/countries_") + code + ".txt", "");
        folder.Write(std::string("data/regions_") + code + ".txt", "");
    }
    folder.Write("data/mountains.txt", "");
    // The last number is written with two letters O in place of zeros, which look alike on the
    // screen; the message must quote the text for the user to find it.
    folder.Write("data/limits.txt", "0, 3000, 35OO\n");
    folder.Write("data/locations.txt", "");
    // The map is the shipped one, so that its reader adds no error of its own.
    std::filesystem::copy_file(ALTIQUEST_SHIPPED_DATA "/worldmap.txt",
                               folder.Path() / "data/worldmap.txt");
    CurrentFolder inside(folder.Path());
    CreateWindows();
    ASSERT_EQ(dialogs->errors.size(), 1u);
    // rfind() with position 0 looks only at the start of the text, so what follows the message,
    // such as the file, is left open.
    EXPECT_EQ(dialogs->errors[0].rfind("\"35OO\" is an invalid integer", 0), 0u)
        << dialogs->errors[0];
}

TEST_F(MainWindowTest, ClosingHelpHidesItAndClosingTheMainWindowEndsTheProgram) {
    CreateWindows();
    window->show();
    help->show();
    // Closing help must leave the main window running, and help must be able to open again
    // afterwards, as the next steps need.
    help->btClose->click();
    EXPECT_FALSE(help->isVisible());
    help->show();
    // With help still open, closing the main window must end the event loop.
    QTimer::singleShot(0, window.get(), [this] { window->mQuizExit->Action()->trigger(); });
    // The code 2 differs from the 0 of a normal end, so a window that keeps the loop alive fails
    // the test after 5 seconds instead of blocking it.
    QTimer::singleShot(5000, [] { QApplication::exit(2); });  // a safety net, never reached
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
