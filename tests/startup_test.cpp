// The start-up over broken data folders: each error is reported, and after "Go on" the window
// shows the first quiz with its defaults over what could be read; alike when the program's start
// has read the files ahead, in a thread of their own, and when the window reads them itself.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combo_items.h"
#include "mountaindata/datafolder.h"
#include "quiz/elevations.h"
#include "ui/main/windowdata.h"
#include "ui/toolkit/guard.h"
#include "window_fixture.h"

namespace {

class StartupTest : public MainWindowTest {
protected:
    // Writes the small world, lets the case break it, and starts the windows over it, with the
    // files read ahead as the program's start reads them, or by the window.
    void StartOver(const std::function<void(TempFolder&)>& breakIt, bool readAhead = false) {
        folder = std::make_unique<TempFolder>();
        fixture::WriteDataFolder(*folder, SmallWorld());
        breakIt(*folder);
        inside = std::make_unique<CurrentFolder>(folder->Path());
        std::optional<TWindowDataAhead> ahead;
        if (readAhead) {
            ahead.emplace(DataFolder());
        }
        CreateWindows();
    }
    std::string DataPath(const std::string& file) const {
        return std::filesystem::current_path().string() + "/data/" + file;
    }

    // The window agrees with its menus and defaults: an elevation quiz over Europe in metres.
    void ExpectTheFirstQuiz() const {
        EXPECT_EQ(Probe::QuizType(*window), 0);
        EXPECT_EQ(Probe::List(*window), "EU");
        EXPECT_TRUE(window->moptionsListEU->Checked());
        EXPECT_EQ(Probe::QuestionsSet(*window), 20);
        EXPECT_EQ(Probe::Questions(*window), 20);
        EXPECT_EQ(Probe::Unit(*window), "m");
        EXPECT_FALSE(window->mOptionsFeet->Checked());
        EXPECT_EQ(window->laUElevation->text(), "m");
        EXPECT_EQ(window->stTitle->text(),
                  "Geography quiz: European Mountains - Mountain elevation.");
        EXPECT_EQ(window->btQuestion->text(), "Start");
        EXPECT_TRUE(window->mOptions->Enabled());
        QComboBox probe;
        FillElevations("EU", "m", Probe::Continents(*window), Probe::WorldLimits(*window), probe);
        EXPECT_EQ(ItemTexts(*window->cobElevation), ItemTexts(probe)) << "intervals in metres";
        for (const char* shown : {"laElevation", "cobElevation", "laUElevation"}) {
            EXPECT_FALSE(Control(shown)->isHidden()) << shown;
        }
        for (const char* hidden : {"laRegion", "edRegion", "cobRegion", "laContinent",
                                   "cobContinent", "laCountries", "cbCountry1", "cbCountry5"}) {
            EXPECT_TRUE(Control(hidden)->isHidden()) << hidden;
        }
    }
    void ExpectBothReported();
};

struct BrokenFolder {
    const char* what;
    std::function<void(TempFolder&)> breakIt;
    std::string file;     // named in the report
    std::string message;  // the report begins with it; empty: the readers may accept the file
};

const std::string MountainLine12 =
    fixture::MountainLine({"Broken Peak", 3100, "Alps", "EU", "France", ""});

TEST_F(StartupTest, AfterADataErrorTheStartUpGoesOnWithItsDefaults) {
    const BrokenFolder cases[] = {
        {"no limits.txt",
         [](TempFolder& f) { std::filesystem::remove(f.Path() / "data/limits.txt"); }, "limits.txt",
         "File not found"},
        {"a missing regions_sa.txt",
         [](TempFolder& f) { std::filesystem::remove(f.Path() / "data/regions_sa.txt"); },
         "regions_sa.txt", "File not found"},
        {"a bad number in limits.txt",
         [](TempFolder& f) { f.Write("data/limits.txt", "0, 3000, 35OO\n"); }, "limits.txt",
         "\"35OO\" is an invalid integer"},
        {"a bad elevation in mountains.txt",
         [](TempFolder& f) {
             std::string line = MountainLine12;
             line.replace(30, 4, "31x0");
             f.Write("data/mountains.txt",
                     "# one good, one bad\n" + MountainLine12 + "\n" + line + "\n");
         },
         "mountains.txt", "\"31x0\" is an invalid integer"},
        {"a byte-order mark before limits.txt",
         [](TempFolder& f) {
             f.Write("data/limits.txt", "\xEF\xBB\xBF" + fixture::Lines(SmallWorld().limits));
         },
         "limits.txt", ""},
        {"invalid UTF-8 in mountains.txt",
         [](TempFolder& f) {
             std::string line = MountainLine12;
             line[3] = '\xFF';
             f.Write("data/mountains.txt", line + "\n");
         },
         "mountains.txt", ""},
    };
    for (const bool readAhead : {false, true}) {
        for (const BrokenFolder& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (readAhead ? ", read ahead" : ""));
            dialogs->errors.clear();
            StartOver(c.breakIt, readAhead);
            ASSERT_LE(dialogs->errors.size(), 1u) << dialogs->errors.front();
            if (!c.message.empty()) {
                ASSERT_EQ(dialogs->errors.size(), 1u);
            }
            if (!dialogs->errors.empty()) {
                const std::string& report = dialogs->errors[0];
                if (!c.message.empty()) {
                    EXPECT_EQ(report.rfind(c.message, 0), 0u) << report;
                }
                // Once the readers tell where, the file is named by its full path.
                const size_t file = report.find("\n\nFile: ");
                if (file != std::string::npos) {
                    EXPECT_EQ(report.substr(file + 8, DataPath(c.file).size()), DataPath(c.file));
                }
            }
            ExpectTheFirstQuiz();
            TearDown();
        }
    }
}

