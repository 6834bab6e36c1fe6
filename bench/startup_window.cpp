// The program's start as far as its first shown window, then the end: what a user waits for
// between starting Altiquest and seeing it. As app/main.cpp does it: the data files read while
// Qt starts, the translations, the icon, both windows.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "app/programicon.h"
#include "i18n/translations.h"
#include "mountaindata/datafolder.h"
#include "ui/help/help.h"
#include "ui/main/montara.h"
#include "ui/main/windowdata.h"
#include "ui/toolkit/firstpaint.h"
#include "ui/toolkit/forms.h"

int main(int argc, char* argv[]) {
    // As the program names itself, so that it finds its settings and store where it would.
    QCoreApplication::setApplicationName(QStringLiteral("Altiquest"));
    const TWindowDataAhead readAhead(ALTIQUEST_DATA_DIR);
    QApplication application(argc, argv);
    InstallTranslations(application);
    SetDataFolder(ALTIQUEST_DATA_DIR);
    CreateForm(fMontara);
    std::unique_ptr<TfMontara> mainWindow(fMontara);
    std::unique_ptr<TfHelp> helpWindow(fHelp = new TfHelp());
    // The desktop takes the icon whenever it is set: it waits until the window is seen.
    AfterFirstPaint(*fMontara, [] { QApplication::setWindowIcon(ProgramIcon()); });
    fMontara->show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
