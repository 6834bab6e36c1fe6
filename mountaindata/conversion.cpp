#include "mountaindata/conversion.h"

#include <limits>

#include "mountaindata/errors.h"

int32_t StrToInt(const std::string& text) {
    const auto fail = [&text]() { return EConvertError("\"" + text + "\" is an invalid integer"); };
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) {
        throw fail();
    }
    // Accumulated as a magnitude in 64 bits so that the lowest 32-bit value fits and an overlong
    // digit string stops before it can overflow.
    const int64_t maxMagnitude = negative
                                     ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                     : static_cast<int64_t>(std::numeric_limits<int32_t>::max());
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            throw fail();
        }
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > maxMagnitude) {
            throw fail();
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
