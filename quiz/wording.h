#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

// The texts of the quiz come in two wordings: as the window shows them, in the language in use,
// and as the store keeps the answers, in English whatever the language (as the store always
// kept them), so that an answer stored under one language reads the same under another.
enum class TWording { Shown, Stored };

// A source text, marked for the translations with QT_TRANSLATE_NOOP in its context, in the
// wording: translated when shown, as written when stored.
QString Worded(TWording wording, const char* context, const char* source);

// The texts a stored text of a source's wording puts in for its %1 and %2, in their order:
// "between 3,101 and 3,300" of "between %1 and %2" gives {"3,101", "3,300"}; nullopt for a text
// of another wording. A text put in may hold the words between the placeholders, the last
// such place counts: "%1, %2 away" splits "27.99° N, 86.93° E, 198 km away" after "E".
std::optional<std::vector<std::string>> StoredArguments(const char* source,
                                                        const std::string& text);

// An answer in both wordings: as the review lists it and as the store keeps it.
struct TAnswerText {
    std::string Shown;
    std::string Stored;
};
