/*
 * Pins down how text is fitted to a fixed width by padding, centring or framing in stars,
 * including text longer than the width and widths of zero or less.
 */
#include "common/text_fields.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

TEST(TextFieldsTest, PadRightFillsOrCuts) {
    EXPECT_EQ(PadRight("Time", 8), "Time    ");
    EXPECT_EQ(PadRight("Maximum Summary:", 10), "Maximum Su");
    // A width of zero or less sets no limit: the text comes back whole instead of being cut to
    // nothing.
    EXPECT_EQ(PadRight("abc", 0), "abc");
    EXPECT_EQ(PadRight("abc", -2), "abc");
}

TEST(TextFieldsTest, CenterTextGivesTheOddSpaceToTheRight) {
    EXPECT_EQ(CenterText("(ft)", 10), "   (ft)   ");
    EXPECT_EQ(CenterText("Ys", 7), "  Ys   ");
    EXPECT_EQ(CenterText("2.500", 8), " 2.500  ");
    EXPECT_EQ(CenterText("Lowest Ys(ft)", 14), "Lowest Ys(ft) ");
    EXPECT_EQ(CenterText("toolong", 4), "tool");
    EXPECT_EQ(CenterText("abc", 0), "abc");
    EXPECT_EQ(CenterText("", 3), "   ");
}

TEST(TextFieldsTest, StarBannerIsExactlyTheWidth) {
    const std::string banner = StarBanner(60, "Tidal Flow Through A Contracted Bridge Opening");
    EXPECT_EQ(banner, "*      Tidal Flow Through A Contracted Bridge Opening      *");
    EXPECT_EQ(banner.size(), 60u);
    // 58 places between the stars less 17 letters leave 41 blanks: 20 left, 21 right.
    EXPECT_EQ(StarBanner(60, "Brenvale2 Program"),
              "*                    Brenvale2 Program                     *");
    EXPECT_EQ(StarBanner(5, "abcd"), "abcd");  // too long for the stars
}

}  // namespace
}  // namespace brenvale
