// The program's start as far as its first shown window, then the end: what a user waits for
// between starting Altiquest and seeing it.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/programicon.h"
#include "mountaindata/datafolder.h"
#include "ui/help/help.h"
#include "ui/main/montara.h"
#include "ui/toolkit/forms.h"

int main(int argc, char* argv[]) {
    // As the program names itself, so that it finds its settings and store where it would.
    QCoreApplication::setApplicationName(QStringLiteral("Altiquest"));
    QApplication application(argc, argv);
    QApplication::setWindowIcon(ProgramIcon());
    SetDataFolder(ALTIQUEST_DATA_DIR);
    CreateForm(fMontara);
    std::unique_ptr<TfMontara> mainWindow(fMontara);
    std::unique_ptr<TfHelp> helpWindow(fHelp = new TfHelp());
    fMontara->show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
