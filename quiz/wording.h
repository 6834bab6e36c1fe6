#pragma once

#include <QString>
#include <string>

// The texts of the quiz come in two wordings: as the window shows them, in the language in use,
// and as the store keeps the answers, in English whatever the language (as the store always
// kept them), so that an answer stored under one language reads the same under another.
enum class TWording { Shown, Stored };

// A source text, marked for the translations with QT_TRANSLATE_NOOP in its context, in the
// wording: translated when shown, as written when stored.
QString Worded(TWording wording, const char* context, const char* source);

// An answer in both wordings: as the review lists it and as the store keeps it.
struct TAnswerText {
    std::string Shown;
    std::string Stored;
};
