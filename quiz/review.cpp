#include "quiz/review.h"

#include <unordered_set>
#include <utility>

#include "mountaindata/utf8text.h"
#include "quiz/random.h"
#include "quiz/scoring.h"

namespace {

const std::string None = "none";

}  // namespace

std::string ScoreText(int correct, int asked) {
    return std::to_string(correct) + " of " + std::to_string(asked) + " right (" +
           std::to_string(SuccessRate(correct, asked)) + "%)";
}

std::string ReviewSummary(int correct, int asked, size_t mistakes) {
    const std::string score = ScoreText(correct, asked) + ".";
    if (mistakes == 0) {
        return score + " Every answer was right.";
    }
    const std::string which = mistakes == 1
                                  ? "the mountain you missed"
                                  : "the " + std::to_string(mistakes) + " mountains you missed";
    return score + " To practise " + which + ", choose \"Repeat mistakes\" in the \"Quiz\" menu.";
}

std::string MistakeLine(const TMistake& mistake) {
    const std::string& given = mistake.Given.empty() ? None : mistake.Given;
    const std::string& correct = mistake.Correct.empty() ? None : mistake.Correct;
    return mistake.Name + ": " + given + " (correct: " + correct + ")";
}

std::string ReviewDetails(const TMistakes& mistakes) {
    std::string details;
    for (const TMistake& mistake : mistakes) {
        details += (details.empty() ? "" : "\n") + MistakeLine(mistake);
    }
    return details;
}

TQuizList RepeatList(const TMistakes& mistakes) {
    TQuizList list;
    std::unordered_set<size_t> taken;
    for (const TMistake& mistake : mistakes) {
        if (taken.insert(mistake.Mountain).second) {
            list.push_back(mistake.Mountain);
        }
    }
    for (size_t i = list.size(); i > 1; --i) {
        std::swap(list[i - 1], list[Random(static_cast<int>(i))]);
    }
    return list;
}

std::string CountryListText(const std::vector<std::string>& captions) {
    std::string text;
    for (const std::string& caption : captions) {
        text += (text.empty() ? "" : ", ") + Utf8Trim(caption);
    }
    return text.empty() ? None : text;
}
