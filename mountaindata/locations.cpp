#include "mountaindata/locations.h"

#include <charconv>
#include <limits>
#include <map>
#include <string_view>

#include "mountaindata/conversion.h"
#include "mountaindata/datafiles.h"
#include "mountaindata/errors.h"
#include "mountaindata/recordlines.h"
#include "mountaindata/textfile.h"
#include "mountaindata/utf8text.h"

namespace {

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Plain decimal text only: an optional "-", digits, and optionally "." and digits. from_chars
// alone would also take "inf", "nan" and exponents, which no place is written as.
double ToDegrees(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    const size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    if (!IsDigits(whole) ||
        (point != std::string_view::npos && !IsDigits(digits.substr(point + 1)))) {
        throw EConvertError(TErrorKey::InvalidNumber, {ErrorText(text)});
    }
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
        std::errc::result_out_of_range) {
        // Still the number it is: a tiny one is 0, a huge one lies outside every range.
        const bool tiny = whole.find_first_not_of('0') == std::string_view::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        value = negative ? -value : value;
    }
    return value;
}

double InRange(std::string_view text, TErrorKey outside, double limit) {
    const double degrees = ToDegrees(text);
    if (degrees < -limit || degrees > limit) {
        throw EConvertError(outside, {std::string(text)});
    }
    return degrees;
}

TLocation ParseLine(std::string_view line) {
    const size_t first = line.find('\t');
    const size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos) {
        throw EConvertError(TErrorKey::LocationFields);
    }
    TLocation location;
    location.Name.assign(TrimValidUtf8(line.substr(0, first)));
    if (location.Name.empty()) {
        throw EConvertError(TErrorKey::LocationFields);
    }
    location.Summit.Latitude =
        InRange(line.substr(first + 1, second - first - 1), TErrorKey::LatitudeOutOfRange, 90);
    location.Summit.Longitude =
        InRange(line.substr(second + 1), TErrorKey::LongitudeOutOfRange, 180);
    return location;
}

}  // namespace

void ReadLocations(TLocations& locations, const std::string& folder, const TBadLineSink& badLines) {
    locations.clear();
    std::map<std::string, int, std::less<>> lines;
    ReadRecordLines(
        DataFilePath(folder, LocationsFile),
        [&](std::string_view line, int number) {
            TLocation location = ParseLine(line);
            location.Line = number;
            const auto [at, added] = lines.emplace(location.Name, number);
            if (!added) {
                throw EConvertError(TErrorKey::NameGivenTwice,
                                    {ErrorText(location.Name), std::to_string(at->second)});
            }
            locations.push_back(std::move(location));
        },
        badLines);
}
