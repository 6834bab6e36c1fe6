#include "quiz/accents.h"

#include "mountaindata/utf8text.h"

namespace {

// Each accented lower-case letter with its plain letter. The upper-case forms of the Latin-1
// letters lie 0x20 below the lower-case ones, so the table serves both cases.
constexpr std::u32string_view AccentedLetters = U"áàâäãéèêëíîïóôöúùûüçñ";
constexpr std::u32string_view PlainLetters = U"aaaaaeeeeiiiooouuuucn";
constexpr char32_t CaseOffset = 0x20;

char32_t Fold(char32_t c) {
    for (size_t i = 0; i < AccentedLetters.size(); ++i) {
        if (c == AccentedLetters[i]) {
            return PlainLetters[i];
        }
        if (c == AccentedLetters[i] - CaseOffset) {
            return PlainLetters[i] - CaseOffset;
        }
    }
    return c;
}

}  // namespace

std::string RemoveAccents(const std::string& text) {
    std::u32string folded = DecodeUtf8(text);
    for (char32_t& c : folded) {
        c = Fold(c);
    }
    return EncodeUtf8(folded);
}
