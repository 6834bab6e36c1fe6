#include "mountaindata/conversion.h"

#include <limits>

#include "mountaindata/errors.h"

std::string ErrorText(std::string_view text) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            shown += "\\x";
            shown += Hex[b >> 4];
            shown += Hex[b & 0x0F];
        } else if (c == '\\') {
            shown += "\\\\";
        } else {
            shown += c;
        }
    }
    return shown;
}

int32_t StrToInt(std::string_view text) {
    const auto fail = [text]() {
        return EConvertError(TErrorKey::InvalidInteger, {ErrorText(text)});
    };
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
