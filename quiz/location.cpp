#include "quiz/location.h"

#include <QCoreApplication>
#include <QRegularExpression>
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

std::string ShownLocationAnswer(const std::string& stored) {
    // The stored wording of CoordinatesText, then that of Away with its distance; files written
    // under a regional decimal comma hold one.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d+)[.,](\\d\\d)\u00B0 ([NS]), (\\d+)[.,](\\d\\d)\u00B0 ([EW])(?:, (.+) "
                       "(km|mi) away)?$"));
    const QRegularExpressionMatch match = pattern.match(QStr(stored));
    if (!match.hasMatch()) {
        return stored;
    }
    const auto degrees = [&match](int whole, const char* negative) {
        const double value =
            match.captured(whole).toDouble() + match.captured(whole + 1).toDouble() / 100;
        return match.captured(whole + 2) == QLatin1String(negative) ? -value : value;
    };
    const std::string place = CoordinatesText({degrees(1, "S"), degrees(4, "W")}, TWording::Shown);
    if (!match.hasCaptured(7)) {
        return place;
    }
    const char* unit = match.captured(8) == QLatin1String("mi") ? Miles : Kilometres;
    return Joined(TWording::Shown, Away, place,
                  StdStr(Worded(TWording::Shown, "Location", unit).arg(match.captured(7))));
}
