/*
 * Covers splitting lines into words, at spaces alone or at spaces and tabs, and turning words into
 * numbers or judging whether they look like one.
 */
#include "common/words.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace brenvale {
namespace {

TEST(WordsTest, NthWordSplitsOnSpacesOnly) {
    EXPECT_EQ(NthWord("  1.00   2.345", 2), "2.345");
    EXPECT_EQ(NthWord("one", 2), "");
    EXPECT_EQ(NthWord("one two", 0), "one");
    EXPECT_EQ(NthWord("a\tb c", 1), "a\tb");
    EXPECT_EQ(NthWord("\f---Page", 1), "\f---Page");
    EXPECT_EQ(NthWord("", 1), "");
}

TEST(WordsTest, BlankSeparatedWordsSplitOnSpacesAndTabs) {
    EXPECT_EQ(BlankSeparatedWords(" 12\t3  45 "), (std::vector<std::string>{"12", "3", "45"}));
    EXPECT_TRUE(BlankSeparatedWords(" \t ").empty());
}

TEST(WordsTest, NthWordAsNumber) {
    EXPECT_EQ(NthWordAsNumber("0.5", 1), 0.5);
    // A missing word reads as 0, whereas a word that is present but not a number throws.
    EXPECT_EQ(NthWordAsNumber("0.5", 2), 0);
    try {
        NthWordAsNumber("1.5 abc", 2);
        FAIL();
    } catch (const BrenvaleError& e) {
        EXPECT_STREQ(e.what(), "Can not assign a double from abc ");
    }
}

TEST(WordsTest, LooksNumericIsLoose) {
    // Digits, signs and points pass in whatever order, so a true result does not promise that the
    // word converts; an exponent fails.
    for (const char* word : {"-12.50", "1.2.3", "-", ".5", "+3", " 42\t"}) {
        EXPECT_TRUE(LooksNumeric(word)) << word;
    }
    for (const char* word : {"1.5E3", "Maximum", "", "  ", "12a", "\fPage"}) {
        EXPECT_FALSE(LooksNumeric(word)) << word;
    }
}

}  // namespace
}  // namespace brenvale