TEST_F(StartupTest, BothReadersReportTheirErrorsAndWhatWasReadStays) {
    for (const bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead ? "read ahead" : "read by the window");
        dialogs->errors.clear();
        StartOver(
            [](TempFolder& f) {
                std::filesystem::remove(f.Path() / "data/mountains.txt");
                f.Write("data/limits.txt",
                        "0, 2950, 3100, 3300, 3450, 3700, 3900, 4200, 4500, 5000\n"
                        "0, 6000, x\n");
            },
            readAhead);
        ExpectBothReported();
        TearDown();
        ForgetSettings();  // the quiz chosen at the end
    }
}

void StartupTest::ExpectBothReported() {
    ASSERT_EQ(dialogs->errors.size(), 2u);
    EXPECT_EQ(dialogs->errors[0], "File not found\n\nFile: " + DataPath("mountains.txt"));
    EXPECT_EQ(dialogs->errors[1].rfind("\"x\" is an invalid integer", 0), 0u);
    EXPECT_EQ(Probe::Continents(*window)[0].Limits[1], 2950) << "the lines before stay";
    EXPECT_FALSE(Probe::Continents(*window)[4].Countries.empty());
    ExpectTheFirstQuiz();
    EXPECT_TRUE(Probe::QuizMountains(*window).empty());
    // Start asks nothing, but the window still works: the menus set up other quizzes.
    Choose(window->mQuizCountries);
    EXPECT_EQ(window->stTitle->text(), "Geography quiz: European Mountains - Mountain countries.");
    EXPECT_FALSE(window->cbCountry1->isHidden());
}

// Files read ahead from another folder than the one the window reads are not taken.
TEST_F(StartupTest, FilesReadAheadFromAnotherFolderAreLeft) {
    TempFolder broken;
    fixture::WriteDataFolder(broken, SmallWorld());
    std::filesystem::remove(broken.Path() / "data/limits.txt");
    const TWindowDataAhead ahead(broken.File("data"));
    CreateWindowsOver(SmallWorld());
    EXPECT_TRUE(dialogs->errors.empty());
    ExpectTheFirstQuiz();
}

// The first quiz needs no list file; a later one over the list that could not be read is
// refused rather than set up with an empty drop-down.
TEST_F(StartupTest, AfterAMissingRangeFileItsRangeQuizIsRefused) {
    StartOver([](TempFolder& f) { std::filesystem::remove(f.Path() / "data/regions_sa.txt"); });
    ASSERT_EQ(dialogs->errors.size(), 1u);
    ExpectTheFirstQuiz();
    Choose(window->mOptionsListSA);
    Choose(window->mQuizRegion);
    EXPECT_EQ(LastMessage(), "The range list of South America could not be read.");
    EXPECT_EQ(Probe::QuizType(*window), 0);
    EXPECT_EQ(window->stTitle->text(),
              "Geography quiz: South American Mountains - Mountain elevation.");
}

// Ending the program is for good, so it happens in a child process of its own.
TEST_F(StartupTest, EndProgramInTheErrorBoxStopsTheStartUp) {
    for (const bool readAhead : {false, true}) {
        SCOPED_TRACE(readAhead ? "read ahead" : "read by the window");
        EXPECT_EXIT(
            {
                dialogs->goOnAfterError = false;
                StartOver(
                    [](TempFolder& f) { std::filesystem::remove(f.Path() / "data/limits.txt"); },
                    readAhead);
                const bool stopped = ProgramEnded() && dialogs->errors.size() == 1 &&
                                     window->cobElevation->count() == 0;
                std::_Exit(stopped ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
