/*
 * Checks the generation of a hydrograph from typed texts, from the region's peak rate factor to
 * the rows of the table. EnglishTexts gives one valid set of inputs, and the tests change one or a
 * few fields and compare the result with that base case. Discharges are computed in cfs and
 * written in cms for metric input, with the base flow added to the rows but not to the peak. Bad
 * input is reported by a BrenvaleError, whose message MessageOf returns for comparison.
 */
#include "hydro/hydrograph_generator.h"

#include <gtest/gtest.h>

#include <string>

#include "common/error.h"
#include "common/number_parse.h"

namespace brenvale {
namespace {

// 1 mi^2, 5 in, CN 100, tc 1 h, dt 0.1 h, Piedmont.
HydrographInputTexts EnglishTexts(const std::string& baseFlow = "0") {
    // The region is left at its default, Piedmont, with a factor of 484; the expected peaks below
    // rest on that.
    HydrographInputTexts texts;
    texts.Area = "1";
    texts.Rainfall = "5";
    texts.CurveNumber = "100";
    texts.Tc = "1";
    texts.TimeStep = "0.1";
    texts.BaseFlow = baseFlow;
    return texts;
}

std::string MessageOf(const HydrographInputTexts& texts) {
    try {
        GenerateHydrograph(texts);
    } catch (const BrenvaleError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(HydrographRegionsTest, ListAndFactors) {
    const auto& regions = HydrographRegions();
    ASSERT_EQ(regions.size(), 5u);
    // Region indexes start at 1, which leaves 0 free to mean no selection, while the list itself
    // is counted from 0.
    EXPECT_EQ(regions[DefaultRegionIndex - 1].Name, "Piedmont");
    const double factors[] = {284, 284, 484, 484, 460};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(RegionPeakRateFactor(i), factors[i - 1]) << i;
    }
    // No selection, or an index outside the list: the second region's 284.
    for (int index : {0, -1, 6, 100}) {
        EXPECT_EQ(RegionPeakRateFactor(index), 284) << index;
    }
    EXPECT_EQ(RegionIndexOfText("Appalachian"), 5);
    EXPECT_EQ(RegionIndexOfText("Piedmont"), 3);
    // The whole name must match; a longer text that merely begins with a region's name finds
    // nothing.
    EXPECT_EQ(RegionIndexOfText("Piedmont plateau"), 0);
    EXPECT_EQ(RegionIndexOfText(""), 0);
}

TEST(GenerateHydrographTest, WritesFirstLastAndPointsAboveATenth) {
    const GeneratedHydrograph h = GenerateHydrograph(EnglishTexts("12.5"));
    EXPECT_EQ(h.QpText, "1479.89");
    EXPECT_NEAR(h.PeakDischarge, 1479.89, 0.005);  // without the base flow
    // Of the 276 points, 9 are left out for a discharge that is too small.
    ASSERT_EQ(h.Rows.size(), 267u);
    EXPECT_EQ(h.Rows[0].Col1, "0.000");
    EXPECT_EQ(h.Rows[0].Col2, "12.50");  // the first point carries the base flow alone
    EXPECT_EQ(h.Rows[1].Col1, "0.200");  // 0.1 h is 0 and left out
    EXPECT_EQ(h.Rows[1].Col2, "13.24");
    EXPECT_EQ(h.Rows.back().Col1, "27.500");  // the last of N + M = 241 + 35 points
    EXPECT_EQ(h.Rows.back().Col2, "12.50");
    EXPECT_TRUE(h.Warning.empty());
    // The first and last rows are skipped because they are written whatever their discharge. The
    // 0.005 allows for the rounding of the text to two decimals.
    for (size_t i = 1; i + 1 < h.Rows.size(); ++i) {
        EXPECT_GT(*TryParseDouble(h.Rows[i].Col2), 12.5 + 0.1 - 0.005) << i;
    }
}

TEST(GenerateHydrographTest, RegionScalesEveryDischarge) {
    HydrographInputTexts texts = EnglishTexts();
    const GeneratedHydrograph piedmont = GenerateHydrograph(texts);
    texts.Region = 5;
    const GeneratedHydrograph appalachian = GenerateHydrograph(texts);
    // The peak is proportional to the region's factor: 1479.89 x 460 / 484 is 1406.51.
    EXPECT_NEAR(appalachian.PeakDischarge, piedmont.PeakDischarge * 460 / 484, 1e-9);
    EXPECT_EQ(appalachian.QpText, "1406.51");
    // A typed region that matches no entry (no selection) behaves as the 284 regions.
    texts.Region = 0;
    const GeneratedHydrograph typed = GenerateHydrograph(texts);
    texts.Region = 1;
    EXPECT_EQ(typed.QpText, GenerateHydrograph(texts).QpText);
    EXPECT_NEAR(typed.PeakDischarge, piedmont.PeakDischarge * 284 / 484, 1e-9);
}

TEST(GenerateHydrographTest, MetricInputsGiveTheSameHydrographInCms) {
    const GeneratedHydrograph english = GenerateHydrograph(EnglishTexts());
    HydrographInputTexts texts = EnglishTexts("0.5");
    // 2.589988 square kilometres are 1 square mile and 127 mm are 5 inches, so both inputs
    // describe the same storm.
    texts.Area = "2.589988";
    texts.Rainfall = "127";
    texts.Metric = true;
    const GeneratedHydrograph metric = GenerateHydrograph(texts);
    EXPECT_EQ(metric.QpText, english.QpText);  // the peak stays in cfs
    // Equal counts show that the limit of 0.1 is applied in cfs before conversion. Row 1 carries
    // only about 0.021 cms above the base flow and is still kept.
    ASSERT_EQ(metric.Rows.size(), english.Rows.size());
    EXPECT_EQ(metric.Rows[0].Col2, "0.5000");  // base flow in cms, not converted
    // Both texts are rounded: 0.005 cfs and 0.00005 cms.
    for (size_t i = 0; i < metric.Rows.size(); ++i) {
        EXPECT_EQ(metric.Rows[i].Col1, english.Rows[i].Col1);
        const double cfs = *TryParseDouble(english.Rows[i].Col2);
        // The cfs rounding is worth 0.005 x 0.0283168, about 0.00014, and the cms rounding
        // 0.00005; together they stay just under 0.0002.
        EXPECT_NEAR(*TryParseDouble(metric.Rows[i].Col2), cfs * 0.0283168 + 0.5, 0.0002) << i;
    }
    EXPECT_EQ(metric.Rows[1].Col2, "0.5210");  // 0.7410 cfs
}

TEST(GenerateHydrographTest, TinyHydrographWarns) {
    HydrographInputTexts texts = EnglishTexts();
    // A five-thousandth of the area and a fifth of the rain bring 1479.89 down to about 0.06. No
    // point exceeds 0.1, so only the two rows that are always written remain.
    texts.Area = "0.0002";
    texts.Rainfall = "1";
    const GeneratedHydrograph h = GenerateHydrograph(texts);
    EXPECT_EQ(h.QpText, "0.06");
    ASSERT_EQ(h.Rows.size(), 2u);  // the first and the last point only
    EXPECT_EQ(h.Warning,
              "Most of the hydrograph rainfall discharge smaller than 0.1, check input especially "
              "unit used");
}

TEST(GenerateHydrographTest, MoreRowsThanTheTableHoldsAreRefused) {
    HydrographInputTexts texts = EnglishTexts();
    // A tenth of the usual step gives about ten times the usual 267 rows.
    texts.TimeStep = "0.01";
    EXPECT_EQ(MessageOf(texts),
              "The hydrograph has 2662 points; the table holds at most 1000. Use a larger time "
              "step.");
    // 1000 rows still fit: a step just coarse enough.
    texts.TimeStep = "0.03";
    // A refusal would throw and fail the test, so this also shows that the step is accepted.
    EXPECT_LE(GenerateHydrograph(texts).Rows.size(), 1000u);
}

TEST(GenerateHydrographTest, TextsThatDoNotConvert) {
    // Pointers to members let one loop spoil each field in turn while the other five stay valid,
    // so the error can only come from that field.
    std::string HydrographInputTexts::*fields[] = {
        &HydrographInputTexts::Area,        &HydrographInputTexts::Rainfall,
        &HydrographInputTexts::CurveNumber, &HydrographInputTexts::Tc,
        &HydrographInputTexts::TimeStep,    &HydrographInputTexts::BaseFlow,
    };
    for (auto field : fields) {
        for (const char* bad : {"", "  ", "abc", "1,5", "5 in"}) {
            HydrographInputTexts texts = EnglishTexts();
            texts.*field = bad;
            EXPECT_EQ(MessageOf(texts), "Error in input data") << bad;
        }
    }
    HydrographInputTexts texts = EnglishTexts();
    // Zero converts as a number, so it passes the text check and is stopped by the range check,
    // which has its own message.
    texts.CurveNumber = "0";
    EXPECT_EQ(MessageOf(texts), "The runoff curve number must be greater than 0 and at most 100");
}

}  // namespace
}  // namespace brenvale
