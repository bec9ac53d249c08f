/*
 * Exercises the small text helpers: replacing, searching, trimming, quoting file text in messages,
 * reading a whole number from a line, and writing numbers and station labels. The cases dwell on
 * edges such as empty search text, missing words, bytes outside ASCII and numbers too wide for
 * their field. Failures are expected as BrenvaleError with an exact text.
 */
#include "common/text_tools.h"

#include <gtest/gtest.h>

#include "common/error.h"
#include "common/number_format.h"
#include "common/words.h"

namespace brenvale {
namespace {

TEST(TextToolsTest, ReplaceAllNeverOverlaps) {
    // The search goes on after the match and does not look back at inserted text. The first two
    // commas become ",0," and the third is left over, so the result can still hold ",,".
    EXPECT_EQ(ReplaceAll(",,,", ",,", ",0,"), ",0,,");
    EXPECT_EQ(ReplaceAll("2,52,3,0, 6, 6, , , 0.95, 0, ,,,", ",,", ",0,"),
              "2,52,3,0, 6, 6, , , 0.95, 0, ,0,,");
    EXPECT_EQ(ReplaceAll("aAa", "a", "b"), "bAb");  // letter case matters
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    // The replacement contains the search text; rescanning it would never end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(TextToolsTest, SmallTextTools) {
    // Positions count from 1, so 0 is free to mean "not found".
    EXPECT_EQ(LastPosition("aa", "aaa"), 1);  // found from the left without overlap
    EXPECT_EQ(LastPosition(".", "a.b.c"), 4);
    EXPECT_EQ(LastPosition("x", "abc"), 0);
    EXPECT_EQ(LastPosition("", "abc"), 0);

    EXPECT_EQ(WordCount("  one  two\tthree "), 2);  // a tab belongs to its word
    EXPECT_EQ(WordCount("   "), 0);
    EXPECT_EQ(Trim(" \t12.5\r "), "12.5");
    EXPECT_EQ(TrimOf(" \t12.5\r ", " \t"), "12.5\r");
    EXPECT_EQ(TrimOf("   ", " "), "");
    EXPECT_EQ(UpperCaseAscii("Current Plan=p03 \xC3\xA9"), "CURRENT PLAN=P03 \xC3\xA9");
}

// What messages quote of texts from files: 80 whole characters at most, and no NUL byte that
// would cut the message where it is printed.
TEST(TextToolsTest, MessagesQuoteShortExcerpts) {
    const std::string e = "\xC3\xA9";  // one character, two bytes
    EXPECT_EQ(MessageExcerpt(std::string(80, 'x')), std::string(80, 'x'));
    EXPECT_EQ(MessageExcerpt(std::string(81, 'x')), std::string(80, 'x') + "...");
    EXPECT_EQ(MessageExcerpt(std::string(79, 'x') + e), std::string(79, 'x') + e);
    // The limit counts characters, not bytes: 79 letters and one two-byte character fit, and a
    // second one is dropped whole, never split.
    EXPECT_EQ(MessageExcerpt(std::string(79, 'x') + e + e), std::string(79, 'x') + e + "...");
    EXPECT_EQ(MessageExcerpt(""), "");
    // The literal is in two pieces because a hex escape takes in every hex digit after it, here
    // the "1".
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBF"
                                   "1 2"),
              "1 2");
    EXPECT_EQ(WithoutByteOrderMark("1 \xEF\xBB\xBF"), "1 \xEF\xBB\xBF");
    // The length 4 is needed: built from the bare literal, the string would end at the first NUL.
    EXPECT_STREQ(BrenvaleError(std::string("a\0b\0", 4)).what(), "a\\0b\\0");
}

TEST(TextToolsTest, NthWordAsInteger) {
    EXPECT_EQ(NthWordAsInteger("#STA/ELEV  63 ", 2), 63);
    EXPECT_EQ(NthWordAsInteger("a -7", 2), -7);
    EXPECT_EQ(NthWordAsInteger("a", 2), 0);
    // A fraction, trailing letters and a value beyond 32 bits are refused, while a missing word
    // reads as 0.
    for (const char* line : {"n 1.5", "n 12a", "n 99999999999"}) {
        try {
            NthWordAsInteger(line, 2);
            FAIL() << line;
        } catch (const BrenvaleError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Can not assign an interger from " + NthWord(line, 2) + " ");
        }
    }
}

TEST(TextToolsTest, FormatNumberTrimmed) {
    const struct {
        int width;
        int decimals;
        double x;
        const char* text;
    } cases[] = {
        {10, 2, 12.5, "12.5"},       {10, 2, 100, "100"},       {10, 2, 0, "0"},
        {10, 2, 3.10, "3.1"},        {10, 2, -0.25, "-0.25"},   {12, 4, 1218.5, "1218.5"},
        {12, 4, 5.4, "5.4"},         {12, 4, 113340, "113340"}, {10, 2, 1e20, "1E+20"},
        {10, 2, 1.5e8, "150000000"},  // general notation: no point to trim
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumberTrimmed(c.width, c.decimals, c.x), c.text) << c.x;
    }
}

TEST(TextToolsTest, FormatStationLabel) {
    // A station on a full hundred shows its count of hundreds (1200 gives "12"); others show just
    // the signed rest (1234.56 gives "+34.56"). A rest of 0.4 or 0.5 still counts as on the
    // hundred.
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {1200, "12"},       {1250, "+50"},  {1205, "+05"},        {1234.56, "+34.56"},
        {1209.95, "+9.95"}, {1200.4, "12"}, {-1234.56, "-34.56"}, {-1200, "-12"},
        {0, "0"},           {-0.5, "0"},    {1250.5, "+50.5"},    {-1205, "-05"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatStationLabel(c.x), c.text) << c.x;
    }
}

}  // namespace
}  // namespace brenvale
