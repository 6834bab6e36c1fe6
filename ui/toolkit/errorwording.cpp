#include "ui/toolkit/errorwording.h"

#include <QCoreApplication>
#include <QString>

namespace {

QString Argument(const std::vector<std::string>& arguments, size_t i) {
    return i < arguments.size() ? QString::fromStdString(arguments[i]) : QString();
}

// "3 lines of limits where 8 are needed: none for AU, EU, NA, SA and the world".
QString MissingLimitLines(const std::vector<std::string>& arguments) {
    const int lines = Argument(arguments, 0).toInt();
    const QString lists = Argument(arguments, 2);
    if (lists.isEmpty()) {
        //: %n lines of limits.txt were read, %1 are needed.
        return QCoreApplication::translate(
                   "DataErrors", "%n line(s) of limits where %1 are needed: none for the world",
                   nullptr, lines)
            .arg(Argument(arguments, 1));
    }
    //: %n lines of limits.txt were read, %1 are needed; %2 lists the codes of the mountain
    //: lists without a line ("AU, EU, NA").
    return QCoreApplication::translate(
               "DataErrors", "%n line(s) of limits where %1 are needed: none for %2 and the world",
               nullptr, lines)
        .arg(Argument(arguments, 1), lists);
}

QString Worded(TErrorKey key, const std::vector<std::string>& arguments) {
    const auto arg = [&arguments](size_t i) { return Argument(arguments, i); };
    switch (key) {
        case TErrorKey::OwnText:
            return arg(0);
        case TErrorKey::FileNotFound:
            return QCoreApplication::translate("DataErrors", "File not found");
        case TErrorKey::AccessDenied:
            return QCoreApplication::translate("DataErrors", "Access denied");
        case TErrorKey::FileNotOpened:
            return QCoreApplication::translate("DataErrors", "File could not be opened");
        case TErrorKey::FileNotRead:
            return QCoreApplication::translate("DataErrors", "File could not be read");
        case TErrorKey::NotARegularFile:
            return QCoreApplication::translate("DataErrors", "Not a regular file");
        case TErrorKey::FileTooLarge:
            //: %1 is the largest size a data file may have, in MiB.
            return QCoreApplication::translate("DataErrors", "File is too large (over %1 MiB)")
                .arg(arg(0));
        case TErrorKey::MissingLimitLines:
            return MissingLimitLines(arguments);
        case TErrorKey::InvalidInteger:
            return QCoreApplication::translate("DataErrors", "\"%1\" is an invalid integer")
                .arg(arg(0));
        case TErrorKey::InvalidNumber:
            return QCoreApplication::translate("DataErrors", "\"%1\" is an invalid number")
                .arg(arg(0));
        case TErrorKey::LatitudeOutOfRange:
            return QCoreApplication::translate("DataErrors", "Latitude %1 is outside -90..90")
                .arg(arg(0));
        case TErrorKey::LongitudeOutOfRange:
            return QCoreApplication::translate("DataErrors", "Longitude %1 is outside -180..180")
                .arg(arg(0));
        case TErrorKey::LocationFields:
            return QCoreApplication::translate(
                "DataErrors", "A line needs a name, a latitude and a longitude, separated by tabs");
        case TErrorKey::NameGivenTwice:
            //: %1 is a mountain's name, %2 the line of the file where it was first given.
            return QCoreApplication::translate("DataErrors",
                                               "\"%1\" is given twice (first on line %2)")
                .arg(arg(0), arg(1));
        case TErrorKey::ArcCharacter:
            //: An arc is a piece of a border in the world map file.
            return QCoreApplication::translate("DataErrors", "\"%1\" is no character of an arc")
                .arg(arg(0));
        case TErrorKey::ArcNumberTooLong:
            return QCoreApplication::translate("DataErrors",
                                               "An arc holds a number that is too long");
        case TErrorKey::ArcEndsInNumber:
            return QCoreApplication::translate("DataErrors", "An arc ends inside a number");
        case TErrorKey::ArcWithoutLatitude:
            return QCoreApplication::translate("DataErrors",
                                               "An arc ends with a longitude without its latitude");
        case TErrorKey::ArcOutOfRange:
            return QCoreApplication::translate(
                "DataErrors", "An arc leaves the range of longitudes and latitudes");
        case TErrorKey::ArcTooShort:
            return QCoreApplication::translate("DataErrors", "An arc needs at least two places");
        case TErrorKey::ArcRepeatsPlace:
            return QCoreApplication::translate("DataErrors",
                                               "An arc gives the same place twice in a row");
        case TErrorKey::ArcStepTooLong:
            return QCoreApplication::translate("DataErrors",
                                               "An arc steps 180 degrees of longitude or more at "
                                               "once (a border is cut at the date line)");
        case TErrorKey::ArcNotGiven:
            //: %1 is the number of an arc of the world map file.
            return QCoreApplication::translate("DataErrors", "Arc %1 is not given before this line")
                .arg(arg(0));
        case TErrorKey::ArcUsedTooOften:
            //: %1 is the number of an arc of the world map file.
            return QCoreApplication::translate("DataErrors",
                                               "Arc %1 is used by more than two rings")
                .arg(arg(0));
        case TErrorKey::ArcsDoNotJoin:
            return QCoreApplication::translate("DataErrors", "The arcs of a ring do not join");
        case TErrorKey::RingNotClosed:
            return QCoreApplication::translate("DataErrors", "A ring does not close");
        case TErrorKey::RingTooSmall:
            return QCoreApplication::translate("DataErrors", "A ring needs at least three places");
        case TErrorKey::CountryFields:
            return QCoreApplication::translate("DataErrors",
                                               "A country needs a name and at least one ring");
        case TErrorKey::CountryGivenTwice:
            return QCoreApplication::translate("DataErrors", "Country \"%1\" is given twice")
                .arg(arg(0));
        case TErrorKey::UnknownRecord:
            //: "A" and "C" are the letters that begin the lines of the world map file; they
            //: stay as they are.
            return QCoreApplication::translate(
                "DataErrors", "A line must be an arc (\"A\") or a country (\"C\")");
        case TErrorKey::CountryCodeFields:
            return QCoreApplication::translate(
                "DataErrors", "A line needs a country code and a name, separated by a blank");
        case TErrorKey::InvalidCountryCode:
            return QCoreApplication::translate(
                       "DataErrors", "\"%1\" is no country code (two capital letters A-Z)")
                .arg(arg(0));
        case TErrorKey::CodeGivenTwice:
            //: %1 is a country code, %2 the line of the file where it was first given.
            return QCoreApplication::translate("DataErrors",
                                               "Code \"%1\" is given twice (first on line %2)")
                .arg(arg(0), arg(1));
    }
    return arg(0);
}

}  // namespace

std::string WordedError(TErrorKey key, const std::vector<std::string>& arguments) {
    return Worded(key, arguments).toStdString();
}

std::string ErrorMessage(const std::exception& error) {
    if (const auto* data = dynamic_cast<const EDataError*>(&error)) {
        return WordedError(data->Key(), data->Arguments());
    }
    return error.what();
}
