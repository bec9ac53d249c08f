/*
 * Checks how bridge and roadway tables move between typed texts, numbers and the bridge file.
 * CollectBridgeData turns texts into numbers and names the first column that fails; BridgeFileText
 * and WriteBridgeFile apply the same check but write the texts as typed. ReadBridgeText is more
 * lenient about cells than about structure: it leaves missing cells empty for the collection to
 * refuse later, but rejects bad counts and missing rows at once. Most tests start from VSection
 * and change one cell, so each expected message has a single cause.
 */
#include "geometry/bridge_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/error.h"
#include "common/safe_file.h"
#include "support/error_of.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

using test::ErrorOf;

// Deck rows are station, high chord, low chord, in the same order as the file's columns.
BridgeRoadwayTexts VSection() {
    BridgeRoadwayTexts texts;
    texts.Section = {{"0", "10"}, {"10", "0"}, {"20", "10"}};
    texts.Deck = {{"5", "12", "8"}, {"15", "12", "8"}};
    return texts;
}

TEST(CollectBridgeDataTest, TablesEndAtTheFirstBlankStation) {
    BridgeRoadwayTexts texts = VSection();
    texts.Section.push_back({"  ", "ignored"});
    // The elevation here is not a number, so this row would raise an error if reading went on past
    // the blank station above it.
    texts.Section.push_back({"30", "not read either"});
    const BridgeData data = CollectBridgeData(texts);
    EXPECT_EQ(data.SectionStation, (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(data.SectionElevation, (std::vector<double>{10, 0, 10}));
    EXPECT_EQ(data.LowChord, (std::vector<double>{8, 8}));

    // A blank first station ends the table before it starts, which gives zero rows and no error.
    texts.Section.insert(texts.Section.begin(), {"", ""});
    EXPECT_EQ(CollectBridgeData(texts).SectionCount(), 0);

    // The grid holds 500 rows: a longer list is read no further.
    texts.Section.assign(520, {"1", "2"});
    EXPECT_EQ(CollectBridgeData(texts).SectionCount(), 500);
}

TEST(CollectBridgeDataTest, NamesTheColumnThatDoesNotConvert) {
    // Only a blank station ends a table. A blank cell in another column of a row that has a
    // station is an error, as are a letter O in place of a zero and a decimal comma.
    const struct {
        void (*spoil)(BridgeRoadwayTexts&);
        const char* message;
    } cases[] = {
        {[](BridgeRoadwayTexts& t) { t.Section[1].Station = "1O"; },
         "Input Error: Stream section station"},
        {[](BridgeRoadwayTexts& t) { t.Section[2].Elevation = ""; },
         "Input Error: Stream section EL."},
        {[](BridgeRoadwayTexts& t) { t.Deck[0].Station = "5,5"; },
         "Input Error: Bridge deck station"},
        {[](BridgeRoadwayTexts& t) { t.Deck[1].HighChord = " "; },
         "Input Error: Bridge deck hi cord EL."},
        {[](BridgeRoadwayTexts& t) { t.Deck[1].LowChord = "x"; },
         "Input Error: Bridge deck low chord EL."},
    };
    for (const auto& c : cases) {
        BridgeRoadwayTexts texts = VSection();
        c.spoil(texts);
        EXPECT_EQ(ErrorOf([&] { CollectBridgeData(texts); }), c.message);
    }
}

TEST(BridgeFileTest, WritesCountsAndTextsAsTyped) {
    BridgeRoadwayTexts texts = VSection();
    texts.Section[1].Elevation = "0.00";
    texts.Deck[0].HighChord = "12.50";
    // The first line holds the section and deck row counts, and the section rows come before the
    // deck rows. Trailing zeros such as 12.50 survive because the texts are written, not the
    // converted numbers.
    EXPECT_EQ(BridgeFileText(texts), "3 2\r\n0 10\r\n10 0.00\r\n20 10\r\n5 12.50 8\r\n15 12 8\r\n");
    texts.Deck.clear();
    EXPECT_EQ(BridgeFileText(texts), "3 0\r\n0 10\r\n10 0.00\r\n20 10\r\n");

    // Although texts are written as typed, each must still convert, so a file that cannot be
    // collected is not produced.
    texts.Section[0].Elevation = "ten";
    EXPECT_EQ(ErrorOf([&] { BridgeFileText(texts); }), "Input Error: Stream section EL.");
}

TEST(BridgeFileTest, ReadsWhatItWrote) {
    const fs::path folder = test::TestFolder("brf-round-trip");
    const std::string name = (folder / "crossing.brf").string();
    BridgeRoadwayTexts texts = VSection();
    texts.Section[0].Station = "0.000";
    WriteBridgeFile(name, texts);
    const BridgeRoadwayTexts back = ReadBridgeFile(name);
    ASSERT_EQ(back.Section.size(), 3u);
    ASSERT_EQ(back.Deck.size(), 2u);
    EXPECT_EQ(back.Section[0].Station, "0.000");
    EXPECT_EQ(back.Deck[1].LowChord, "8");
    // Comparing whole contents also covers the counts, the line ends and the spacing.
    EXPECT_EQ(BridgeFileText(back), ReadWholeFile(name));

    // A write refused by the collection leaves the file as it was.
    texts.Deck[0].LowChord = "";
    EXPECT_THROW(WriteBridgeFile(name, texts), BrenvaleError);
    EXPECT_EQ(BridgeFileText(back), ReadWholeFile(name));
    fs::remove_all(folder);
}

TEST(BridgeFileTest, ReadsAnyLineEndAndSplitsOnSpacesOnly) {
    // Two spaces in a row separate only once, a tab stays inside its word, and words past the
    // third in a deck row are dropped.
    const std::string lf = "2 1\n0  10\n12.5\t1 7\n5 12 8 extra\n";
    const BridgeRoadwayTexts texts = ReadBridgeText(lf);
    EXPECT_EQ(texts.Section[0].Elevation, "10");
    EXPECT_EQ(texts.Section[1].Station, "12.5\t1");
    EXPECT_EQ(texts.Section[1].Elevation, "7");
    EXPECT_EQ(texts.Deck[0].LowChord, "8");
    for (const char* lineEnd : {"\r\n", "\r"}) {
        const BridgeRoadwayTexts other = ReadBridgeText(test::ReplaceLineEnds(lf, lineEnd));
        ASSERT_EQ(other.Section.size(), 2u);
        EXPECT_EQ(other.Section[0].Elevation, "10");
        EXPECT_EQ(other.Section[1].Station, "12.5\t1");
        EXPECT_EQ(other.Deck[0].LowChord, "8");
    }
}

TEST(BridgeFileTest, MissingWordsLeaveCellsEmpty) {
    // The blank line after "5 12" counts as the second deck row with all its cells empty, not as a
    // missing row. The tab after the counts does no harm.
    const BridgeRoadwayTexts texts = ReadBridgeText("2 2\t\n0\n10 0\n5 12\n\n");
    ASSERT_EQ(texts.Section.size(), 2u);
    ASSERT_EQ(texts.Deck.size(), 2u);
    EXPECT_EQ(texts.Section[0].Elevation, "");
    EXPECT_EQ(texts.Deck[0].LowChord, "");
    EXPECT_EQ(texts.Deck[1].Station, "");
    // Reading accepted the row "0" without an elevation; the gap is refused only when the numbers
    // are needed.
    EXPECT_EQ(ErrorOf([&] { CollectBridgeData(texts); }), "Input Error: Stream section EL.");
}

TEST(BridgeFileTest, RefusesBadCountLines) {
    EXPECT_EQ(ErrorOf([] { ReadBridgeText("501 2\n"); }),
              "Too many rows in the bridge/roadway file: 501 (at most 500)");
    EXPECT_EQ(ErrorOf([] { ReadBridgeText("3 900\n"); }),
              "Too many rows in the bridge/roadway file: 900 (at most 500)");
    // Exactly 500 rows are still accepted; 501 are refused from the count line alone, before the
    // rows are looked at.
    std::string longest = "500 0\n";
    for (int i = 0; i < 500; ++i) {
        longest += std::to_string(i) + " 1\n";
    }
    EXPECT_EQ(ReadBridgeText(longest).Section.size(), 500u);
    // Both counts must stand on the first line as whole numbers, so 3.0 and -1 fail, and so does a
    // second count placed on the next line.
    for (const char* text : {"", "\n3 2\n", "3\n2\n", "3.0 2\n", "x 2\n", "-1 2\n"}) {
        const std::string firstLine = SplitLines(text).empty() ? "" : SplitLines(text)[0];
        EXPECT_EQ(ErrorOf([&] { ReadBridgeText(text); }),
                  "Invalid row counts in the bridge/roadway file: \"" + firstLine + "\"")
            << text;
    }
    EXPECT_NE(ErrorOf([] { ReadBridgeFile("/no/such/folder/x.brf"); }), "");
}

// Files cut short, marked or spoilt as files from elsewhere come: each is read whole or refused
// with what is wrong, never read short.
TEST(BridgeFileTest, MalformedFiles) {
    // A last row without a line end still counts, hence 1 of 2 deck rows. A leading UTF-8 byte
    // order mark is skipped. The NUL case passes an explicit length because the text would
    // otherwise stop at that byte. Quoted lines are cut at 80 characters, not bytes: one two-byte
    // letter plus 79 x makes 80.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"3 2\n0 10\n10 0\n",
         "Unexpected end of file \"x.brf\": the stream section table has 2 of 3 rows"},
        {"3 2\r\n0 10\r\n10 0\r\n20 10\r\n5 12 8",
         "Unexpected end of file \"x.brf\": the bridge deck table has 1 of 2 rows"},
        {"2 0", "Unexpected end of file \"x.brf\": the stream section table has 0 of 2 rows"},
        {"501 2\n", "Too many rows in the bridge/roadway file: 501 (at most 500)"},
        {"\x89PNG\r\n\x1a\n", "Invalid row counts in the bridge/roadway file: \"\x89PNG\""},
        {"\xEF\xBB\xBF"
         "3 2\n0 10\n10 0\n20 10\n5 12 8\n15 12 8\n",
         ""},
        {std::string("3\0 2\n", 6), "Invalid row counts in the bridge/roadway file: \"3\\0 2\""},
        {std::string(90, '9') + "\n",
         "Invalid row counts in the bridge/roadway file: \"" + std::string(80, '9') + "...\""},
        // Cut after whole UTF-8 characters.
        {"\xC3\xA9" + std::string(85, 'x') + "\n",
         "Invalid row counts in the bridge/roadway file: \"\xC3\xA9" + std::string(79, 'x') +
             "...\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { ReadBridgeText(c.text, "x.brf"); }), c.message) << c.text;
    }
}

}  // namespace
}  // namespace brenvale
