#include "quiz/regions.h"

#include <QComboBox>
#include <QStringList>
#include <algorithm>

#include "ui/toolkit/combobox.h"
#include "ui/toolkit/qtext.h"

void FillRegions(const std::string& listCode, const TAllContinentData& aContinents,
                 QComboBox& cobRegion) {
    QStringList items;
    const int row = ContinentIndex(listCode);
    if (row >= 0) {
        for (const std::string& region : aContinents[row].Regions) {
            items << QStr(region);
        }
    }
    ReplaceItems(cobRegion, items);
    SetItemIndex(cobRegion, 0);
}

std::string ContinentName(const std::string& listCode) {
    const int row = ContinentIndex(listCode);
    return row < 0 ? std::string() : ContinentNames[row];
}

std::vector<std::string> ContinentChoices() {
    std::vector<std::string> names;
    for (const std::string& name : ContinentNames) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}
