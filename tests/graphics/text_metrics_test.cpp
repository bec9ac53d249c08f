#include "graphics/text_metrics.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

struct WidthCase {
    const char* text;
    int pixelHeight;
    int width;
};

// At a pixel height of 2048 the width is the sum of the advances in font units.
TEST(TextMetricsTest, WidthsOfArial) {
    const WidthCase cases[] = {
        {"", 16, 0},
        {"0", 2048, 1139},
        {" ", 2048, 569},
        {"Wim", 2048, 1933 + 455 + 1706},
        {"\xC2\xB0", 2048, 819},  // degree sign
        {"12.5\xC2\xB0", 2048, 3 * 1139 + 569 + 819},
        {"\xC3\xA9", 2048, 1139},  // e acute
        {"0.00", 16, 31},          // 3986 units at 16 px: 31.14
        {"Hello", 12, 27},         // 4667 units at 12 px: 27.35
        {"0", 1024, 570},          // 569.5: the half goes to the even neighbour
        {" ", 1024, 284},          // 284.5 likewise
        {"00", 3, 3},              // 3.34
    };
    const TTextMetrics& metrics = BuiltinTextMetrics();
    for (const WidthCase& c : cases) {
        EXPECT_EQ(metrics.TextWidth("Arial", c.pixelHeight, c.text), c.width) << c.text;
    }
}

// Code points outside the table and bytes that are not UTF-8 each measure as one "?".
TEST(TextMetricsTest, UnknownAndMalformedCharactersMeasureAsQuestionMarks) {
    const int question = 1139;
    const WidthCase cases[] = {
        {"\xE2\x82\xAC", 2048, question},  // euro sign, not in the table
        {"\t", 2048, question},            // a control character
        {"\x7F", 2048, question},
        {"\xF0\x9F\x98\x80", 2048, question},  // outside the basic plane
        {"\xFF", 2048, question},
        {"\xB0", 2048, question},  // a stray continuation byte
        {"\xC2", 2048, question},  // cut off at the end
        {"\xC2"
         "A",
         2048, question + 1366},               // the next byte is not a continuation
        {"\xC0\x80", 2048, 2 * question},      // overlong: both bytes are malformed
        {"\xED\xA0\x80", 2048, 3 * question},  // a surrogate
        {"a\xE2\x82", 2048, 1139 + 2 * question},
    };
    const TTextMetrics& metrics = BuiltinTextMetrics();
    for (const WidthCase& c : cases) {
        EXPECT_EQ(metrics.TextWidth("Arial", c.pixelHeight, c.text), c.width) << c.text;
    }
}

TEST(TextMetricsTest, ProportionalFontsAreMeasuredAsArialAt96PixelsPerInch) {
    const TTextMetrics& metrics = BuiltinTextMetrics();
    EXPECT_EQ(metrics.TextWidth("Times New Roman", 2048, "iiii"), 4 * 455);
    EXPECT_EQ(metrics.TextWidth("", 100, "Station"), metrics.TextWidth("Arial", 100, "Station"));
    EXPECT_EQ(metrics.TextHeight("Arial", 2048), 1854 + 434);
    EXPECT_EQ(metrics.PixelsPerInch(), 96);
}

// The printed report's faces: every character, known or not, one advance of Liberation Mono.
TEST(TextMetricsTest, FixedPitchFontsAreMeasuredAsLiberationMono) {
    const TTextMetrics& metrics = BuiltinTextMetrics();
    for (const char* name : {"Liberation Mono", "Courier New", "courier", "Monospace"}) {
        EXPECT_EQ(metrics.TextWidth(name, 2048, "iiWW"), 4 * 1229) << name;
        EXPECT_EQ(metrics.TextWidth(name, 2048, "\xE2\x82\xAC\xFF"), 2 * 1229) << name;
        EXPECT_EQ(metrics.TextHeight(name, 2048), 1705 + 615) << name;
    }
    // 94 pixels: 106.48 high, 56.41 a character.
    EXPECT_EQ(metrics.TextHeight("Liberation Mono", 94), 106);
    EXPECT_EQ(metrics.TextWidth("Liberation Mono", 94, "0123456789"), 564);
}

}  // namespace
}  // namespace brenvale
