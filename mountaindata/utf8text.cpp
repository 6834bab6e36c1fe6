#include "mountaindata/utf8text.h"

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char b, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return b >= low && b <= high;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string result;
    result.reserve(text.size());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            result.push_back(b0);
            ++i;
            continue;
        }
        // Length and the allowed range of the second byte, which rules out overlong forms,
        // surrogates and values above U+10FFFF in one check.
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        char32_t value = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2;
            value = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3;
            value = b0 & 0x0F;
            if (b0 == 0xE0) {
                low = 0xA0;
            } else if (b0 == 0xED) {
                high = 0x9F;
            }
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4;
            value = b0 & 0x07;
            if (b0 == 0xF0) {
                low = 0x90;
            } else if (b0 == 0xF4) {
                high = 0x8F;
            }
        }
        bool wellFormed = length != 0 && i + length <= size;
        for (size_t k = 1; wellFormed && k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            wellFormed = k == 1 ? IsContinuation(b, low, high) : IsContinuation(b);
            value = (value << 6) | (b & 0x3F);
        }
        if (wellFormed) {
            result.push_back(value);
            i += length;
        } else {
            // Only the offending byte is consumed, so the bytes after it are decoded afresh.
            result.push_back(Replacement);
            ++i;
        }
    }
    return result;
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string result;
    result.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = Replacement;
        }
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (c >> 6)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (c >> 12)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (c >> 18)));
            result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return result;
}

bool IsTrimmed(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xA0 || c == 0x2007 || c == 0x200E ||
           c == 0x200F || c == 0xFEFF;
}

std::u32string Trim(const std::u32string& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsTrimmed(text[first])) {
        ++first;
    }
    while (last > first && IsTrimmed(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

std::string Utf8Trim(const std::string& text) {
    return EncodeUtf8(Trim(DecodeUtf8(text)));
}

std::u32string Copy(const std::u32string& text, size_t first, size_t count) {
    if (first == 0) {
        first = 1;
    }
    if (first > text.size()) {
        return std::u32string();
    }
    return text.substr(first - 1, count);
}

std::vector<std::u32string> SplitAtCommaBlank(std::u32string text) {
    static const std::u32string separator = U", ";
    std::vector<std::u32string> entries;
    do {
        const size_t p = text.find(separator);
        if (p == std::u32string::npos) {
            entries.push_back(std::move(text));
            text.clear();
        } else {
            entries.push_back(text.substr(0, p));
            text.erase(0, p + separator.size());
        }
    } while (!text.empty());
    return entries;
}
