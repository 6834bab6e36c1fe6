// Starts as the program does, under the environment it is given, installs the translations
// (the language given as the first argument, if any, as the user's choice) and prints, one a
// line, the language in use, the text of a standard Cancel button, and the languages of the
// translators installed.
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <cstdio>

#include "i18n/translations.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString chosen = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString language = InstallTranslations(application, chosen);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QStringList loaded;
    for (const QTranslator* translator : application.findChildren<QTranslator*>()) {
        loaded << translator->language();
    }
    loaded.sort();
    std::printf("%s\n%s\n%s\n", qPrintable(language),
                qPrintable(buttons.button(QDialogButtonBox::Cancel)->text()),
                qPrintable(loaded.join(QLatin1Char(' '))));
    return 0;
}
