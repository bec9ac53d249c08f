#include "geometry/table_generation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error.h"

namespace brenvale {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows AsPairs(const std::vector<GridRow>& rows) {
    Rows pairs;
    for (const GridRow& row : rows) {
        pairs.emplace_back(row.Col1, row.Col2);
    }
    return pairs;
}

// Section (0,10), (10,0), (20,10) under the given deck rows (station, high chord, low chord).
BridgeRoadwayTexts VSectionUnder(const std::vector<DeckRowText>& deck) {
    BridgeRoadwayTexts texts;
    texts.Section = {{"0", "10"}, {"10", "0"}, {"20", "10"}};
    texts.Deck = deck;
    return texts;
}

BridgeRoadwayTexts VSection() {
    return VSectionUnder({{"5", "12", "8"}, {"15", "12", "8"}});
}

std::string GenerationError(const BridgeRoadwayTexts& texts, const std::string& step,
                            GeneratedTables& tables) {
    try {
        GenerateTables(texts, step, tables);
    } catch (const BrenvaleError& e) {
        return e.what();
    }
    return "";
}

TEST(TableGenerationTest, VSectionWithStepOne) {
    GeneratedTables tables;
    GenerateTables(VSection(), "1", tables);
    EXPECT_EQ(AsPairs(tables.Roadway),
              (Rows{{"0", "10"}, {"5", "12"}, {"15", "12"}, {"20", "10"}}));
    EXPECT_EQ(AsPairs(tables.BridgeOpening), (Rows{{"0.000", "0.000"},
                                                   {"1.000", "1.000"},
                                                   {"2.000", "4.000"},
                                                   {"3.000", "9.000"},
                                                   {"4.000", "16.000"},
                                                   {"5.000", "25.000"},
                                                   {"6.000", "35.000"},
                                                   {"7.000", "45.000"},
                                                   {"8.000", "55.000"}}));
}

TEST(TableGenerationTest, StepsEndAtTheTopOfTheOpening) {
    GeneratedTables tables;
    GenerateTables(VSection(), "3", tables);
    EXPECT_EQ(
        AsPairs(tables.BridgeOpening),
        (Rows{{"0.000", "0.000"}, {"3.000", "9.000"}, {"6.000", "35.000"}, {"8.000", "55.000"}}));
    // A step landing on the top gives it one row only.
    GenerateTables(VSection(), " 4 ", tables);
    EXPECT_EQ(AsPairs(tables.BridgeOpening),
              (Rows{{"0.000", "0.000"}, {"4.000", "16.000"}, {"8.000", "55.000"}}));
    GenerateTables(VSection(), "1e6", tables);
    EXPECT_EQ(AsPairs(tables.BridgeOpening), (Rows{{"0.000", "0.000"}, {"8.000", "55.000"}}));
}

TEST(TableGenerationTest, BuriedEndsOpenToTheGround) {
    GeneratedTables tables;
    GenerateTables(
        VSectionUnder({{"0", "12", "8"}, {"5", "12", "8"}, {"15", "12", "8"}, {"20", "12", "8"}}),
        "1", tables);
    EXPECT_EQ(AsPairs(tables.Roadway),
              (Rows{{"0", "12"}, {"5", "12"}, {"15", "12"}, {"20", "12"}}));
    ASSERT_EQ(tables.BridgeOpening.size(), 11u);
    // Above the low chord only the two bank triangles under the raised chord line grow, to 7.5
    // each at the ground level of the buried ends.
    EXPECT_EQ(AsPairs(tables.BridgeOpening)[8],
              (std::pair<std::string, std::string>{"8.000", "64.000"}));
    EXPECT_EQ(AsPairs(tables.BridgeOpening)[9],
              (std::pair<std::string, std::string>{"9.000", "68.500"}));
    EXPECT_EQ(AsPairs(tables.BridgeOpening)[10],
              (std::pair<std::string, std::string>{"10.000", "70.000"}));
}

TEST(TableGenerationTest, DeckBeyondTheSection) {
    // The roadway keeps the high chord where no ground is known; the low chord meets the
    // ground held at the section's last elevation.
    GeneratedTables tables;
    GenerateTables(VSectionUnder({{"5", "12", "8"}, {"25", "12", "8"}}), "2", tables);
    EXPECT_EQ(AsPairs(tables.Roadway), (Rows{{"0", "10"}, {"5", "12"}, {"25", "12"}}));
    EXPECT_EQ(tables.BridgeOpening.back().Col1, "10.000");
    EXPECT_EQ(tables.BridgeOpening.back().Col2, "67.500");
}

TEST(TableGenerationTest, SectionPointsAtTheDeckEndsAreLeftOut) {
    GeneratedTables tables;
    // The ground at both ends (10) is above the low chord: the segment is buried at both ends.
    EXPECT_EQ(GenerationError(VSectionUnder({{"0", "12", "8"}, {"20", "12", "8"}}), "1", tables),
              "No opening found under the bridge deck");
    EXPECT_TRUE(tables.Roadway.empty());

    GenerateTables(VSectionUnder({{"0", "12", "10.5"}, {"10", "11", "9"}, {"20", "12", "10.5"}}),
                   "1", tables);
    EXPECT_EQ(AsPairs(tables.Roadway), (Rows{{"0", "12"}, {"10", "11"}, {"20", "12"}}));
    EXPECT_EQ(tables.BridgeOpening.back().Col1, "10.500");
}

TEST(TableGenerationTest, StepFailures) {
    GeneratedTables tables;
    EXPECT_EQ(GenerationError(VSection(), "abc", tables), "Input error");
    EXPECT_TRUE(tables.Roadway.empty());
    EXPECT_TRUE(tables.BridgeOpening.empty());

    for (const char* step : {"0", "-1", "0.04"}) {
        EXPECT_EQ(GenerationError(VSection(), step, tables),
                  "Step too small and generate more than 200 data points")
            << step;
        // The roadway rows were written before the opening table failed.
        EXPECT_EQ(tables.Roadway.size(), 4u);
        EXPECT_TRUE(tables.BridgeOpening.empty());
    }
    // A step that reaches the top at row 200 is still allowed.
    GenerateTables(VSection(), "0.0403", tables);
    EXPECT_EQ(tables.BridgeOpening.size(), 200u);
    EXPECT_EQ(tables.BridgeOpening.back().Col1, "8.000");
}

TEST(TableGenerationTest, TablesTooShortOrTooLong) {
    GeneratedTables tables;
    BridgeRoadwayTexts texts = VSection();
    texts.Deck.resize(1);
    EXPECT_EQ(GenerationError(texts, "1", tables),
              "The stream section and the bridge deck need at least 2 rows each");
    texts = VSection();
    texts.Section.resize(1);
    EXPECT_EQ(GenerationError(texts, "1", tables),
              "The stream section and the bridge deck need at least 2 rows each");
    texts.Section[0].Elevation = "?";
    EXPECT_EQ(GenerationError(texts, "1", tables), "Input Error: Stream section EL.");

    // 204 crest points do not fit the roadway grid: nothing is written.
    texts = VSection();
    texts.Section.clear();
    for (int i = 0; i <= 200; ++i) {
        texts.Section.push_back({std::to_string(i - 200), i == 200 ? "0" : "10"});
    }
    texts.Section.push_back({"20", "10"});
    EXPECT_EQ(GenerationError(texts, "1", tables),
              "Too many rows for the roadway table: 204 (at most 200)");
    EXPECT_TRUE(tables.Roadway.empty());
    texts.Section.erase(texts.Section.begin(), texts.Section.begin() + 4);
    GenerateTables(texts, "1", tables);
    EXPECT_EQ(tables.Roadway.size(), 200u);
}

// Stations that go down (a section entered right to left would give an opening table of zeros)
// are refused right after the row counts, the section before the deck; equal stations pass.
TEST(TableGenerationTest, StationsMustNotGoDown) {
    const struct {
        BridgeRoadwayTexts texts;
        std::string message;
    } cases[] = {
        {{{{"20", "10"}, {" 10 ", "0"}, {"0", "10"}}, {{"15", "12", "8"}, {"5", "12", "8"}}},
         "The stream section table must be in ascending order: row 2 (10) is below row 1 (20)"},
        {{{{"0", "10"}, {"10", "0"}, {"20", "10"}},
          {{"5", "12", "8"}, {"15\t", "12", "8"}, {"7", "12", "8"}}},
         "The bridge deck table must be in ascending order: row 3 (7) is below row 2 (15)"},
        {{{{"0", "10"}, {"10", "0"}, {"10", "0"}, {"20", "10"}},
          {{"5", "12", "8"}, {"15", "12", "8"}}},
         ""},
        // The row counts come first.
        {{{{"20", "10"}, {"10", "0"}}, {{"5", "12", "8"}}},
         "The stream section and the bridge deck need at least 2 rows each"},
    };
    for (const auto& c : cases) {
        GeneratedTables tables;
        EXPECT_EQ(GenerationError(c.texts, "1", tables), c.message);
    }
}

TEST(TableGenerationTest, GroundElevationAt) {
    BridgeData data;
    data.SectionStation = {0, 10, 10, 20};
    data.SectionElevation = {10, 0, 4, 10};
    EXPECT_DOUBLE_EQ(GroundElevationAt(data, 5), 5);
    EXPECT_DOUBLE_EQ(GroundElevationAt(data, 10), 0);  // the first segment that holds it
    EXPECT_DOUBLE_EQ(GroundElevationAt(data, 20.00005), 10.00003);
    EXPECT_DOUBLE_EQ(GroundElevationAt(data, 21), -1e20);
    EXPECT_DOUBLE_EQ(GroundElevationAt(data, -0.001), -1e20);
    data.SectionStation = {0, 0, 20};
    data.SectionElevation = {10, 0, 10};
    EXPECT_DOUBLE_EQ(GroundElevationAt(data, 0), 10);  // a vertical wall: its first point
}

}  // namespace
}  // namespace brenvale
