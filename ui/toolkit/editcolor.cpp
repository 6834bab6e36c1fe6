#include "ui/toolkit/editcolor.h"

#include <QApplication>
#include <QLineEdit>

void SetColor(QLineEdit& edit, TColor color) {
    QPalette palette = QApplication::palette(&edit);
    switch (color) {
        case TColor::Default:
            break;
        case TColor::Red:
            palette.setColor(QPalette::Base, QColor(255, 0, 0));
            break;
        case TColor::Yellow:
            palette.setColor(QPalette::Base, QColor(255, 255, 0));
            break;
        case TColor::Lime:
            palette.setColor(QPalette::Base, QColor(0, 255, 0));
            break;
    }
    edit.setPalette(palette);
}
