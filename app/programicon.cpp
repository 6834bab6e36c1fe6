#include "app/programicon.h"

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/icons/org.altiquest.Altiquest.svg"));
}
