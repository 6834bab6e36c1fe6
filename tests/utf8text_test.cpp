/*
 * Checks the UTF-8 helpers: decoding, encoding, trimming, copying by character position and
 * splitting at a comma and a blank. Decoding, trimming, copying and splitting are driven by
 * tables, where each labelled case is handed to one parameterised test that compares a single call
 * with the expected value. Encoding and the trimmed character set are checked by plain tests with
 * inline data, and one of these feeds the encoder's output back into the decoder.
 */
#include "mountaindata/utf8text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Expected in place of each undecodable byte. Its own UTF-8 form is EF BF BD, which the encoding
// and trimming tests spell out as bytes.
constexpr char32_t R = 0xFFFD;

struct DecodeCase {
    // Also becomes the test's name through the lambda of the suite, so it must be unique within
    // its table and hold only letters, digits and underscores.
    const char* label;
    // A plain literal converts only up to its first NUL, so a case containing one passes the
    // length explicitly.
    std::string bytes;
    std::u32string expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. It keeps raw, possibly malformed bytes out of the test output.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.label;
}

class DecodeUtf8Test : public testing::TestWithParam<DecodeCase> {};

// The count of replacements matters: "x" followed by E2 82 must give two of them, not one for the
// whole broken sequence.
TEST_P(DecodeUtf8Test, DecodesEachCharacterOrOneReplacementPerBadByte) {
    EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// Covers the lowest and highest value of the multi-byte lengths and both edges of the surrogate
// gap. For example, C2 80 carries the bits 2 and 0, so 2 * 64 + 0 = 0x80. Literals are split where
// a hex digit follows an escape, since "\xBFa" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, DecodeUtf8Test,
    testing::Values(DecodeCase{"empty", "", U""}, DecodeCase{"ascii", "Ama Dablam", U"Ama Dablam"},
                    DecodeCase{"nul_kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
                    DecodeCase{"two_bytes", "Gro\xC3\x9F", U"Gro\u00DF"},
                    DecodeCase{"three_bytes", "\xE2\x82\xAC", U"\u20AC"},
                    DecodeCase{"four_bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                    DecodeCase{"lowest_two", "\xC2\x80", U"\u0080"},
                    DecodeCase{"highest_two", "\xDF\xBF", U"\u07FF"},
                    DecodeCase{"lowest_three", "\xE0\xA0\x80", U"\u0800"},
                    DecodeCase{"below_surrogates", "\xED\x9F\xBF", U"\uD7FF"},
                    DecodeCase{"above_surrogates", "\xEE\x80\x80", U"\uE000"},
                    DecodeCase{"highest_three", "\xEF\xBF\xBF", U"\uFFFF"},
                    DecodeCase{"lowest_four", "\xF0\x90\x80\x80", U"\U00010000"},
                    DecodeCase{"highest_four", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                    DecodeCase{"bom_is_a_character",
                               "\xEF\xBB\xBF"
                               "a",
                               U"\uFEFFa"}),
    [](const auto& info) { return std::string(info.param.label); });

// Overlong forms are refused although their bits yield a value: C0 AF would give 0x2F, which fits
// in one byte. F4 90 80 80 would give 0x110000, one past the last code point. After a bad byte
// decoding resumes at the very next one, so C3 C3 A9 still yields U+00E9.
INSTANTIATE_TEST_SUITE_P(
    Invalid, DecodeUtf8Test,
    testing::Values(DecodeCase{"lone_continuation",
                               "a\x80"
                               "b",
                               {U'a', R, U'b'}},
                    DecodeCase{"overlong_two_c0", "\xC0\xAF", {R, R}},
                    DecodeCase{"overlong_two_c1", "\xC1\xBF", {R, R}},
                    DecodeCase{"overlong_three", "\xE0\x80\xAF", {R, R, R}},
                    DecodeCase{"overlong_three_high", "\xE0\x9F\xBF", {R, R, R}},
                    DecodeCase{"overlong_four", "\xF0\x8F\xBF\xBF", {R, R, R, R}},
                    DecodeCase{"surrogate_low", "\xED\xA0\x80", {R, R, R}},
                    DecodeCase{"surrogate_high", "\xED\xBF\xBF", {R, R, R}},
                    DecodeCase{"above_10ffff", "\xF4\x90\x80\x80", {R, R, R, R}},
                    DecodeCase{"lead_f5", "\xF5\x80\x80\x80", {R, R, R, R}},
                    DecodeCase{"bytes_fe_ff", "\xFE\xFF", {R, R}},
                    DecodeCase{"truncated_at_end", "x\xE2\x82", {U'x', R, R}},
                    DecodeCase{"truncated_four_at_end", "\xF0\x9F\x98", {R, R, R}},
                    DecodeCase{"truncated_before_ascii",
                               "\xE2\x82"
                               "A",
                               {R, R, U'A'}},
                    DecodeCase{"truncated_before_valid", "\xC3\xC3\xA9", {R, U'\u00E9'}},
                    DecodeCase{"lead_only", "\xC3", {R}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(EncodeUtf8Test, RoundTripsEveryLength) {
    const std::u32string text = U"a\u00E9\u20AC\U0001F600\U0010FFFF";
    // Fixed bytes are compared as well as the round trip, because an error shared by encoder and
    // decoder would cancel out in the latter.
    EXPECT_EQ(EncodeUtf8(text), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
}

TEST(EncodeUtf8Test, WritesReplacementForValuesWithoutEncoding) {
    // The casts are needed because a character literal cannot name a surrogate or a value above
    // 0x10FFFF.
    const std::u32string text = {U'a', static_cast<char32_t>(0xD800),
                                 static_cast<char32_t>(0x110000), U'b'};
    EXPECT_EQ(EncodeUtf8(text),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
}

TEST(IsTrimmedTest, RemovesExactlyTheListedCharacters) {
    // Samples with both ends of the runs 0x00 to 0x20 and 0x7F to 0xA0, then single characters.
    const std::vector<char32_t> trimmed = {0x00, 0x09, 0x0A, 0x0D,   0x1F,   0x20,   0x7F,
                                           0x80, 0x9F, 0xA0, 0x2007, 0x200E, 0x200F, 0xFEFF};
    for (char32_t c : trimmed) {
        EXPECT_TRUE(IsTrimmed(c)) << std::hex << static_cast<unsigned>(c);
    }
    // Neighbours of the listed ranges and other space-like characters stay.
    const std::vector<char32_t> kept = {U'a',   U'#',   0x21,   0x7E,   0xA1,   0xAD,
                                        0x2000, 0x2006, 0x2008, 0x200B, 0x200D, 0x2028,
                                        0x202F, 0x3000, 0xFEFE, 0xFFFD};
    for (char32_t c : kept) {
        EXPECT_FALSE(IsTrimmed(c)) << std::hex << static_cast<unsigned>(c);
    }
}

struct TrimCase {
    const char* label;
    std::string text;
    std::string expected;
};
void PrintTo(const TrimCase& c, std::ostream* os) {
    *os << c.label;
}

class Utf8TrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(Utf8TrimTest, TrimsBothEndsOnly) {
    EXPECT_EQ(Utf8Trim(GetParam().text), GetParam().expected);
}

// The result is not always a slice of the input: the byte FF survives trimming but comes back as
// EF BF BD. U+3000, written E3 80 80, is not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8TrimTest,
    testing::Values(TrimCase{"empty", "", ""}, TrimCase{"blanks_only", " \t \r\n", ""},
                    TrimCase{"inner_blanks_kept", "  Mont  Blanc \t", "Mont  Blanc"},
                    TrimCase{"no_break_spaces", "\xC2\xA0\xE2\x80\x87K2\xEF\xBB\xBF", "K2"},
                    TrimCase{"direction_marks",
                             "\xE2\x80\x8F"
                             "Elbrus\xE2\x80\x8E",
                             "Elbrus"},
                    TrimCase{"c1_control",
                             "\xC2\x85"
                             "Aconcagua\xC2\x9F",
                             "Aconcagua"},
                    TrimCase{"nul_at_end", std::string("Denali\0", 7), "Denali"},
                    TrimCase{"other_space_kept",
                             "\xE3\x80\x80"
                             "Fuji",
                             "\xE3\x80\x80"
                             "Fuji"},
                    TrimCase{"accents_kept",
                             " \xC3\x89"
                             "crins ",
                             "\xC3\x89"
                             "crins"},
                    TrimCase{"bad_byte_is_not_blank", " \xFF ", "\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.label); });

struct CopyCase {
    const char* label;
    // One-based: 2 with a count of 3 takes "bcd" from the six characters of the test's text.
    size_t first;
    size_t count;
    std::u32string expected;
};
void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.label;
}

class CopyTest : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyTest, CountsFromOneAndStopsAtTheEnd) {
    EXPECT_EQ(Copy(U"\u00E9bcdef", GetParam().first, GetParam().count), GetParam().expected);
}

// A start beyond the end gives an empty text, where substr would throw for 100. With npos as
// count, first + count wraps round (3 + npos is 2), so the end cannot be found by plain addition.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyTest,
    testing::Values(CopyCase{"from_start", 1, 2, U"\u00E9b"}, CopyCase{"middle", 2, 3, U"bcd"},
                    CopyCase{"reaches_past_end", 5, 10, U"ef"}, CopyCase{"last_char", 6, 1, U"f"},
                    CopyCase{"just_past_end", 7, 3, U""}, CopyCase{"far_past_end", 100, 3, U""},
                    CopyCase{"zero_count", 2, 0, U""},
                    CopyCase{"rest_of_text", 3, std::u32string::npos, U"cdef"}),
    [](const auto& info) { return std::string(info.param.label); });

struct SplitCase {
    const char* label;
    std::u32string text;
    std::vector<std::u32string> expected;
};
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.label;
}

class SplitAtCommaBlankTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitAtCommaBlankTest, SplitsOnlyAtCommaAndOneBlank) {
    EXPECT_EQ(SplitAtCommaBlank(GetParam().text), GetParam().expected);
}

// Parts are not trimmed, so a second blank stays with the next part. Empty parts are kept at the
// start and in the middle but not after a trailing separator, so "Nepal, " and "Nepal" split
// alike; an empty text still gives one part.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitAtCommaBlankTest,
    testing::Values(SplitCase{"empty_gives_one_empty", U"", {U""}},
                    SplitCase{"single", U"Nepal", {U"Nepal"}},
                    SplitCase{"two", U"Nepal, China", {U"Nepal", U"China"}},
                    SplitCase{"comma_without_blank", U"Nepal,China", {U"Nepal,China"}},
                    SplitCase{"empty_between", U"Nepal, , China", {U"Nepal", U"", U"China"}},
                    SplitCase{"second_blank_stays", U"Nepal,  China", {U"Nepal", U" China"}},
                    SplitCase{"leading_separator", U", China", {U"", U"China"}},
                    SplitCase{"trailing_separator_adds_nothing", U"Nepal, ", {U"Nepal"}},
                    SplitCase{"blank_before_comma_stays", U"Nepal , China", {U"Nepal ", U"China"}},
                    SplitCase{
                        "accents", U"\u00D6sterreich, Italien", {U"\u00D6sterreich", U"Italien"}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
