#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "i18n/countrynames.h"
#include "quiz/quizkinds.h"
#include "quiz/quizlist.h"
#include "quiz/wording.h"

// One falsely answered question of a series, as the end-of-quiz review lists it (in the language
// in use).
struct TMistake {
    size_t Mountain;      // position in the mountain table
    std::string Name;     // as the question showed it
    std::string Given;    // the answer given, as the user saw it; empty: none
    std::string Correct;  // the correct answer
};

using TMistakes = std::vector<TMistake>;

// The texts are in the language in use.

// "17 of 20 right (85%)", the rate as the evaluation grid shows it.
std::string ScoreText(int correct, int asked);

// The line below the end-of-quiz message: the score, and where to practise the mistakes or
// that every answer was right.
std::string ReviewSummary(int correct, int asked, size_t mistakes);

// "Dykh-Tau: between 3,101 and 3,300 (correct: more than 5,000)"; an empty answer reads "none".
std::string MistakeLine(const TMistake& mistake);

// The mistakes in the order asked, one a line; empty when there were none.
std::string ReviewDetails(const TMistakes& mistakes);

// The mountains of the mistakes, each once, in a new random order.
TQuizList RepeatList(const TMistakes& mistakes);

// Country captions (or names) as one answer: "Narnia, Oz", trimmed; "none" for no country, in
// the wording.
std::string CountryListText(const std::vector<std::string>& captions,
                            TWording wording = TWording::Shown);

// An answer of the kind as the store keeps it (in English, CountryListText's names as the data
// write them) as the review shows it in the language in use, country names by names; a text of
// no known form stays as it is.
std::string ShownStoredAnswer(TQuizKind kind, const std::string& stored,
                              const TCountryNames& names);
