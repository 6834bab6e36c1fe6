#include "ui/toolkit/checkbox.h"

#include <QCheckBox>

void SetCaption(QCheckBox& box, const QString& caption) {
    box.setText(caption);
    box.adjustSize();
}
