// The program start outside the window: where the data is looked for, when a window can open,
// the terminal data check, and the program's icon.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/checkdatacommand.h"
#include "app/defaultdatafolder.h"
#include "app/graphicalsession.h"
#include "app/programicon.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A prefix as "cmake --install" lays it out, and a working folder beside it.
struct TInstallTree {
    TempFolder root;
    fs::path bin = root.Path() / "prefix" / "bin";
    fs::path data = root.Path() / "prefix" / "share" / "altiquest" / "data";
    fs::path work = root.Path() / "work";
};

struct TFolderCase {
    const char* Name;
    bool LocalData;
    bool LocalMountains;  // data/ holds mountains.txt
    bool InstalledData;
    bool ExpectInstalled;
};

void PrintTo(const TFolderCase& folder, std::ostream* out) {
    *out << folder.Name;
}

class DataFolderLookup : public ::testing::TestWithParam<TFolderCase> {};

TEST_P(DataFolderLookup, PrefersLocalDataThenTheInstalledFolder) {
    const TFolderCase& param = GetParam();
    TInstallTree tree;
    fs::create_directories(tree.bin);
    fs::create_directories(tree.work);
    if (param.LocalData) {
        fs::create_directories(tree.work / "data");
    }
    if (param.LocalMountains) {
        tree.root.Write("work/data/mountains.txt", "");
    }
    if (param.InstalledData) {
        fs::create_directories(tree.data);
    }
    CurrentFolder inWork(tree.work);
    const std::string folder = DefaultDataFolder(tree.bin.string());
    if (param.ExpectInstalled) {
        EXPECT_TRUE(fs::equivalent(folder, tree.data)) << folder;
    } else {
        EXPECT_EQ(folder, "./data");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DataFolderLookup,
    ::testing::Values(TFolderCase{"LocalDataWins", true, true, true, false},
                      TFolderCase{"InstalledDataWithoutLocal", false, false, true, true},
                      TFolderCase{"LocalFolderWithoutMountainsIsPassedOver", true, false, true,
                                  true},
                      TFolderCase{"NeitherGivesTheUsualPlace", false, false, false, false},
                      TFolderCase{"LocalDataOnly", true, true, false, false}),
    [](const ::testing::TestParamInfo<TFolderCase>& info) { return info.param.Name; });

// Sets or clears environment variables while it lives.
class TEnvironment {
public:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~TEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            it->second ? setenv(it->first.c_str(), it->second->c_str(), 1)
                       : unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct TSessionCase {
    const char* Name;
    const char* Display;
    const char* Wayland;
    const char* Platform;
    std::vector<std::string> Arguments;
    bool Expected;
};

void PrintTo(const TSessionCase& session, std::ostream* out) {
    *out << session.Name;
}

class GraphicalSession : public ::testing::TestWithParam<TSessionCase> {};

TEST_P(GraphicalSession, IsFoundFromTheEnvironmentOrThePlatformArgument) {
    const TSessionCase& param = GetParam();
    TEnvironment environment;
    environment.Set("DISPLAY", param.Display);
    environment.Set("WAYLAND_DISPLAY", param.Wayland);
    environment.Set("QT_QPA_PLATFORM", param.Platform);
    std::vector<std::string> arguments = param.Arguments;
    arguments.insert(arguments.begin(), "altiquest");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    EXPECT_EQ(HasGraphicalSession(static_cast<int>(argv.size()), argv.data()), param.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, GraphicalSession,
    ::testing::Values(
        TSessionCase{"Nothing", nullptr, nullptr, nullptr, {}, false},
        TSessionCase{"EmptyValues", "", "", "", {}, false},
        TSessionCase{"X11", ":0", nullptr, nullptr, {}, true},
        TSessionCase{"Wayland", nullptr, "wayland-0", nullptr, {}, true},
        TSessionCase{"QtPlatform", nullptr, nullptr, "offscreen", {}, true},
        TSessionCase{
            "PlatformArgument", nullptr, nullptr, nullptr, {"-platform", "offscreen"}, true},
        TSessionCase{"OtherArgument", nullptr, nullptr, nullptr, {"-style"}, false}),
    [](const ::testing::TestParamInfo<TSessionCase>& info) { return info.param.Name; });

std::string ReadBack(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text += static_cast<char>(c);
    }
    std::fclose(file);
    return text;
}

TEST(DataCheckCommand, PrintsEachProblemWithFileAndLineAndFails) {
    TempFolder folder;
    for (const auto& entry : fs::directory_iterator(ALTIQUEST_DATA_DIR)) {
        fs::copy_file(entry.path(), folder.Path() / entry.path().filename());
    }
    fs::remove(folder.Path() / "countries_eu.txt");
    folder.Write("limits.txt", "0, 1, 2\n");

    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    EXPECT_EQ(RunDataCheck(folder.Str(), out, err), 1);
    // A file's problems without a line come before those on its lines.
    EXPECT_EQ(ReadBack(out),
              folder.File("countries_eu.txt") + ": File not found\n" + folder.File("limits.txt") +
                  ": no line of limits for list A1\n" + folder.File("limits.txt") +
                  ": no line of limits for list A2\n" + folder.File("limits.txt") +
                  ": no line of limits for list AU\n" + folder.File("limits.txt") +
                  ": no line of limits for list EU\n" + folder.File("limits.txt") +
                  ": no line of limits for list NA\n" + folder.File("limits.txt") +
                  ": no line of limits for list SA\n" + folder.File("limits.txt") +
                  ": no line of limits for the world list\n" + folder.File("limits.txt") +
                  ":1: 3 limits of list AF, ten needed\n");
    EXPECT_EQ(ReadBack(err), folder.File("countries_eu.txt") + ": 1 problem\n" +
                                 folder.File("limits.txt") + ": 8 problems\n" + folder.Str() +
                                 ": 9 problems in all\n");
}

TEST(DataCheckCommand, SaysSoAndSucceedsOnTheShippedData) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    EXPECT_EQ(RunDataCheck(ALTIQUEST_DATA_DIR, out, err), 0);
    EXPECT_EQ(ReadBack(out), "");
    EXPECT_EQ(ReadBack(err), std::string(ALTIQUEST_DATA_DIR) + ": no problems\n");
}

TEST(DataCheckCommand, SaysWhenThePathIsNoFolder) {
    TempFolder folder;
    folder.Write("limits.txt", "0\n");
    const struct {
        std::string path;
        std::string problem;
    } cases[] = {{folder.Str(), ""},
                 {folder.File("limits.txt"), "not a folder"},
                 {folder.File("nowhere"), "no such folder"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FolderProblem(c.path), c.problem) << c.path;
    }
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    EXPECT_EQ(RunDataCheck(folder.File("limits.txt"), out, err), 1);
    EXPECT_EQ(ReadBack(out), folder.File("limits.txt") + ": not a folder\n");
    EXPECT_EQ(ReadBack(err), folder.File("limits.txt") + ": 1 problem in all\n");
}

// The terminal commands speak the language chosen in Options > Language, else the system's,
// Qt's own words of --help included; the data check reports in English whatever the language.
TEST(TerminalLanguage, HelpSpeaksTheKeptOrTheSystemsLanguageAndTheCheckEnglish) {
    const struct {
        const char* kept;      // the settings file's language line; nullptr: no file
        const char* language;  // LANGUAGE
        std::vector<const char*> arguments;
        const char* expected;  // in what the program prints
    } cases[] = {
        {nullptr, nullptr, {"--help"}, "Options:"},
        {nullptr, "de", {"--help"}, "Optionen:"},
        {"language=fr", nullptr, {"--help"}, "Options :"},
        {"language=fr", "de", {"--help"}, "Options :"},
        {"language=", "de", {"--help"}, "Optionen:"},
        {"language=pt", "de", {"--help"}, "Optionen:"},
        {"language=de", nullptr, {"--check-data", "nowhere"}, "nowhere: no such folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kept ? c.kept : "no settings") +
                     ", LANGUAGE=" + (c.language ? c.language : ""));
        TempFolder home;
        if (c.kept) {
            fs::create_directories(home.Path() / "config/Altiquest");
            home.Write("config/Altiquest/altiquest.conf",
                       std::string("[options]\n") + c.kept + "\n");
        }
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("HOME", QString::fromStdString(home.Str()));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.File("config")));
        if (c.language) {
            environment.insert("LANGUAGE", c.language);
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        QStringList arguments;
        for (const char* argument : c.arguments) {
            arguments << argument;
        }
        program.start(QStringLiteral(ALTIQUEST_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForFinished(30000));
        const QString printed =
            QString::fromUtf8(program.readAllStandardOutput() + program.readAllStandardError());
        EXPECT_TRUE(printed.contains(QString::fromUtf8(c.expected))) << printed.toStdString();
    }
}

// The icon must really draw: without Qt's SVG plugin the icon exists but paints nothing.
TEST(ProgramIcon, PaintsTheMountain) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(64, 64).toImage();
    ASSERT_FALSE(image.isNull()) << "no SVG icon engine: install libqt6svg6";
    ASSERT_EQ(image.width(), 64);
    const QColor middle = image.pixelColor(32, 48);
    EXPECT_EQ(middle.alpha(), 255);
    EXPECT_LT(middle.blue(), 140) << "the mountain, not the sky, stands in the lower middle";
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "rounded corners are transparent";
}

}  // namespace
