#pragma once

#include <QComboBox>
#include <QStringList>
#include <string>
#include <vector>

// The items of a drop-down list, in list order.
inline QStringList ItemTexts(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items << combo.itemText(i);
    }
    return items;
}

inline std::vector<std::string> ItemStrings(const QComboBox& combo) {
    std::vector<std::string> items;
    for (const QString& item : ItemTexts(combo)) {
        items.push_back(item.toStdString());
    }
    return items;
}
