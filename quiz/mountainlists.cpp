#include "quiz/mountainlists.h"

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
