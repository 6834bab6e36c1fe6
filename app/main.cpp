#include <QApplication>
#include <memory>

#include "ui/help.h"
#include "ui/montara.h"
#include "ui/toolkit/forms.h"
#include "ui/toolkit/guard.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Altiquest"));

    CreateForm(fMontara);
    std::unique_ptr<TfMontara> mainWindow(fMontara);
    std::unique_ptr<TfHelp> helpWindow(fHelp = new TfHelp());
    if (ProgramEnded()) {
        return 1;
    }
    fMontara->show();
    return QApplication::exec();
}
