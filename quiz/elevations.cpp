#include "quiz/elevations.h"

#include <langinfo.h>
#include <locale.h>

#include <QComboBox>
#include <QCoreApplication>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "mountaindata/datafiles.h"
#include "mountaindata/utf8text.h"
#include "ui/toolkit/combobox.h"
#include "ui/toolkit/qtext.h"

namespace {

double UnitFactor(const std::string& unit) {
    return unit == "m" ? 1.0 : FeetPerMetre;
}

// Read from the environment as the C library reads it (LC_ALL, LC_NUMERIC, LANG), without
// touching the process's own locale. Qt's QLocale knows its own tables, which group digits even
// where the C library's settings ("C", "POSIX", "C.UTF-8") define no separator.
std::string LookUpThousandsSeparator() {
    const locale_t regional =
        newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (regional == static_cast<locale_t>(0)) {
        return ",";  // the settings name a locale this system does not have
    }
    const std::string separator = nl_langinfo_l(THOUSEP, regional);
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, regional), "UTF-8") == 0;
    freelocale(regional);
    if (separator.empty()) {
        return "";
    }
    // Only the first character counts; outside ASCII only a UTF-8 character can be written.
    const size_t length = Utf8SequenceLength(separator);
    if (length == 0 || (length > 1 && !utf8)) {
        return ",";
    }
    return separator.substr(0, length);
}

// The environment variables the lookup depends on, with their values.
std::string RegionalSettings() {
    std::string settings;
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_CTYPE", "LANG", "LOCPATH"}) {
        const char* value = std::getenv(name);
        settings += value ? std::string(name) + "=" + value + '\n' : std::string(name) + '\n';
    }
    return settings;
}

}  // namespace

// A lookup costs far more than a judged answer; it is done again only when the settings changed.
std::string ThousandsSeparator() {
    static std::string settings = "\n";  // matches no environment
    static std::string separator;
    std::string current = RegionalSettings();
    if (current != settings) {
        separator = LookUpThousandsSeparator();
        settings = std::move(current);
    }
    return separator;
}

namespace {

// The three wordings of an interval, with the numbers as %1 and %2.
const char* const LessThan = QT_TRANSLATE_NOOP("Elevations", "less than %1");
const char* const MoreThan = QT_TRANSLATE_NOOP("Elevations", "more than %1");
//: An item of the elevation list: the interval from %1 to %2 metres or feet, both included.
const char* const Between = QT_TRANSLATE_NOOP("Elevations", "between %1 and %2");

std::string Interval(TWording wording, const char* source, const std::string& low,
                     const std::string& high = std::string()) {
    QString text = Worded(wording, "Elevations", source);
    text = high.empty() ? text.arg(QStr(low)) : text.arg(QStr(low), QStr(high));
    return StdStr(text);
}

// Item k of the list: 0 "less than", 1 to 8 "between", 9 "more than".
std::string IntervalText(const TLimits& limits, double factor, int k, const std::string& separator,
                         TWording wording) {
    auto limit = [&](int i) { return GroupedNumberText(limits[i] * factor, separator); };
    if (k == 0) {
        return Interval(wording, LessThan, limit(1));
    }
    if (k == LimitCount - 1) {
        return Interval(wording, MoreThan, limit(LimitCount - 1));
    }
    return Interval(wording, Between, GroupedNumberText(limits[k] * factor + 1, separator),
                    limit(k + 1));
}

}  // namespace

const TLimits& ListLimits(const std::string& listCode, const TAllContinentData& aContinents,
                          const TLimits& aWorldLimits) {
    const int row = ContinentIndex(listCode);
    return row < 0 ? aWorldLimits : aContinents[row].Limits;
}

std::string NumberText(double value) {
    return GroupedNumberText(value, ThousandsSeparator());
}

std::string GroupedNumberText(double value, const std::string& separator) {
    const long long rounded = static_cast<long long>(std::floor(value + 0.5));
    const std::string digits = std::to_string(std::llabs(rounded));
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    return rounded < 0 ? "-" + text : text;
}

void FillElevations(const std::string& listCode, const std::string& unit,
                    const TAllContinentData& aContinents, const TLimits& aWorldLimits,
                    QComboBox& cobElevation) {
    const TLimits& limits = ListLimits(listCode, aContinents, aWorldLimits);
    const double factor = UnitFactor(unit);
    // Looked up once per fill: the settings may change between fills, hardly within one.
    const std::string separator = ThousandsSeparator();
    cobElevation.clear();
    for (int k = 0; k < LimitCount; ++k) {
        cobElevation.addItem(QStr(IntervalText(limits, factor, k, separator, TWording::Shown)));
    }
    SetItemIndex(cobElevation, 0);
}

int ElevationClassIndex(TLimits limits, const std::string& unit, int elevation) {
    const double factor = UnitFactor(unit);
    const double e = elevation;
    if (limits[LimitCount - 1] * factor < e) {
        return LimitCount - 1;
    }
    int found = -1;
    // Every interval is tried, so with limits out of order the last match wins.
    for (int i = 0; i < LimitCount - 1; ++i) {
        if (limits[i] * factor < e && e <= limits[i + 1] * factor) {
            found = i;
        }
    }
    return found;
}

std::string IntervalText(const TLimits& limits, const std::string& unit, int item,
                         TWording wording) {
    if (item < 0 || item >= LimitCount) {
        return "";
    }
    return IntervalText(limits, UnitFactor(unit), item, ThousandsSeparator(), wording);
}

std::string ElevationClass(TLimits limits, const std::string& unit, int elevation) {
    return IntervalText(limits, unit, ElevationClassIndex(limits, unit, elevation),
                        TWording::Shown);
}

QString UnitSymbol(const std::string& unit) {
    //: The symbol of metres beside the elevation list.
    return unit == "m" ? QCoreApplication::translate("Elevations", "m")
                       //: The symbol of feet beside the elevation list.
                       : QCoreApplication::translate("Elevations", "ft");
}

std::string ShownIntervalText(const std::string& stored) {
    for (const char* source : {LessThan, MoreThan, Between}) {
        if (const auto numbers = StoredArguments(source, stored)) {
            return Interval(TWording::Shown, source, numbers->front(),
                            numbers->size() > 1 ? numbers->back() : std::string());
        }
    }
    return stored;
}
