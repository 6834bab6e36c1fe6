#include "ui/help/helptext.h"

#include <QCoreApplication>
#include <QFile>

#include "i18n/translations.h"

// Headings in the text are underlined with "=" (sections) or "-" (subsections) of their own
// length.
QString HelpText() {
    return HelpText(LanguageInUse(), QStringLiteral(":/help"));
}

QString HelpText(const QString& language, const QString& folder) {
    for (const QString& name :
         {QStringLiteral("help_%1.txt").arg(language), QStringLiteral("help.txt")}) {
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::ReadOnly)) {
            return QString::fromUtf8(file.readAll());
        }
    }
    return QCoreApplication::translate("TfHelp", "The help text is missing from this build.");
}
