#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Signed decimal text to a 32-bit integer: blanks or tabs in front allowed, then an optional
// "+" or "-", then digits and nothing after them. Anything else, an empty text, or a value
// outside the 32-bit range throws EConvertError "\"<text>\" is an invalid integer", with the
// text as ErrorText shows it.
int32_t StrToInt(std::string_view text);

// The text as an error message shows it: control bytes (U+0000..U+001F, U+007F) written as
// \xHH and a backslash doubled, so that nothing is lost or cut where the message passes as a
// C string (a NUL byte shows as \x00).
std::string ErrorText(std::string_view text);
