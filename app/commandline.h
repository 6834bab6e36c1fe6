#pragma once

#include <QString>
#include <string>

class QCoreApplication;

// The program's command line. A terminal command (--help, --version, --check-data) runs
// without a display; everything else opens the window.

// True when the arguments ask for a terminal command. Qt's own options (-platform, -style ...)
// are left for QApplication.
bool IsTerminalCommand(int argc, char* argv[]);

// Runs the terminal command and gives the exit code; without a terminal command (no display
// for the window) it says that the window needs a graphical session. Its texts (--help among
// them) are in the chosen language (empty: the system's); --check-data reports in English.
int RunTerminalCommand(int argc, char* argv[], const QString& language = QString());

// The data folder the window will read, as far as the arguments tell before QApplication exists
// (--data FOLDER, or the default one), so that the files can be read while Qt starts;
// AcceptWindowArguments settles it.
std::string WindowDataFolder(int argc, char* argv[]);

// Checks what is left of the arguments once QApplication took its own: prints the error and
// gives false on an unknown option, a stray argument or a --data FOLDER that is no folder;
// otherwise sets the data folder the window reads (--data FOLDER, or the default one).
bool AcceptWindowArguments(const QCoreApplication& application);
