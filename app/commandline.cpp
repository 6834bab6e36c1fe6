#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/checkdatacommand.h"
#include "app/defaultdatafolder.h"
#include "app/graphicalsession.h"
#include "i18n/translations.h"
#include "mountaindata/datafolder.h"

namespace {

const QString CheckDataOption = QStringLiteral("check-data");
const QString DataOption = QStringLiteral("data");

// The options are declared in one place so that the help text lists them all.
void DeclareOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "main", "A desktop quiz about the highest mountains of the world."));
    // "-platform offscreen" must stay one unknown word for QApplication, not seven letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        CheckDataOption,
        QCoreApplication::translate("main",
                                    "Check the data files of FOLDER (default: the folder the "
                                    "program reads) and print each problem as file:line: "
                                    "message; exit 1 when there is any.")));
    parser.addOption(QCommandLineOption(
        DataOption,
        QCoreApplication::translate("main",
                                    "Play with the data files of FOLDER instead of the installed "
                                    "ones (with --check-data: check them)."),
        //: The value of --data in --help, as the options' descriptions name it.
        QCoreApplication::translate("main", "FOLDER")));
    parser.addPositionalArgument(
        //: The folder argument in --help, as the options' descriptions name it.
        QCoreApplication::translate("main", "FOLDER"),
        QCoreApplication::translate("main", "The data folder to check, with --check-data."),
        //: The folder argument in the usage line of --help, which may be left out.
        QCoreApplication::translate("main", "[FOLDER]"));
}

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

int Fail(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()),
                 qPrintable(message));
    return 1;
}

// The folder of --data, else the one the program finds by itself beside its own folder.
std::string DataFolderOf(const QCommandLineParser& parser, const std::string& programFolder) {
    return parser.isSet(DataOption) ? parser.value(DataOption).toStdString()
                                    : DefaultDataFolder(programFolder);
}

std::string DataFolderOf(const QCommandLineParser& parser) {
    return DataFolderOf(parser, QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace

bool IsTerminalCommand(int argc, char* argv[]) {
    QCommandLineParser parser;
    DeclareOptions(parser);
    parser.parse(Arguments(argc, argv));  // unknown options are QApplication's or wrong
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")) ||
           parser.isSet(CheckDataOption);
}

int RunTerminalCommand(int argc, char* argv[], const QString& language) {
    QCoreApplication application(argc, argv);
    InstallTranslations(application, language);
    QCommandLineParser parser;
    DeclareOptions(parser);
    parser.process(application);  // answers --help and --version, and rejects unknown options
    if (!parser.isSet(CheckDataOption)) {
        std::fputs(
            qPrintable(QCoreApplication::translate("CommandLine", NoGraphicalSessionMessage)),
            stderr);
        return 1;
    }
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1) {
        //: --check-data stays as it is.
        return Fail(QCoreApplication::translate("CommandLine", "--check-data takes one folder"));
    }
    return RunDataCheck(folders.isEmpty() ? DataFolderOf(parser) : folders.first().toStdString());
}

// Before QCoreApplication knows the program's folder, the system tells it.
std::string WindowDataFolder(int argc, char* argv[]) {
    QCommandLineParser parser;
    DeclareOptions(parser);
    parser.parse(Arguments(argc, argv));
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return DataFolderOf(parser, ec ? std::string(".") : program.parent_path().string());
}

bool AcceptWindowArguments(const QCoreApplication& application) {
    QCommandLineParser parser;
    DeclareOptions(parser);
    parser.process(application);
    if (!parser.positionalArguments().isEmpty()) {
        //: --data, --check-data and --help stay as they are; FOLDER is written as --help writes it.
        Fail(QCoreApplication::translate(
            "CommandLine",
            "a folder is read with --data FOLDER or --check-data FOLDER; see --help"));
        return false;
    }
    const std::string folder = DataFolderOf(parser);
    // A folder of one's own that is not there would open the window on an error per file.
    const std::string problem = parser.isSet(DataOption) ? FolderProblem(folder) : "";
    if (!problem.empty()) {
        Fail(QString::fromStdString(folder) + QStringLiteral(": ") +
             QCoreApplication::translate("CommandLine", problem.c_str()));
        return false;
    }
    SetDataFolder(folder);
    return true;
}
