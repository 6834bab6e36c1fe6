#include "mountaindata/conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "mountaindata/errors.h"

namespace {

struct ValidCase {
    const char* label;
    std::string text;
    int32_t expected;
};
void PrintTo(const ValidCase& c, std::ostream* os) {
    *os << c.label;
}

class StrToIntValidTest : public testing::TestWithParam<ValidCase> {};

TEST_P(StrToIntValidTest, Converts) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrToIntValidTest,
    testing::Values(ValidCase{"zero", "0", 0}, ValidCase{"plain", "8848", 8848},
                    ValidCase{"plus", "+7", 7}, ValidCase{"minus", "-42", -42},
                    ValidCase{"minus_zero", "-0", 0}, ValidCase{"leading_zeros", "0007", 7},
                    ValidCase{"right_aligned", " 950", 950}, ValidCase{"leading_tab", "\t12", 12},
                    ValidCase{"blanks_and_tabs_then_sign", " \t -5", -5},
                    ValidCase{"largest", "2147483647", 2147483647},
                    ValidCase{"smallest", "-2147483648", INT32_MIN},
                    ValidCase{"many_leading_zeros", "000000000000000001", 1}),
    [](const auto& info) { return std::string(info.param.label); });

class StrToIntInvalidTest : public testing::TestWithParam<const char*> {};

TEST_P(StrToIntInvalidTest, FailsNamingTheText) {
    const std::string text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "no error for \"" << text << "\"";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "\"" + text + "\" is an invalid integer");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToIntInvalidTest,
                         testing::Values("", " ", "    ", "abc", "950 ", "1 2", "+", "-", "+-1",
                                         "--1", "- 5", "1.5", "1,2", "12a", "0x10", "$10", "1e3",
                                         "\xC2\xA0"
                                         "12",
                                         "2147483648", "-2147483649", "99999999999999999999",
                                         "\xD9\xA1\xD9\xA2"));

// Control bytes, a NUL above all, would cut or garble the message where it passes as a C
// string or into a message box; they are shown as \xHH, and a backslash is doubled so that the
// escapes stay unambiguous.
struct ShownCase {
    const char* label;
    std::string text;
    std::string shown;
};
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.label;
}

class StrToIntControlBytesTest : public testing::TestWithParam<ShownCase> {};

TEST_P(StrToIntControlBytesTest, FailsShowingThemEscaped) {
    try {
        StrToInt(GetParam().text);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        const std::string message = "\"" + GetParam().shown + "\" is an invalid integer";
        EXPECT_EQ(std::string(e.what()), message);
        EXPECT_EQ(std::strlen(e.what()), message.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StrToIntControlBytesTest,
                         testing::Values(ShownCase{"nul_inside",
                                                   std::string("58\0"
                                                               "00",
                                                               5),
                                                   "58\\x0000"},
                                         ShownCase{"nul_alone", std::string(1, '\0'), "\\x00"},
                                         ShownCase{"tab_after", "12\t", "12\\x09"},
                                         ShownCase{"tab_alone", "\t", "\\x09"},
                                         ShownCase{"line_feed_before", "\n12", "\\x0A12"},
                                         ShownCase{"escape_and_delete", "1\x1B\x7F", "1\\x1B\\x7F"},
                                         ShownCase{"backslash", "1\\0", "1\\\\0"}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
