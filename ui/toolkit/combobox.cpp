/*
 * Small helpers that fill a drop-down list, select in it and read it, with the index checked
 * before use.
 */
#include "ui/toolkit/combobox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>
#include <stdexcept>

#include "ui/toolkit/qtext.h"

void KeepPopupToVisibleItems(QComboBox& combo) {
    // This replaces any style sheet set on the box itself.
    combo.setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

void ReplaceItems(QComboBox& combo, const QStringList& items) {
    // Clearing drops the selection too; a caller that wants it back must set it again afterwards.
    combo.clear();
    combo.addItems(items);
}

void SetItemIndex(QComboBox& combo, int index) {
    // An index of -1 is ignored as well, so this cannot be used to deselect.
    if (index >= 0 && index < combo.count()) {
        combo.setCurrentIndex(index);
    }
}

std::string SelectedText(const QComboBox& combo) {
    const int index = combo.currentIndex();
    if (index < 0 || index >= combo.count()) {
        const QString name =
            combo.accessibleName().isEmpty() ? combo.objectName() : combo.accessibleName();
        //: %1 is the name of a drop-down list of the window ("Elevation").
        throw std::runtime_error(StdStr(
            QCoreApplication::translate("ComboBox", "No item is selected in the list \"%1\".")
                .arg(name)));
    }
    return StdStr(combo.itemText(index));
}
