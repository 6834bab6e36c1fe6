#include <QApplication>
#include <memory>

#include "altiquest/version.h"
#include "app/commandline.h"
#include "app/graphicalsession.h"
#include "app/programicon.h"
#include "app/quitwhenshown.h"
#include "i18n/translations.h"
#include "ui/help/help.h"
#include "ui/main/montara.h"
#include "ui/main/settings.h"
#include "ui/main/windowdata.h"
#include "ui/toolkit/firstpaint.h"
#include "ui/toolkit/forms.h"
#include "ui/toolkit/guard.h"

int main(int argc, char* argv[]) {
    // No organisation: the kept files go to ~/.config/Altiquest and ~/.local/share/Altiquest,
    // not one folder deeper under a second name.
    QCoreApplication::setApplicationName(QStringLiteral("Altiquest"));
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationVersion(QStringLiteral(ALTIQUEST_VERSION));
    // The language chosen in Options > Language at an earlier run; empty: the system's.
    const QString language = TSettings().Value(TSetting::Language);
    if (IsTerminalCommand(argc, argv) || !HasGraphicalSession(argc, argv)) {
        return RunTerminalCommand(argc, argv, language);
    }
    // The window's data files are read while Qt starts; the window reports their errors.
    const TWindowDataAhead readAhead(WindowDataFolder(argc, argv));

    QApplication application(argc, argv);
    InstallTranslations(application, language);
    if (!AcceptWindowArguments(application)) {
        return 1;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("org.altiquest.Altiquest"));

    CreateForm(fMontara);
    std::unique_ptr<TfMontara> mainWindow(fMontara);
    std::unique_ptr<TfHelp> helpWindow(fHelp = new TfHelp());
    if (ProgramEnded()) {
        return 1;
    }
    // The desktop takes the icon whenever it is set: it waits until the window is seen.
    AfterFirstPaint(*fMontara, [] { QApplication::setWindowIcon(ProgramIcon()); });
    fMontara->show();
    QuitWhenShownIfAsked(*fMontara);
    return QApplication::exec();
}
