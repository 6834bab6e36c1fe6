#include "ui/toolkit/caption.h"

#include <QCoreApplication>

std::string WindowCaption() {
    //: The program's caption: the title of its windows and message boxes, and the head of the
    //: quiz title ("Geography quiz: European Mountains - Mountain elevation.").
    return QCoreApplication::translate("Caption", "Geography quiz").toStdString();
}
