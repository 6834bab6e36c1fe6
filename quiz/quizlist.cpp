#include "quiz/quizlist.h"

namespace {

bool EndsWithMark(const std::string& name) {
    return !name.empty() && name.back() == '#';
}

}  // namespace

void BuildQuizList(const std::string& listCode, const TMountains& aMountains,
                   TQuizList& aQuizMountains) {
    aQuizMountains.clear();
    const bool world = listCode == "--";
    for (size_t i = 0; i < aMountains.size(); ++i) {
        const TMountain& mountain = aMountains[i];
        if (world ? !EndsWithMark(mountain.Name) : mountain.Continent == listCode) {
            aQuizMountains.push_back(i);
        }
    }
}

std::string ShownName(const std::string& name, const std::string& listCode) {
    if (listCode != "A1") {
        return name;
    }
    std::string shown = name;
    const size_t mark = shown.find('#');
    if (mark != std::string::npos) {
        shown.erase(mark, 1);
    }
    return shown;
}
