/*
 * Checks the pieces that make up the water level on the bay side: sea-level curves, tide tables,
 * the cosine tide, station predictions, station lookup and time parsing. Each is called directly
 * and compared with a value worked out by hand or with the full error text. The bay-side test
 * joins several of them, since it resolves a station, builds its predictor and parses its start
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/error_of.h"
#include "tide/bay_side.h"
#include "tide/sea_level.h"
#include "tide/station_search.h"
#include "tide/utc_time.h"

namespace brenvale {
namespace {

using test::ErrorOf;

// USACE's curves with the global historic rate of 1.7 mm/yr reach 0.5 m (intermediate) and
// 1.5 m (high) in 2100 from 1992; the low curve is the historic rate alone.
TEST(TidePartsTest, SeaLevelChangeFollowsTheUsaceCurves) {
    // 108 years at 0.0017 m a year make 0.1836 m.
    EXPECT_NEAR(SeaLevelChange(SeaLevelCurve::Low, 0.0017, 1992, 2100, true), 0.1836, 1e-9);
    // The expected 0.50 and 1.50 are rounded to the centimetre, hence the tolerance of 5 mm.
    EXPECT_NEAR(SeaLevelChange(SeaLevelCurve::Intermediate, 0.0017, 1992, 2100, true), 0.50, 0.005);
    EXPECT_NEAR(SeaLevelChange(SeaLevelCurve::High, 0.0017, 1992, 2100, true), 1.50, 0.005);
    // Between two later years, and in feet: the same change, converted.
    const double metres = SeaLevelChange(SeaLevelCurve::High, 0.003, 2020, 2070, true);
    // Only the rate is converted here, so the function itself must express the rest of the curve
    // in feet for the two results to agree.
    EXPECT_NEAR(SeaLevelChange(SeaLevelCurve::High, 0.003 / 0.3048, 2020, 2070, false),
                metres / 0.3048, 1e-12);
    EXPECT_EQ(ErrorOf([] { ParseSeaLevelCurve("medium"); }),
              "Unknown sea-level curve \"medium\": use low, intermediate or high");
}

TEST(TidePartsTest, TablesInterpolateAndMustCoverTheRunInOrder) {
    const std::vector<TidePoint> table{{0, 1}, {1, 3}, {3, -1}};
    // Halfway from 1 to 3 gives 2. At hour 2, halfway along the longer step from 3 to -1, the
    // level is 1.
    EXPECT_DOUBLE_EQ(TideTableLevel(table, 0.5), 2);
    EXPECT_DOUBLE_EQ(TideTableLevel(table, 2), 1);
    EXPECT_DOUBLE_EQ(TideTableLevel(table, 3), -1);
    // An empty text means no error: a run that starts and ends exactly on the table's ends is
    // covered.
    EXPECT_EQ(ErrorOf([&] { CheckTideTable(table, 0, 3); }), "");
    EXPECT_EQ(ErrorOf([&] { CheckTideTable(table, 0, 4); }),
              "Input Error: Tide table row 3: the table ends at 3 hr, before the run's ending "
              "time 4 hr");
    EXPECT_EQ(ErrorOf([&] { CheckTideTable(table, -1, 3); }),
              "Input Error: Tide table row 1: the table starts at 0 hr, after the run's "
              "starting time -1 hr");
    // The first two rows already cover the run from 0 to 1, yet the third is refused: order is
    // checked over the whole table.
    EXPECT_EQ(ErrorOf([&] {
                  CheckTideTable({{0, 1}, {2, 1}, {1.5, 0}}, 0, 1);
              }),
              "Input Error: Tide table row 3: time 1.5 is not after the row before (2)");
    EXPECT_EQ(ErrorOf([&] {
                  CheckTideTable({{0, 1}}, 0, 0);
              }),
              "Input Error: Tide table: it needs at least 2 rows");
}

TEST(TidePartsTest, BaySideSumsSurgeStationAndSeaLevelChange) {
    BaySide side;
    // Amplitude 2, mean 1, period 12 and peak at hour 3, so the level at hour 3 is the crest, 1 +
    // 2 = 3.
    side.Cosine = {2, 1, 12, 3};
    EXPECT_DOUBLE_EQ(BaySideLevel(side, 3), 3);
    // Six hours are half the period, so the crest becomes the trough: 1 - 2 = -1.
    side.Shift = 6;
    EXPECT_DOUBLE_EQ(BaySideLevel(side, 3), -1);
    side.SeaLevelChange = 0.5;
    EXPECT_DOUBLE_EQ(BaySideLevel(side, 3), -0.5);
    // A station's tide with a surge of nothing is the station's tide, shifted to the datum.
    StationTide station;
    station.Predictor = std::make_shared<TidePredictor>(
        ReadStationConstants(ResolveStation(ReferenceStations(), "9449880")), TideDatum::MSL);
    station.Start = ParseIsoTime("2026-07-15T00:00Z", "t");
    station.OffsetToProject = -0.25;
    station.Metric = true;
    BaySide predicted;
    predicted.Station = station;
    // Two hours are 7200 s on top of the start. The predicted feet are turned into metres first,
    // and the offset, already in project units, is added afterwards.
    const double expected =
        station.Predictor->LevelFt(static_cast<double>(station.Start) + 7200) * 0.3048 - 0.25;
    EXPECT_DOUBLE_EQ(BaySideLevel(predicted, 2), expected);
}

// An id and a name in lower case lead to the same station. West longitudes are negative. A name
// that fits several stations is refused with a request for the id instead of picking one.
TEST(TidePartsTest, StationsAreFoundByNameIdAndDistance) {
    const auto& stations = ReferenceStations();
    const StationSummary friday = ResolveStation(stations, "9449880");
    EXPECT_NE(friday.Name.find("Friday Harbor"), std::string::npos);
    EXPECT_EQ(friday.Datum, "MLLW");
    EXPECT_EQ(ResolveStation(stations, "friday harbor").Id, "9449880");
    EXPECT_EQ(NearestStations(stations, 48.55, -123.0).front().Id, "9449880");
    EXPECT_EQ(ErrorOf([&] { ResolveStation(stations, "No Such Harbour"); }),
              "No tide reference station matches \"No Such Harbour\"");
    EXPECT_NE(ErrorOf([&] { ResolveStation(stations, "Harbor"); }).find("give the NOAA id"),
              std::string::npos);
    for (const StationSummary& station : FindStations(stations, "monterey")) {
        EXPECT_NE(station.Name.find("Monterey"), std::string::npos);
    }
}

// A time without a zone is read as UTC, and an offset is subtracted: 12:00 at +0130 is 10:30 UTC,
// with or without a colon in the offset.
TEST(TidePartsTest, IsoTimesTakeZonesAndRoundTrip) {
    EXPECT_EQ(FormatUtcTime(ParseIsoTime("2023-08-29T00:06Z", "t")), "2023-08-29T00:06:00Z");
    EXPECT_EQ(FormatUtcTime(ParseIsoTime("2023-08-28T19:06:30-05:00", "t")),
              "2023-08-29T00:06:30Z");
    EXPECT_EQ(FormatUtcTime(ParseIsoTime("2024-12-31 23:59:59", "t")), "2024-12-31T23:59:59Z");
    EXPECT_EQ(FormatUtcTime(ParseIsoTime("1960-02-29T12:00+0130", "t")), "1960-02-29T10:30:00Z");
    // In turn: a leap day in a common year, a date without a time, hour 24, a one-digit hour and a
    // one-digit offset.
    for (const char* bad : {"2023-02-29T00:00", "2023-08-29", "2023-08-29T24:00", "2023-08-29T1:00",
                            "2023-08-29T00:00+5"}) {
        EXPECT_FALSE(TryParseIsoTime(bad)) << bad;
    }
    EXPECT_EQ(ErrorOf([] { ParseIsoTime("x", "--start"); }),
              "--start: \"x\" is not a date and time such as 2023-08-29T00:00Z");
}

}  // namespace
}  // namespace brenvale
