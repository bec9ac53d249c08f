/*
 * Pins the exact text that FormatNumber and ShortestNumber give for doubles. The first takes a
 * width and a number of decimals and changes from fixed to general notation for large values; the
 * second has to give text that reads back to the identical double.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <string>

namespace brenvale {
namespace {

// The width sets the limit for fixed notation but adds no padding: 2.5 with width 7 and 3 decimals
// is "2.500", without leading spaces.
struct FormatCase {
    int width;
    int decimals;
    double x;
    const char* text;
};

// The limit on the size of x is 10^(width - decimals). Width 7 with 3 decimals gives 10^4, width 8
// with 2 gives 10^6, so 1.5e6 is already general.
TEST(FormatNumberTest, FixedBelowTheLimitGeneralAbove) {
    const FormatCase cases[] = {
        {10, 3, 12.3456, "12.346"},
        {8, 2, -0.5, "-0.50"},
        {10, 2, 1.5e8, "150000000"},  // 1.5e8 >= 10^8: general notation
        {10, 2, 99999999.994, "99999999.99"},
        {10, 2, -1e20, "-1E+20"},
        {10, 3, 1e20, "1E+20"},
        {7, 3, 2.5, "2.500"},
        {14, 1, 5750143.75, "5750143.8"},
        {11, 2, 1.5e9, "1500000000"},
        {8, 2, 1.5e6, "1500000"},
        {10, 2, 2.675, "2.67"},  // the binary value lies just below the half
        {10, 2, 0.125, "0.12"},  // an exact binary half rounds to even, as printf does
        {10, 2, -0.001, "-0.00"},
        {6, 2, 0, "0.00"},
        {3, 3, 0.5, "0.500"},  // W <= D: the limit is 1
        {3, 3, 1.5, "1.5"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatNumber(c.width, c.decimals, c.x), c.text)
            << c.width << "," << c.decimals << "," << c.x;
    }
}

TEST(FormatNumberTest, IgnoresACommaDecimalLocale) {
    // Copied into a string because a later setlocale call may overwrite the buffer it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    const std::string fixed = FormatNumber(10, 2, 1.5);
    const std::string general = FormatNumber(10, 2, 1.25e12);
    // The old locale is back before the checks, so it also holds for the tests that follow.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(fixed, "1.50");
    EXPECT_EQ(general, "1.25E+12");
}

TEST(ShortestNumberTest, ReadsBackToTheSameNumber) {
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},    {0.1 + 0.2, "0.30000000000000004"},       {5e-4, "5e-04"},  {-0.0, "-0"},
        {1e21, "1e+21"}, {5750143.767893314, "5750143.767893314"}, {-12.5, "-12.5"}, {60, "60"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShortestNumber(c.x), c.text);
    }
    // Values of every size, with long binary fractions, read back exactly.
    for (double x = 1e-9 / 3; x < 1e12; x *= 7.31) {
        for (double value : {x, -x}) {
            const std::string text = ShortestNumber(value);
            double back = 0;
            // from_chars ignores the locale. If it read nothing, back would stay 0 and differ from
            // the value, which is not zero here.
            std::from_chars(text.data(), text.data() + text.size(), back);
            EXPECT_EQ(back, value) << text;
        }
    }
}

}  // namespace
}  // namespace brenvale
