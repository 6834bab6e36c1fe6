#include "quiz/location.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>

#include "mountaindata/datafiles.h"
#include "quiz/elevations.h"
#include "ui/toolkit/qtext.h"

namespace {

constexpr double KmPerMile = 1.609344;

// The hemispheres, each with its degrees as %1.
//: Degrees of latitude north of the equator (%1 with two decimals); the letter as maps write it.
const char* const North = QT_TRANSLATE_NOOP("Location", "%1° N");
//: Degrees of latitude south of the equator; the letter as maps write it.
const char* const South = QT_TRANSLATE_NOOP("Location", "%1° S");
//: Degrees of longitude east of Greenwich; the letter as maps write it.
const char* const East = QT_TRANSLATE_NOOP("Location", "%1° E");
//: Degrees of longitude west of Greenwich; the letter as maps write it.
const char* const West = QT_TRANSLATE_NOOP("Location", "%1° W");
//: The correct place of a false location answer (%1) and how far the mark was from it (%2).
const char* const Away = QT_TRANSLATE_NOOP("Location", "%1, %2 away");
const char* const Kilometres = QT_TRANSLATE_NOOP("Location", "%1 km");
const char* const Miles = QT_TRANSLATE_NOOP("Location", "%1 mi");

// Two decimals, with the decimal point of the regional settings when shown (as the C library
// writes it), with "." when stored.
std::string DecimalText(double rounded, TWording wording) {
    char digits[48];
    switch (wording) {
        case TWording::Shown:
            std::snprintf(digits, sizeof digits, "%.2f", rounded);
            break;
        case TWording::Stored: {
            const long long hundredths = std::llround(rounded * 100);
            std::snprintf(digits, sizeof digits, "%lld.%02lld", hundredths / 100, hundredths % 100);
            break;
        }
    }
    return digits;
}

// "27.99° N": the letter of a value that rounds to zero is that of the positive side.
std::string DegreesText(double value, const char* positive, const char* negative,
                        TWording wording) {
    const double rounded = std::round(std::abs(value) * 100) / 100;
    const char* hemisphere = value < 0 && rounded > 0 ? negative : positive;
    return StdStr(Worded(wording, "Location", hemisphere).arg(QStr(DecimalText(rounded, wording))));
}

// A source of two parts in the wording.
std::string Joined(TWording wording, const char* source, const std::string& first,
                   const std::string& second) {
    return StdStr(Worded(wording, "Location", source).arg(QStr(first), QStr(second)));
}

std::string DistanceText(double km, const std::string& unit, TWording wording) {
    return StdStr(Worded(wording, "Location", unit == "ft" ? Miles : Kilometres)
                      .arg(QStr(NumberText(ShownDistance(km, unit)))));
}

}  // namespace

std::string CoordinatesText(const TGeoPoint& place, TWording wording) {
    //: A place as latitude (%1) and longitude (%2).
    return Joined(wording, QT_TRANSLATE_NOOP("Location", "%1, %2"),
                  DegreesText(place.Latitude, North, South, wording),
                  DegreesText(place.Longitude, East, West, wording));
}

double LocationToleranceKm(const std::string& listCode) {
    return listCode == WorldListCode ? 300 : 150;
}

double ShownDistance(double km, const std::string& unit) {
    return std::floor((unit == "ft" ? km / KmPerMile : km) + 0.5);
}

std::string DistanceText(double km, const std::string& unit) {
    return DistanceText(km, unit, TWording::Shown);
}

bool IsWithinTolerance(double km, const std::string& listCode, const std::string& unit) {
    const double tolerance = LocationToleranceKm(listCode);
    return ShownDistance(km, unit) <= (unit == "ft" ? tolerance / KmPerMile : tolerance);
}

TLocationVerdict JudgeLocation(const TGeoPoint& summit, const std::optional<TGeoPoint>& mark,
                               const std::string& listCode, const std::string& unit) {
    const TAnswerText correct{CoordinatesText(summit, TWording::Shown),
                              CoordinatesText(summit, TWording::Stored)};
    if (!mark) {
        //: The verdict of a location question answered without a mark on the map.
        const QString text =
            QCoreApplication::translate("Location", "False! Correct answer = %1 (no mark set)");
        return {false, StdStr(text.arg(QStr(correct.Shown))), {}, correct};
    }
    const TAnswerText given{CoordinatesText(*mark, TWording::Shown),
                            CoordinatesText(*mark, TWording::Stored)};
    const double km = GreatCircleKm(*mark, summit);
    const std::string distance = DistanceText(km, unit);
    if (IsWithinTolerance(km, listCode, unit)) {
        //: The verdict of a right location answer: %1 is the distance of the mark from the
        //: summit ("12 km").
        const QString text =
            QCoreApplication::translate("Location", "This is correct! (%1 from the summit)");
        return {true, StdStr(text.arg(QStr(distance))), given, correct};
    }
    //: The verdict of a false location answer: %1 the summit's place, %2 its distance from the
    //: mark ("198 km").
    const QString text =
        QCoreApplication::translate("Location", "False! Correct answer = %1 (%2 from your mark)");
    return {
        false,
        StdStr(text.arg(QStr(correct.Shown), QStr(distance))),
        given,
        {Joined(TWording::Shown, Away, correct.Shown, distance),
         Joined(TWording::Stored, Away, correct.Stored, DistanceText(km, unit, TWording::Stored))}};
}

namespace {

// The degrees of a stored "27.99° N" (a positive value for the first hemisphere, negative for the
// second); files written under a regional decimal comma hold "27,99".
std::optional<double> StoredDegrees(const std::string& text, const char* positive,
                                    const char* negative) {
    for (const char* hemisphere : {positive, negative}) {
        const auto number = StoredArguments(hemisphere, text);
        if (!number) {
            continue;
        }
        const std::string& digits = number->front();
        const size_t point = digits.find_first_of(".,");
        const bool wellFormed =
            point != std::string::npos && point > 0 && point + 3 == digits.size() &&
            digits.find_first_not_of("0123456789") == point &&
            digits.find_first_not_of("0123456789", point + 1) == std::string::npos;
        if (!wellFormed) {
            return std::nullopt;
        }
        const double value =
            std::stoi(digits.substr(0, point)) + std::stoi(digits.substr(point + 1)) / 100.0;
        return hemisphere == negative ? -value : value;
    }
    return std::nullopt;
}

std::optional<std::string> ShownPlace(const std::string& stored) {
    const auto parts = StoredArguments(QT_TRANSLATE_NOOP("Location", "%1, %2"), stored);
    if (!parts) {
        return std::nullopt;
    }
    const std::optional<double> latitude = StoredDegrees(parts->front(), North, South);
    const std::optional<double> longitude = StoredDegrees(parts->back(), East, West);
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) {
        return std::nullopt;
    }
    return CoordinatesText({*latitude, *longitude}, TWording::Shown);
}

std::optional<std::string> ShownDistance(const std::string& stored) {
    for (const char* unit : {Kilometres, Miles}) {
        if (const auto number = StoredArguments(unit, stored)) {
            return StdStr(Worded(TWording::Shown, "Location", unit).arg(QStr(number->front())));
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ShownLocationAnswer(const std::string& stored) {
    if (const std::optional<std::string> place = ShownPlace(stored)) {
        return *place;
    }
    // A place with the distance of the mark from it.
    const auto parts = StoredArguments(Away, stored);
    if (!parts) {
        return stored;
    }
    const std::optional<std::string> place = ShownPlace(parts->front());
    const std::optional<std::string> distance = ShownDistance(parts->back());
    return place && distance ? Joined(TWording::Shown, Away, *place, *distance) : stored;
}
