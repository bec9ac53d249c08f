/*
 * Checks which texts are read as numbers and how refusals are reported. The Try functions answer
 * with an empty optional, while ParseDouble and ParseInteger throw a BrenvaleError that quotes the
 * text.
 */
#include "common/number_parse.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace brenvale {
namespace {

TEST(NumberParseTest, AcceptsPlainDecimalsOnly) {
    const struct {
        const char* text;
        double value;
    } accepted[] = {{"12.5", 12.5}, {"  12.5  ", 12.5}, {"\t-3\t", -3}, {"+4", 4},
                    {"5.", 5},      {".5", 0.5},        {"1e3", 1000},  {"1.5E-2", 0.015},
                    {"-0", -0.0},   {"007", 7}};
    for (const auto& c : accepted) {
        const auto value = TryParseDouble(c.text);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
    // "1e999" is well formed but too large for a double, and is refused, not turned into infinity.
    for (const char* text : {"", "   ", ".", "-", "1,5", "1.2.3", "inf", "nan", "0x10", "1e", "1e+",
                             "e5", "+-1", "1 2", "12a", "1e999"}) {
        EXPECT_FALSE(TryParseDouble(text).has_value()) << text;
    }
}

TEST(NumberParseTest, ConversionErrorsNameTheText) {
    try {
        ParseDouble("abc");
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const BrenvaleError& e) {
        EXPECT_STREQ(e.what(), "\"abc\" is not a valid floating point value");
    }
    try {
        ParseInteger("1.5");
        FAIL();
    } catch (const BrenvaleError& e) {
        EXPECT_STREQ(e.what(), "\"1.5\" is not a valid integer value");
    }
    EXPECT_EQ(ParseInteger(" 42 "), 42);
    EXPECT_EQ(ParseInteger("-7"), -7);
    // Beyond 2147483647, so it is refused, not wrapped.
    EXPECT_FALSE(TryParseInteger("99999999999").has_value());
}

// A tab is not blank here, although TryParseDouble skips tabs around a number.
TEST(NumberParseTest, BlankMeansSpacesOnly) {
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank("    "));
    EXPECT_FALSE(IsBlank(" \t "));
    EXPECT_FALSE(IsBlank(" 0 "));
}

}  // namespace
}  // namespace brenvale
