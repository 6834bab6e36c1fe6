#pragma once

#include <cstdint>
#include <string>

// Signed decimal text to a 32-bit integer: blanks or tabs in front allowed, then an optional
// "+" or "-", then digits and nothing after them. Anything else, an empty text, or a value
// outside the 32-bit range throws EConvertError "\"<text>\" is an invalid integer".
int32_t StrToInt(const std::string& text);
