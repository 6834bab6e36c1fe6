#include "quiz/elevations.h"

#include <QComboBox>
#include <QLocale>
#include <cmath>
#include <cstdlib>

#include "ui/toolkit/combobox.h"
#include "ui/toolkit/qtext.h"

namespace {

constexpr double FeetPerMetre = 3.28084;

double UnitFactor(const std::string& unit) {
    return unit == "m" ? 1.0 : FeetPerMetre;
}

std::string ThousandsSeparator() {
    // Only the first character counts; a separator outside ASCII is written as it is.
    const QString separator = QLocale().groupSeparator();
    if (separator.isEmpty()) {
        return "";
    }
    return StdStr(separator.left(separator.at(0).isHighSurrogate() ? 2 : 1));
}

// Item k of the list: 0 "less than", 1 to 8 "between", 9 "more than".
std::string IntervalText(const TLimits& limits, double factor, int k) {
    auto limit = [&](int i) { return limits[i] * factor; };
    if (k == 0) {
        return "less than " + NumberText(limit(1));
    }
    if (k == LimitCount - 1) {
        return "more than " + NumberText(limit(LimitCount - 1));
    }
    return "between " + NumberText(limit(k) + 1) + " and " + NumberText(limit(k + 1));
}

}  // namespace

const TLimits& ListLimits(const std::string& listCode, const TAllContinentData& aContinents,
                          const TLimits& aWorldLimits) {
    const int row = ContinentIndex(listCode);
    return row < 0 ? aWorldLimits : aContinents[row].Limits;
}

std::string NumberText(double value) {
    const long long rounded = static_cast<long long>(std::floor(value + 0.5));
    const std::string digits = std::to_string(std::llabs(rounded));
    const std::string separator = ThousandsSeparator();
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
    cobElevation.clear();
    for (int k = 0; k < LimitCount; ++k) {
        cobElevation.addItem(QStr(IntervalText(limits, factor, k)));
    }
    SetItemIndex(cobElevation, 0);
}

std::string ElevationClass(TLimits limits, const std::string& unit, int elevation) {
    const double factor = UnitFactor(unit);
    const double e = elevation;
    if (limits[LimitCount - 1] * factor < e) {
        return IntervalText(limits, factor, LimitCount - 1);
    }
    std::string result;
    // Every interval is tried, so with limits out of order the last match wins.
    for (int i = 0; i < LimitCount - 1; ++i) {
        if (limits[i] * factor < e && e <= limits[i + 1] * factor) {
            result = IntervalText(limits, factor, i);
        }
    }
    return result;
}
