/*
 * Checks predicted tide levels against published high and low waters, then the offset between two
 * datums and the refusal of a year out of range. PublishedExtremes reads the reference rows,
 * Predictor builds a TidePredictor from a station's constants, and the tests call LevelFt at times
 * in seconds. Levels are compared in feet. The data path is relative, so the working directory
 * must be the one that holds tests/.
 */
#include "tide/prediction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/text_fields.h"
#include "support/error_of.h"
#include "tide/station_search.h"

namespace brenvale {
namespace {

using test::ErrorOf;

// A high or low water that NOAA published (tests/data/tide/README.md names the sources).
struct Extreme {
    std::string Id;
    UtcSeconds Time = 0;
    // Rows given in metres are converted when read, so comparisons need no unit.
    double LevelFt = 0;
    bool High = false;
};

std::vector<Extreme> PublishedExtremes() {
    std::vector<Extreme> extremes;
    const std::vector<std::string> lines =
        SplitLines(ReadWholeFile("tests/data/tide/noaa-high-low.csv"));
    // Row 0 is the heading.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> f;
        std::size_t start = 0;
        // The loop takes each field that ends in a comma; the rest of the line is pushed after it.
        // Field 5 is read below, so a row needs at least five commas.
        for (std::size_t comma; (comma = lines[i].find(',', start)) != std::string::npos;
             start = comma + 1) {
            f.push_back(lines[i].substr(start, comma - start));
        }
        f.push_back(lines[i].substr(start));
        const double value = ParseDouble(f[4]);
        extremes.push_back({f[0], ParseIsoTime(f[1] + f[2], "time"),
                            f[3] == "m" ? value / 0.3048 : value, f[5] == "H"});
    }
    return extremes;
}

TidePredictor Predictor(const std::string& id, TideDatum datum = TideDatum::MLLW) {
    return TidePredictor(ReadStationConstants(ResolveStation(ReferenceStations(), id)), datum);
}

// The predicted extreme nearest the published one, searched minute by minute an hour around:
// heights within a centimetre RMS (1.5 cm each, the constants being rounded), times within
// three minutes.
TEST(PredictionTest, HighAndLowWatersMatchNoaaPredictions) {
    const std::vector<Extreme> extremes = PublishedExtremes();
    // Fixes the number of comparisons and keeps the mean below from dividing by zero.
    ASSERT_EQ(extremes.size(), 20u);
    // One centimetre in feet, about 0.0328, so the 1.5 cm tolerance is about 0.049 ft.
    const double centimetre = 0.01 / 0.3048;
    double squares = 0;
    for (const Extreme& extreme : extremes) {
        const TidePredictor predictor = Predictor(extreme.Id);
        UtcSeconds best = extreme.Time;
        double bestLevel = predictor.LevelFt(static_cast<double>(best));
        for (int minute = -60; minute <= 60; ++minute) {
            const UtcSeconds time = extreme.Time + minute * 60;
            const double level = predictor.LevelFt(static_cast<double>(time));
            // The comparison is strict: a minute that merely equals the best level does not
            // replace it, so a flat crest keeps the published time.
            if (extreme.High ? level > bestLevel : level < bestLevel) {
                best = time;
                bestLevel = level;
            }
        }
        SCOPED_TRACE(extreme.Id + " " + FormatUtcTime(extreme.Time));
        EXPECT_NEAR(bestLevel, extreme.LevelFt, 1.5 * centimetre);
        EXPECT_LE(std::abs(best - extreme.Time), 3 * 60);
        // At the published minute itself the level is as close.
        const double atTime = predictor.LevelFt(static_cast<double>(extreme.Time));
        EXPECT_NEAR(atTime, extreme.LevelFt, 1.5 * centimetre);
        squares += (atTime - extreme.LevelFt) * (atTime - extreme.LevelFt);
    }
    EXPECT_LT(std::sqrt(squares / static_cast<double>(extremes.size())), centimetre);
}

// Both predictors share the same constants, so at one instant they differ by the datum offset
// alone. The offset must also exceed 3 ft, or a zero offset would satisfy the first check.
TEST(PredictionTest, MeanSeaLevelDatumDropsTheStationsOffset) {
    const TidePredictor mllw = Predictor("9449880");
    const TidePredictor msl = Predictor("9449880", TideDatum::MSL);
    const double time = static_cast<double>(ParseIsoTime("2026-07-15T02:52Z", "time"));
    EXPECT_NEAR(mllw.LevelFt(time) - msl.LevelFt(time), mllw.Station().DatumOffsetFt, 1e-9);
    EXPECT_GT(mllw.Station().DatumOffsetFt, 3);
}

// If nothing were thrown, ErrorOf would give an empty text and the search would fail too.
TEST(PredictionTest, YearsOutsideTheFileAreRefused) {
    const TidePredictor predictor = Predictor("9449880");
    EXPECT_NE(ErrorOf([&] {
                  predictor.LevelFt(static_cast<double>(ParseIsoTime("1650-01-01T00:00", "t")));
              }).find("is outside"),
              std::string::npos);
}

}  // namespace
}  // namespace brenvale
