#pragma once

#include <optional>
#include <string>

#include "mountaindata/geopoint.h"
#include "quiz/wording.h"

// "27.99° N, 86.93° E": two decimals, the hemispheres as letters; shown in the language in use
// with the regional decimal point, stored in English with ".".
std::string CoordinatesText(const TGeoPoint& place, TWording wording = TWording::Shown);

// How far the user's mark may lie from the summit and still be right: 150 km over one
// continent's list, 300 km over the whole world ("--"), whose map shows less detail.
double LocationToleranceKm(const std::string& listCode);

// A distance as the verdict shows it: in whole kilometres, or in whole miles for unit "ft"
// (rounded half up); as a text ("1,234 km", "767 mi") grouped like the elevation texts.
double ShownDistance(double km, const std::string& unit);
std::string DistanceText(double km, const std::string& unit);

// Whether a mark that far from the summit is right: judged on the distance the verdict shows,
// against the tolerance in the same unit, so that a right verdict never shows a distance over
// the tolerance and a false one never one within it (150.4 km shows as "150 km" and is right;
// in miles 93 mi is within 150 km, 94 mi is not).
bool IsWithinTolerance(double km, const std::string& listCode, const std::string& unit);

// The judgement of one location answer: the verdict field's text, and the answer as the
// end-of-quiz review lists it and the store keeps it (an empty Given reads "none" there).
struct TLocationVerdict {
    bool Right = false;
    std::string Text;     // "This is correct! (12 km from the summit)" ...
    TAnswerText Given;    // "27.50° N, 85.00° E"; empty without a mark
    TAnswerText Correct;  // "27.99° N, 86.93° E, 198 km away"
};

// No mark is judged false, not refused.
TLocationVerdict JudgeLocation(const TGeoPoint& summit, const std::optional<TGeoPoint>& mark,
                               const std::string& listCode, const std::string& unit);

// A stored location answer (a place, or a place with its distance "..., 198 km away") as the
// review shows it in the language in use; a text of another form stays as it is.
std::string ShownLocationAnswer(const std::string& stored);
