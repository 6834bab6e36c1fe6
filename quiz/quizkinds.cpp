#include "quiz/quizkinds.h"

#include <QCoreApplication>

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

std::string ShownKindName(int stored) {
    const std::optional<TQuizKind> kind = StoredKind(stored);
    return kind ? QCoreApplication::translate("QuizKinds", KindInfo(*kind).Name).toStdString()
                : std::string();
}
