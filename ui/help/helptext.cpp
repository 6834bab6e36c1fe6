#include "ui/help/helptext.h"

#include <QFile>

// Headings in the text are underlined with "=" (sections) or "-" (subsections) of their own
// length.
QString HelpText() {
    QFile file(QStringLiteral(":/help/help.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("The help text is missing from this build.");
    }
    return QString::fromUtf8(file.readAll());
}
