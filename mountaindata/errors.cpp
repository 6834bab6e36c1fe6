#include "mountaindata/errors.h"

namespace {

const std::string& Argument(const std::vector<std::string>& arguments, size_t i) {
    static const std::string none;
    return i < arguments.size() ? arguments[i] : none;
}

// "3 lines of limits where 8 are needed: none for AU, EU, NA, SA and the world".
std::string MissingLimitLinesText(const std::vector<std::string>& arguments) {
    const std::string& lines = Argument(arguments, 0);
    const std::string& lists = Argument(arguments, 2);
    return lines + (lines == "1" ? " line" : " lines") + " of limits where " +
           Argument(arguments, 1) + " are needed: none for " +
           (lists.empty() ? "the world" : lists + " and the world");
}

}  // namespace

std::string EnglishText(TErrorKey key, const std::vector<std::string>& arguments) {
    const auto quoted = [&arguments](size_t i) { return "\"" + Argument(arguments, i) + "\""; };
    switch (key) {
        case TErrorKey::OwnText:
            return Argument(arguments, 0);
        case TErrorKey::FileNotFound:
            return "File not found";
        case TErrorKey::AccessDenied:
            return "Access denied";
        case TErrorKey::FileNotOpened:
            return "File could not be opened";
        case TErrorKey::FileNotRead:
            return "File could not be read";
        case TErrorKey::NotARegularFile:
            return "Not a regular file";
        case TErrorKey::FileTooLarge:
            return "File is too large (over " + Argument(arguments, 0) + " MiB)";
        case TErrorKey::MissingLimitLines:
            return MissingLimitLinesText(arguments);
        case TErrorKey::InvalidInteger:
            return quoted(0) + " is an invalid integer";
        case TErrorKey::InvalidNumber:
            return quoted(0) + " is an invalid number";
        case TErrorKey::LatitudeOutOfRange:
            return "Latitude " + Argument(arguments, 0) + " is outside -90..90";
        case TErrorKey::LongitudeOutOfRange:
            return "Longitude " + Argument(arguments, 0) + " is outside -180..180";
        case TErrorKey::LocationFields:
            return "A line needs a name, a latitude and a longitude, separated by tabs";
        case TErrorKey::NameGivenTwice:
            return quoted(0) + " is given twice (first on line " + Argument(arguments, 1) + ")";
        case TErrorKey::ArcCharacter:
            return quoted(0) + " is no character of an arc";
        case TErrorKey::ArcNumberTooLong:
            return "An arc holds a number that is too long";
        case TErrorKey::ArcEndsInNumber:
            return "An arc ends inside a number";
        case TErrorKey::ArcWithoutLatitude:
            return "An arc ends with a longitude without its latitude";
        case TErrorKey::ArcOutOfRange:
            return "An arc leaves the range of longitudes and latitudes";
        case TErrorKey::ArcTooShort:
            return "An arc needs at least two places";
        case TErrorKey::ArcRepeatsPlace:
            return "An arc gives the same place twice in a row";
        case TErrorKey::ArcStepTooLong:
            return "An arc steps 180 degrees of longitude or more at once (a border is cut at the "
                   "date line)";
        case TErrorKey::ArcNotGiven:
            return "Arc " + Argument(arguments, 0) + " is not given before this line";
        case TErrorKey::ArcUsedTooOften:
            return "Arc " + Argument(arguments, 0) + " is used by more than two rings";
        case TErrorKey::ArcsDoNotJoin:
            return "The arcs of a ring do not join";
        case TErrorKey::RingNotClosed:
            return "A ring does not close";
        case TErrorKey::RingTooSmall:
            return "A ring needs at least three places";
        case TErrorKey::CountryFields:
            return "A country needs a name and at least one ring";
        case TErrorKey::CountryGivenTwice:
            return "Country " + quoted(0) + " is given twice";
        case TErrorKey::UnknownRecord:
            return "A line must be an arc (\"A\") or a country (\"C\")";
        case TErrorKey::CountryCodeFields:
            return "A line needs a country code and a name, separated by a blank";
        case TErrorKey::InvalidCountryCode:
            return quoted(0) + " is no country code (two capital letters A-Z)";
        case TErrorKey::CodeGivenTwice:
            return "Code " + quoted(0) + " is given twice (first on line " +
                   Argument(arguments, 1) + ")";
    }
    return Argument(arguments, 0);
}
