#include "quiz/quizlist.h"

#include "mountaindata/datafiles.h"

void BuildQuizList(const std::string& listCode, const TMountains& aMountains,
                   TQuizList& aQuizMountains) {
    aQuizMountains.clear();
    const bool world = listCode == WorldListCode;
    for (size_t i = 0; i < aMountains.size(); ++i) {
        const TMountain& mountain = aMountains[i];
        if (world ? InWorldList(mountain) : mountain.Continent == listCode) {
            aQuizMountains.push_back(i);
        }
    }
}

std::string ShownName(const std::string& name, const std::string& listCode) {
    return listCode == "A1" ? WithoutTwinMark(name) : name;
}
