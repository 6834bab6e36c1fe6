#include "mountaindata/conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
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
                         testing::Values("", " ", "    ", "\t", "abc", "950 ", "12\t", "1 2", "+",
                                         "-", "+-1", "--1", "- 5", "1.5", "1,2", "12a", "0x10",
                                         "$10", "1e3", "\n12",
                                         "\xC2\xA0"
                                         "12",
                                         "2147483648", "-2147483649", "99999999999999999999",
                                         "\xD9\xA1\xD9\xA2"));

}  // namespace
