#include "quiz/mountainlists.h"

#include <QCoreApplication>
#include <QString>

int MountainListIndex(const std::string& code) {
    for (int i = 0; i < MountainListCount; ++i) {
        if (code == MountainLists[i].Code) {
            return i;
        }
    }
    return -1;
}

const TMountainListInfo* MountainList(const std::string& code) {
    const int row = MountainListIndex(code);
    return row < 0 ? nullptr : &MountainLists[row];
}

QString ShownListText(const char* text) {
    return QCoreApplication::translate("MountainLists", text);
}
