#include "quiz/review.h"

#include <QCoreApplication>
#include <unordered_set>
#include <utility>

#include "mountaindata/utf8text.h"
#include "quiz/elevations.h"
#include "quiz/location.h"
#include "quiz/random.h"
#include "quiz/regions.h"
#include "quiz/scoring.h"
#include "ui/toolkit/qtext.h"

namespace {

// A menu's or item's caption as a sentence names it, without its mnemonic. The captions are the
// window's (ui/main/montaramenu.cpp), whose translations they share.
QString MenuName(const char* caption) {
    return QCoreApplication::translate("TfMontara", caption).remove(QLatin1Char('&'));
}

}  // namespace

std::string ScoreText(int correct, int asked) {
    //: The score of a series: %1 right answers of %2 questions asked, %3 the rate in per cent.
    return StdStr(
        QCoreApplication::translate("Review", "%1 of %2 right (%3%)")
            .arg(CountText(correct), CountText(asked), CountText(SuccessRate(correct, asked))));
}

std::string ReviewSummary(int correct, int asked, size_t mistakes) {
    const QString score = QStr(ScoreText(correct, asked));
    if (mistakes == 0) {
        //: Below the end-of-quiz message: %1 is the score ("17 of 20 right (85%)").
        return StdStr(
            QCoreApplication::translate("Review", "%1. Every answer was right.").arg(score));
    }
    const int missed = static_cast<int>(mistakes);
    //: Below the end-of-quiz message: %1 is the score, %n the number of mountains answered
    //: falsely, %2 the menu item and %3 the menu that repeat them.
    return StdStr(QCoreApplication::translate("Review",
                                              "%1. To practise the %n mountains you missed, "
                                              "choose \"%2\" in the \"%3\" menu.",
                                              nullptr, missed)
                      .arg(score, MenuName("Repeat &mistakes"), MenuName("&Quiz")));
}

std::string MistakeLine(const TMistake& mistake) {
    //: In the review, an answer that was not given.
    const QString none = QCoreApplication::translate("Review", "none", "no answer");
    //: A line of the review: %1 the mountain, %2 the answer given, %3 the correct answer.
    return StdStr(QCoreApplication::translate("Review", "%1: %2 (correct: %3)")
                      .arg(QStr(mistake.Name), mistake.Given.empty() ? none : QStr(mistake.Given),
                           mistake.Correct.empty() ? none : QStr(mistake.Correct)));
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

std::string CountryListText(const std::vector<std::string>& captions, TWording wording) {
    std::string text;
    for (const std::string& caption : captions) {
        text += (text.empty() ? "" : ", ") + Utf8Trim(caption);
    }
    //: A countries answer without any country.
    return text.empty() ? StdStr(Worded(wording, "Review", QT_TRANSLATE_NOOP("Review", "none")))
                        : text;
}

std::string ShownStoredAnswer(TQuizKind kind, const std::string& stored,
                              const TCountryNames& names) {
    if (stored.empty()) {
        return stored;
    }
    switch (kind) {
        case TQuizKind::Elevation:
            return ShownIntervalText(stored);
        case TQuizKind::Region:
            return stored;
        case TQuizKind::Continent:
            return ShownContinentName(stored);
        case TQuizKind::Countries: {
            if (stored == CountryListText({}, TWording::Stored)) {
                return CountryListText({}, TWording::Shown);
            }
            std::vector<std::string> shown;
            for (const QString& name : QStr(stored).split(QStringLiteral(", "))) {
                shown.push_back(names.Shown(StdStr(name)));
            }
            return CountryListText(shown, TWording::Shown);
        }
        case TQuizKind::Location:
            return ShownLocationAnswer(stored);
    }
    return stored;
}
