#include "quiz/quizkinds.h"

namespace {

std::array<std::string, QuizKindCount> NamesByNumber() {
    std::array<std::string, QuizKindCount> names;
    for (const TQuizKindInfo& info : QuizKinds) {
        names.at(info.Stored) = info.Name;
    }
    return names;
}

}  // namespace

const std::array<std::string, QuizKindCount> QuizKindNames = NamesByNumber();
