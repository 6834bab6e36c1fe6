// The options and the window's place kept between runs: each comes back after a restart, is
// on disk as soon as it is chosen, and a damaged file falls back to the defaults value by value.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "quiz/mountainlists.h"
#include "ui/main/settings.h"
#include "ui/toolkit/screenplace.h"
#include "window_fixture.h"

// Where QPoint's own namespace lets the failing checks find it.
void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace {

// What the user sees of the options after a start.
struct TOptionsShown {
    // The quiz type as a number; 0 is the elevation quiz, as the fallback test below relies on.
    int kind;
    std::string list;
    // The number set in the options. The number the quiz in hand uses is read apart from it,
    // through Probe::Questions, because the two could differ after a restart.
    int32_t questionsSet;
    std::string unit;
    bool manualEntry;
    bool listMenuEnabled;
    std::string title;
    // Object names rather than captions, so that a translated or reworded menu does not change the
    // comparison.
    std::vector<std::string> checkedItems;

    // The one place that lists what is compared: a field added to the struct but not here would be
    // printed or filled, yet never make a check fail. The tuple holds references, so it must be
    // used while the object lives.
    auto Tied() const {
        return std::tie(kind, list, questionsSet, unit, manualEntry, listMenuEnabled, title,
                        checkedItems);
    }
    bool operator==(const TOptionsShown& other) const { return Tied() == other.Tied(); }
};

// GoogleTest finds this through the namespace of its argument, so it must stay in the same
// namespace as the struct; otherwise a failed comparison prints raw bytes.
void PrintTo(const TOptionsShown& shown, std::ostream* out) {
    *out << "kind " << shown.kind << ", list " << shown.list << ", " << shown.questionsSet
         << " questions, " << shown.unit << (shown.manualEntry ? ", manual" : ", selection")
         << (shown.listMenuEnabled ? "" : ", list locked") << ", \"" << shown.title
         << "\", checked:";
    for (const std::string& item : shown.checkedItems) {
        *out << ' ' << item;
    }
}

// A missing file, or a folder at that path, gives an empty string and no error. A check that a
// line is present then fails as it should, but a check that a line is absent passes as well.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tests share the windows, the dialog record and the data folder of the base class. Start
// writes the small world and opens the windows over it; Restart opens them again over whatever
// data and settings are there, which is how a test sees what was kept.
class SettingsTest : public MainWindowTest {
protected:
    // The variable must be set before this is called, since a std::string cannot be made from a
    // null pointer.
    static std::string ConfigPath() {
        return std::string(std::getenv("XDG_CONFIG_HOME")) + "/Altiquest/altiquest.conf";
    }
    static void WriteConfig(const std::string& text) {
        // A test may write the file before any choice has made the program create the folder.
        std::filesystem::create_directories(std::filesystem::path(ConfigPath()).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a following Restart reads it.
        std::ofstream(ConfigPath(), std::ios::binary | std::ios::trunc) << text;
    }
    void Start() { CreateWindowsOver(SmallWorld()); }
    // The old windows are destroyed before the new ones are made, so that anything they write on
    // their way out is on disk when the new ones read it.
    void Restart() {
        help.reset();
        window.reset();
        CreateWindows();
    }
    TOptionsShown Shown() const {
        TOptionsShown shown{Probe::QuizType(*window),
                            Probe::List(*window),
                            Probe::QuestionsSet(*window),
                            Probe::Unit(*window),
                            window->mOptionsRegionManual->Checked(),
                            window->mOptionsList->Enabled(),
                            window->stTitle->text().toStdString(),
                            {}};
        // The search goes through the whole object tree, so the items of the submenus, the
        // languages included, are compared too.
        for (const TMenuItem* item : window->findChildren<TMenuItem*>()) {
            if (item->Checked()) {
                shown.checkedItems.push_back(item->objectName().toStdString());
            }
        }
        // The order of findChildren follows the object tree; sorting keeps it out of the
        // comparison.
        std::sort(shown.checkedItems.begin(), shown.checkedItems.end());
        return shown;
    }
    // What a first start shows, with nothing kept.
    TOptionsShown DefaultsShown() {
        // The whole folder goes, not just the file, so the start finds things as on a new machine.
        // It is no error if there is no folder yet.
        std::filesystem::remove_all(std::filesystem::path(ConfigPath()).parent_path());
        Restart();
        return Shown();
    }
};

TEST_F(SettingsTest, FileIsInTheProgramsOwnConfigFolder) {
    EXPECT_EQ(TSettings::DefaultPath().toStdString(), ConfigPath());
    Start();
    EXPECT_FALSE(std::filesystem::exists(ConfigPath())) << "a start alone writes nothing";
    Choose(window->mOptionsFeet);
    EXPECT_TRUE(std::filesystem::exists(ConfigPath()));
}

// Each case starts from the defaults, makes its choices, reads the file while the window is still
// open, and then restarts to compare what is shown with what was shown before.
TEST_F(SettingsTest, ChosenOptionsAreOnDiskAtOnceAndComeBackAfterARestart) {
    const struct {
        const char* what;
        std::function<void()> choose;
        std::vector<std::string> lines;  // in the file before the window closes
    } cases[] = {
        {"a list", [this] { Choose(window->mOptionsListAF); }, {"list=AF"}},
        {"range quiz over Asia II, typed",
         [this] {
             // The order matters: the list is chosen before the kind, and the way of answering
             // last, so the file must hold the outcome of three choices in a row. The item named
             // AS2 is kept under the code A2.
             Choose(window->moptionsListAS2);
             Choose(window->mQuizRegion);
             Choose(window->mOptionsRegionManual);
         },
         {"list=A2", "kind=region", "region_entry=manual"}},
        {"countries quiz", [this] { Choose(window->mQuizCountries); }, {"kind=countries"}},
        {"continent quiz, which locks the world list",
         [this] {
             // North America is chosen first to show that the continent quiz replaces it: the file
             // must say "--", not NA.
             Choose(window->mOptionsListNA);
             Choose(window->mQuizContinent);
         },
         {"list=--", "kind=continent"}},
        {"the world list left by the continent quiz",
         [this] {
             // Going back to the elevation quiz does not bring the former list back; the world
             // list stays chosen and is kept.
             Choose(window->mQuizContinent);
             Choose(window->mQuizElevation);
         },
         {"list=--", "kind=elevation"}},
        {"number of questions", [this] { SetQuestions("33"); }, {"questions=33"}},
        {"map hidden", [this] { Choose(window->mOptionsMap); }, {"shown=false"}},
        {"location quiz over Africa, which shows the map again",
         [this] {
             // The first choice hides the map, so shown=true at the end can come only from the
             // location quiz turning it on again.
             Choose(window->mOptionsMap);
             Choose(window->mOptionsListAF);
             Choose(window->mQuizLocation);
         },
         {"list=AF", "kind=location", "shown=true"}},
        {"feet", [this] { Choose(window->mOptionsFeet); }, {"unit=ft"}},
        {"changes undone again",
         [this] {
             // Feet is a toggle: twice gives metres again. The file must then say unit=m outright,
             // and likewise list=EU, although both are the defaults.
             Choose(window->mOptionsFeet);
             Choose(window->mOptionsFeet);
             Choose(window->mOptionsListSA);
             Choose(window->moptionsListEU);
         },
         {"unit=m", "list=EU"}},
    };
    Start();
    const TOptionsShown defaults = DefaultsShown();
    for (const auto& c : cases) {
        // Without the file the next start has the defaults, so a line found later was written by
        // this case and not left by the one before.
        std::filesystem::remove(ConfigPath());
        Restart();
        c.choose();
        const TOptionsShown chosen = Shown();
        // Read before the restart; afterwards the file could also have been written by the closing
        // window.
        const std::string onDisk = FileText(ConfigPath());
        for (const std::string& line : c.lines) {
            // The line end belongs to the search: without it "questions=33" would also be found in
            // "questions=330".
            EXPECT_NE(onDisk.find(line + "\n"), std::string::npos) << c.what << ": " << line;
        }
        Restart();
        EXPECT_EQ(Shown(), chosen) << c.what;
        // The restored number must reach the quiz itself, not just the options: after "33" was
        // set, the new window's quiz has 33 questions too.
        EXPECT_EQ(Probe::Questions(*window), chosen.questionsSet) << c.what;
        EXPECT_TRUE(dialogs->messages.empty()) << c.what;
    }
    // With the folder removed once more the first picture returns, so none of the cases left a
    // choice kept anywhere else.
    EXPECT_EQ(DefaultsShown(), defaults);
}

// Each case: a damaged file, and the part of it that is sound, which alone must be kept.
TEST_F(SettingsTest, DamagedValuesFallBackOneByOneAndTheFileServesAgain) {
    // The first byte is a NUL, so the string below is built with a length, sizeof less the closing
    // NUL. Built from the pointer alone it would be empty, and the case would repeat "an empty
    // file".
    const char junk[] = "\0\xff\x01[[[=\n\x80\x81]\n=\n";
    const struct {
        const char* what;
        std::string damaged;
        // What is left once the bad values are taken out. For questions=3, an oversized left and
        // unit=ft, that is the unit alone; empty means that all defaults apply.
        std::string sound;
    } cases[] = {
        {"binary junk", std::string(junk, sizeof junk - 1), ""},
        {"unknown values",
         "[quiz]\nlist=XX\nkind=volcano\nquestions=many\n[options]\nunit=furlong\n"
         "region_entry=sometimes\n[map]\nshown=maybe\n[window]\nleft=here\ntop=there\n",
         ""},
        {"numbers out of range",
         "[quiz]\nquestions=3\n[window]\nleft=99999999999\ntop=5\n[options]\nunit=ft\n",
         "[options]\nunit=ft\n"},
        {"a number too large for the program", "[quiz]\nquestions=99999999999\n", ""},
        {"lists where one value belongs",
         "[quiz]\nlist=EU, AF\nkind=region, continent\nquestions=30\n", "[quiz]\nquestions=30\n"},
        {"empty values", "[quiz]\nlist=\nkind=\nquestions=\n[options]\nunit=\n", ""},
        {"an empty file", "", ""},
        {"keys in other case", "[Quiz]\nList=AF\nKind=region\n", ""},
        {"sound list beside a broken kind", "[quiz]\nlist=AF\nkind=7\n", "[quiz]\nlist=AF\n"},
        {"a list the program does not have", "[quiz]\nlist=ZZ\nkind=countries\n",
         "[quiz]\nkind=countries\n"},
        {"languages the program does not ship", "[options]\nlanguage=pt\n", ""},
        {"a language in capitals", "[options]\nlanguage=DE\n[quiz]\nlist=AF\n",
         "[quiz]\nlist=AF\n"},
        {"two languages at once", "[options]\nlanguage=de, fr\n", ""},
    };
    Start();
    for (const auto& c : cases) {
        WriteConfig(c.sound);
        Restart();
        // The expected picture comes from a start over the sound part, so the cases need not spell
        // out the defaults, and a change of a default does not break them.
        const TOptionsShown expected = Shown();
        WriteConfig(c.damaged);
        Restart();
        EXPECT_EQ(Shown(), expected) << c.what;
        // No sound part holds a place, so the window must stand where it stands without one. In
        // the case with top=5 beside an unusable left, the good half is dropped as well: a place
        // counts only as a pair.
        EXPECT_EQ(window->pos(), QPoint(203, 211)) << c.what;
        EXPECT_TRUE(dialogs->errors.empty()) << c.what;
        // A choice made over the damaged file must leave a file that the next start can read.
        Choose(window->mOptionsListNA);
        Restart();
        EXPECT_EQ(Probe::List(*window), "NA") << c.what << ": the file is written anew";
    }
}

// A kept kind that the data cannot serve gives way, at each start, to the elevation quiz over
// the kept list, as a first start would set it up; the user is told why once, and the kept
// choice stays for the data that can serve it again.
TEST_F(SettingsTest, KeptKindTheDataCannotServeFallsBackToElevationOverTheKeptList) {
    // A case changes the data in memory before it is written, or removes a written file
    // afterwards, and names the title and warning that the start must then show.
    const struct {
        const char* what;
        std::string kept;
        std::function<void(TDataSet&)> change;
        bool withoutLocations;
        std::string title;
        std::string message;  // the one message of the start; empty: none
    } cases[] = {
        {"location quiz, a data folder without locations.txt", "[quiz]\nlist=AF\nkind=location\n",
         nullptr, true, "Geography quiz: African Mountains - Mountain elevation.",
         "The location quiz cannot be set up."},
        {"range quiz, a list without ranges", "[quiz]\nlist=EU\nkind=region\n",
         [](TDataSet& data) { data.regions.erase("eu"); }, false,
         "Geography quiz: European Mountains - Mountain elevation.",
         "The range list of Europe could not be read."},
        {"countries quiz, a list without countries", "[quiz]\nlist=A2\nkind=countries\n",
         [](TDataSet& data) { data.countries.erase("a2"); }, false,
         "Geography quiz: Asian Mountains (II) - Mountain elevation.",
         "The country list of Asia II could not be read."},
        {"range quiz with ranges, for contrast", "[quiz]\nlist=EU\nkind=region\n", nullptr, false,
         "Geography quiz: European Mountains - Mountain range/region.", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Called by hand to drop the windows and folder of the previous turn. It also runs before
        // the first windows exist and once more by GoogleTest at the end, so the fixture's
        // TearDown must bear both.
        TearDown();
        // The dialog record lives on through TearDown, so it has to be emptied here.
        dialogs->messages.clear();
        dialogs->errors.clear();
        TDataSet data = SmallWorld();
        // A case without a change holds an empty function, and calling that would throw
        // std::bad_function_call.
        if (c.change) {
            c.change(data);
        }
        folder = std::make_unique<TempFolder>();
        fixture::WriteDataFolder(*folder, data);
        if (c.withoutLocations) {
            std::filesystem::remove(folder->Path() / "data/locations.txt");
        }
        // The data is looked for under the current folder, so this must come before the Restart
        // below.
        inside = std::make_unique<CurrentFolder>(folder->Path());
        // Written once, outside the loop: the second start meets the file as the first one left
        // it. Had the fallback overwritten the kept kind, the second start would give no warning.
        WriteConfig(c.kept);
        for (const char* start : {"first start", "next start"}) {
            SCOPED_TRACE(start);
            dialogs->messages.clear();
            Restart();
            EXPECT_EQ(window->stTitle->text().toStdString(), c.title);
            // Goes through all the lists, so that an item wrongly left checked beside the kept one
            // is noticed too.
            for (const TMountainListInfo& row : MountainLists) {
                const auto* item = window->findChild<TMenuItem*>(row.MenuItem);
                ASSERT_NE(item, nullptr) << row.MenuItem;
                EXPECT_EQ(item->Checked(), row.Code == Probe::List(*window)) << row.MenuItem;
            }
            if (c.message.empty()) {
                EXPECT_TRUE(dialogs->messages.empty());
                // Leaves out just the fallback checks of this start; the quiz is still begun after
                // the loop.
                continue;
            }
            EXPECT_EQ(Probe::QuizType(*window), 0);
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_NE(dialogs->messages[0].text.find(c.message), std::string::npos)
                << dialogs->messages[0].text;
            EXPECT_EQ(dialogs->messages[0].kind, TMsgKind::Warning);
            // The fallback must be a quiz that was really set up, with mountains to ask about, and
            // not merely a changed title.
            EXPECT_FALSE(QuizNames().empty());
            // The kind stands last in each kept text, so this cuts out its whole line: from
            // "list=AF" and "kind=location" it looks for "kind=location" with its line end.
            EXPECT_NE(FileText(ConfigPath()).find(c.kept.substr(c.kept.find("kind="))),
                      std::string::npos)
                << "the kept choice stays";
        }
        Press();
        EXPECT_EQ(window->btQuestion->text(), "Answer") << "a question is asked";
        EXPECT_FALSE(window->edName->text().isEmpty());
    }
}

// Options > Language: one item checked, the one kept; a new choice is kept at once, said to
// take effect at the next start, and checked again after it; the start reads it for the
// translations. A data folder that cannot be read does not keep the choice from being made.
TEST_F(SettingsTest, LanguageChoiceIsKeptForTheNextStartAndSaidSo) {
    // The window is looked up at each call, so the lambda stays usable after a Restart has
    // replaced it. The names come in menu order, and comparing them with a list of one also shows
    // that no second item is checked.
    const auto checkedLanguages = [this] {
        std::vector<std::string> checked;
        for (const QAction* action :
             window->findChild<QMenu*>(QStringLiteral("mOptionsLanguage"))->actions()) {
            if (action->isChecked()) {
                checked.push_back(action->objectName().toStdString());
            }
        }
        return checked;
    };
    const struct {
        const char* choose;
        const char* line;      // in the file afterwards
        const char* language;  // as the start reads it
        bool said;             // a message tells when the choice takes effect
    } cases[] = {
        {"mOptionsLanguageDe", "language=de", "de", true},
        {"mOptionsLanguageDe", "language=de", "de", false},  // chosen already: nothing to say
        {"mOptionsLanguageIt", "language=it", "it", true},
        {"mOptionsLanguageEn", "language=en", "en", true},
        {"mOptionsLanguageSystem", "language=", "", true},
    };
    Start();
    EXPECT_EQ(checkedLanguages(), std::vector<std::string>{"mOptionsLanguageSystem"});
    // The cases build on each other and their order counts: the second one is silent because the
    // first has already chosen German.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choose);
        dialogs->messages.clear();
        Choose(window->findChild<TMenuItem*>(QString::fromLatin1(c.choose)));
        EXPECT_EQ(checkedLanguages(), std::vector<std::string>{c.choose});
        ASSERT_EQ(dialogs->messages.size(), c.said ? 1u : 0u);
        if (c.said) {
            EXPECT_EQ(dialogs->messages[0].text,
                      "The language you chose is spoken from the next start of Altiquest on.");
            EXPECT_EQ(dialogs->messages[0].kind, TMsgKind::Information);
        }
        // For the system's language the line is "language=" with nothing after it; without the
        // line end it would be found in "language=it" as well.
        EXPECT_NE(FileText(ConfigPath()).find(std::string(c.line) + "\n"), std::string::npos);
        // A settings object of its own reads the value, independently of the one the window uses.
        EXPECT_EQ(TSettings().Value(TSetting::Language).toStdString(), c.language);
        EXPECT_EQ(window->btQuestion->text(), "Start") << "this start speaks on as it did";
        Restart();
        EXPECT_EQ(checkedLanguages(), std::vector<std::string>{c.choose});
    }

    TearDown();
    folder = std::make_unique<TempFolder>();  // no data at all: every reader reports
    inside = std::make_unique<CurrentFolder>(folder->Path());
    WriteConfig("[options]\nlanguage=fr\n");
    CreateWindows();
    // Makes sure the data really failed to load; otherwise the checks below would show nothing
    // about a broken start.
    EXPECT_FALSE(dialogs->errors.empty());
    EXPECT_EQ(checkedLanguages(), std::vector<std::string>{"mOptionsLanguageFr"});
    Choose(window->mOptionsLanguageSystem);
    EXPECT_EQ(checkedLanguages(), std::vector<std::string>{"mOptionsLanguageSystem"});
    EXPECT_EQ(TSettings().Value(TSetting::Language).toStdString(), "");
}

TEST_F(SettingsTest, FolderInPlaceOfTheFileNeitherStopsTheStartNorTheQuiz) {
    // Makes a folder with the name of the settings file, which can then be neither read nor
    // written as a file.
    std::filesystem::create_directories(ConfigPath());
    Start();
    const TOptionsShown atStart = Shown();
    Choose(window->mOptionsListAF);
    Choose(window->mOptionsFeet);
    // The choice holds for the running window even though it cannot be kept; after the restart the
    // defaults are back, without an error box.
    EXPECT_EQ(Probe::Unit(*window), "ft");
    Restart();
    EXPECT_EQ(Shown(), atStart);
    EXPECT_TRUE(dialogs->errors.empty());
}

TEST_F(SettingsTest, PlaceIsKeptOnceMovedAndRestoredOnlyWhereItFits) {
    Start();
    // The place the program picks by itself, to which each unusable kept place must lead back.
    const QPoint first = window->pos();
    window->show();
    // Lets the events of the showing run, so that the program's own placing has happened before
    // the window closes.
    QCoreApplication::processEvents();
    window->close();
    EXPECT_EQ(FileText(ConfigPath()).find("left="), std::string::npos)
        << "the program's own placing is not the user's";

    Restart();
    window->show();
    QCoreApplication::processEvents();
    window->move(300, 150);
    // Closed without letting events run after the move, so the closing itself must see to it that
    // the new place is kept.
    window->close();
    Restart();
    EXPECT_EQ(window->pos(), QPoint(300, 150));

    // A window that goes while its place is still settling (destroyed at once after a drag)
    // keeps it too: the watch ends, and writes, before the settings go.
    window->show();
    QCoreApplication::processEvents();
    // Here nothing closes the window; the Restart destroys it straight after the move.
    window->move(320, 170);
    Restart();
    EXPECT_EQ(window->pos(), QPoint(320, 170));

    // Places that would leave the window out of reach in whole or in part. With no size kept the
    // window is 1152 wide, so at left=1000 it would end at 2152.
    const struct {
        const char* what;
        std::string place;
    } beyond[] = {
        {"off every screen", "[window]\nleft=5000\ntop=4000\n"},
        {"partly off the screen", "[window]\nleft=1000\ntop=900\n"},
        {"above the screen", "[window]\nleft=10\ntop=-200\n"},
    };
    for (const auto& c : beyond) {
        WriteConfig(c.place);
        Restart();
        // An unusable place is given up altogether, not moved to the nearest edge.
        EXPECT_EQ(window->pos(), first) << c.what;
    }
}

// The size comes back with the place; a maximised window opens maximised and goes back to the
// place and size it had; a size that is no size gives way to the layout's, and without the map
// the window keeps the strip's height whatever was kept.
TEST_F(SettingsTest, SizeAndMaximisedAreKeptWithThePlace) {
    Start();
    window->show();
    QCoreApplication::processEvents();
    window->resize(1300, 800);
    window->move(100, 50);
    window->close();
    Restart();
    EXPECT_EQ(window->size(), QSize(1300, 800));
    EXPECT_EQ(window->pos(), QPoint(100, 50));

    window->show();
    QCoreApplication::processEvents();
    window->showMaximized();
    QCoreApplication::processEvents();
    window->close();
    EXPECT_NE(FileText(ConfigPath()).find("maximised=true"), std::string::npos);
    // The width from before the maximising, not that of the maximised window; without it there
    // would be nothing to go back to after the restart.
    EXPECT_NE(FileText(ConfigPath()).find("width=1300"), std::string::npos)
        << "the size to go back to";
    Restart();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMaximized());
    // Back to normal in the new window: size and place can come only from the file, since this
    // window has never had them on screen.
    window->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(1300, 800));
    EXPECT_EQ(window->pos(), QPoint(100, 50));
    window->close();
    // Written as false, not left out, so that the earlier true does not survive.
    EXPECT_NE(FileText(ConfigPath()).find("maximised=false"), std::string::npos);

    const struct {
        const char* what;
        std::string kept;
        // An empty size stands for "fills the screen", whose measures are asked for at run time.
        // The other cases show that width and height count as a pair: one bad or missing half
        // brings back 1152 by 725.
        QSize expected;
    } cases[] = {
        {"too small to show a control", "[window]\nwidth=50\nheight=40\n", {1152, 725}},
        {"not a number", "[window]\nwidth=wide\nheight=800\n", {1152, 725}},
        {"one half", "[window]\nwidth=1300\n", {1152, 725}},
        {"far beyond any screen", "[window]\nwidth=1300\nheight=99999999\n", {1152, 725}},
        {"larger than the screen: cut to it", "[window]\nwidth=3000\nheight=2000\n", {}},
        {"without the map", "[map]\nshown=false\n[window]\nwidth=1300\nheight=800\n", {1300, 285}},
    };
    for (const auto& c : cases) {
        WriteConfig(c.kept);
        Restart();
        if (c.expected.isEmpty()) {
            // It is the frame that must match the free area of the screen, so a window cut to size
            // leaves room for its title bar and borders.
            EXPECT_EQ(FrameAt(*window, window->pos()), window->screen()->availableGeometry())
                << c.what;
        } else {
            // Without the map the kept width of 1300 still applies, while the kept height of 800
            // gives way to the strip's 285.
            EXPECT_EQ(window->size(), c.expected) << c.what;
        }
    }
}

}  // namespace
