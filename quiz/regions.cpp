#include "quiz/regions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "ui/toolkit/combobox.h"
#include "ui/toolkit/qtext.h"

namespace {

// The continents' names of mountaindata's table (ContinentNames), for the translations: the
// readers know no Qt, so the names are marked here, where the quiz shows them.
[[maybe_unused]] const char* const TranslatedContinents[] = {
    QT_TRANSLATE_NOOP("Continents", "Africa"),
    QT_TRANSLATE_NOOP("Continents", "Asia"),
    QT_TRANSLATE_NOOP("Continents", "Australia"),
    QT_TRANSLATE_NOOP("Continents", "Europe"),
    QT_TRANSLATE_NOOP("Continents", "North America"),
    QT_TRANSLATE_NOOP("Continents", "South America"),
};

std::string InWording(const std::string& name, TWording wording) {
    return StdStr(Worded(wording, "Continents", name.c_str()));
}

// The names each once, in table order, as stored.
std::vector<std::string> StoredChoices() {
    std::vector<std::string> names;
    for (const std::string& name : ContinentNames) {
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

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

std::string ContinentName(const std::string& listCode, TWording wording) {
    const int row = ContinentIndex(listCode);
    return row < 0 ? std::string() : InWording(ContinentNames[row], wording);
}

std::vector<std::string> ContinentChoices(TWording wording) {
    std::vector<std::string> names = StoredChoices();
    for (std::string& name : names) {
        name = InWording(name, wording);
    }
    return names;
}

int ContinentChoiceIndex(const std::string& listCode) {
    const int row = ContinentIndex(listCode);
    if (row < 0) {
        return -1;
    }
    const std::vector<std::string> names = StoredChoices();
    return static_cast<int>(std::find(names.begin(), names.end(), ContinentNames[row]) -
                            names.begin());
}

std::string ShownContinentName(const std::string& stored) {
    const std::vector<std::string> names = StoredChoices();
    return std::find(names.begin(), names.end(), stored) == names.end()
               ? stored
               : InWording(stored, TWording::Shown);
}
