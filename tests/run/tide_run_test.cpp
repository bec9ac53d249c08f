/*
 * Makes routing runs whose bay-side level comes from a typed table or a station's prediction, and
 * compares the levels row by row with values obtained apart from that run: a cosine run in the
 * first case, the shared predictor in the other. The report is then read for the lines that name
 * the source of the tide. Tides that cannot serve the run must end in an input error whose text is
 * checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/number_format.h"
#include "engine/tidal_stepper.h"
#include "support/error_of.h"
#include "support/example_project.h"
#include "support/report_lines.h"
#include "tide/prediction.h"

namespace brenvale {
namespace {

using test::ErrorOf;
using test::ExampleProject;

// The rows of a routing run, unrounded.
std::vector<RoutingStepResult> RunRows(Project project) {
    // The project comes in by value, so what the run writes to it does not reach the caller, who
    // may run or report it again.
    std::vector<RoutingStepResult> rows;
    RunHooks hooks;
    hooks.RoutingRow = [&](const RoutingStepResult& row) { rows.push_back(row); };
    RunOutcome outcome;
    RunCommand(project, false, ReportInfo{}, hooks, outcome);
    return rows;
}

// A tide table that samples the cosine every 0.01 hr gives the cosine run's levels.
TEST(TideRunTest, ATableSamplingTheCosineRunsAsTheCosine) {
    Project cosine = ExampleProject("mill-inlet-metric");
    Project table = cosine;
    // These repeat the example's own tide inputs and must change along with them. The level is
    // highest at 3 h, with 0.2 + 1.1 = 1.3 m.
    const double amplitude = 1.1, mean = 0.2, period = 12.42, peak = 3;
    // The 3001 samples reach from 0 to 30 h, the run's ending time. A table that stopped sooner
    // would be refused, as the next test shows.
    for (int i = 0; i <= 3000; ++i) {
        const double t = i * 0.01;
        table.Inputs.Tide.Table.push_back(
            {ShortestNumber(t), ShortestNumber(mean + amplitude * std::cos(2 * std::numbers::pi *
                                                                           (t - peak) / period))});
    }
    table.Inputs.Tide.UseTable = true;
    table.Inputs.TideAmplitude.clear();  // not needed with a table
    const auto expected = RunRows(cosine);
    const auto rows = RunRows(table);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A straight line between samples 0.01 h apart would miss this cosine by less than 0.00001
        // m, well within the tolerance. The basin level is computed from the tide through the
        // routing and is given ten times the room.
        EXPECT_NEAR(rows[i].TideElevation, expected[i].TideElevation, 1e-4);
        EXPECT_NEAR(rows[i].BasinElevation, expected[i].BasinElevation, 1e-3);
    }
    const auto report = test::KeptReport(table, false);
    // LineStarting gives an empty text when no line matches, so this asks that the amplitude is
    // left out of the report.
    EXPECT_EQ(test::LineStarting(report, "Tidal amplitude"), "");
    EXPECT_EQ(test::LineStarting(report, "Tide table"),
              "Tide table (bay-side level against time): ");
}

// A table that does not cover the run stops it before its first report line.
TEST(TideRunTest, ATableShortOfTheRunIsAnInputError) {
    Project project = ExampleProject("mill-inlet-metric");
    project.Inputs.Tide.UseTable = true;
    project.Inputs.Tide.Table = {{"0", "1"}, {"10", "2"}};
    std::vector<std::string> lines;
    RunHooks hooks;
    hooks.Lines = [&](const std::string& line) { lines.push_back(line); };
    RunOutcome outcome;
    EXPECT_EQ(ErrorOf([&] { RunCommand(project, false, ReportInfo{}, hooks, outcome); }),
              "Input Error: Tide table row 2: the table ends at 10 hr, before the run's ending "
              "time 30 hr");
    EXPECT_TRUE(lines.empty());
}

// A station's tide with a surge of nothing, raised by the sea-level change; the report says so.
TEST(TideRunTest, AStationTidePlusSeaLevelChangeIsTheBaySide) {
    Project project = ExampleProject("mill-inlet-metric");
    // A reference into the project, so the later changes to tide act on the project that is run
    // again below.
    TideInputs& tide = project.Inputs.Tide;
    tide.Station = "Friday Harbor";
    tide.StationStart = "2026-07-15T00:00Z";
    tide.DatumOffset = "-1";
    tide.SeaLevel = "typed";
    tide.SeaLevelValue = "0.25";
    // Amplitude and mean still count beside a station's tide, so both are set to 0 to leave the
    // prediction as it is.
    project.Inputs.TideAmplitude = "0";
    project.Inputs.TideMeanElevation = "0";
    const auto rows = RunRows(project);
    ASSERT_FALSE(rows.empty());
    const auto predictor = SharedPredictor("9449880", TideDatum::MLLW);
    // The parsed time is in seconds, which is why a row's hours are multiplied by 3600 before they
    // are added.
    const double start = static_cast<double>(ParseIsoTime("2026-07-15T00:00Z", "t"));
    for (std::size_t i : {std::size_t(0), rows.size() / 2, rows.size() - 1}) {
        // The prediction is in feet and the project in meters, so it is converted first; the datum
        // offset and the sea-level change are in meters already. A prediction of 10 ft would give
        // 3.048 - 1 + 0.25 = 2.298 m.
        const double expected = predictor->LevelFt(start + rows[i].Time * 3600) * 0.3048 - 1 + 0.25;
        EXPECT_NEAR(rows[i].TideElevation, expected, 1e-9);
    }
    const auto report = test::KeptReport(project, false);
    EXPECT_EQ(test::LineStarting(report, "Tidal amplitude"), "Tidal amplitude (m): 0");
    EXPECT_EQ(test::LineStarting(report, "Astronomical"),
              "Astronomical tide of NOAA station 9449880: Friday Harbor, San Juan Island, San "
              "Juan Channel, Washington");
    EXPECT_EQ(test::LineStarting(report, "Time 0"),
              "Time 0 of the run (UTC): 2026-07-15T00:00:00Z");
    EXPECT_EQ(test::LineStarting(report, "Sea-level"), "Sea-level change (m): 0.25 (typed)");
    // A station that is not there, or a run beyond the data's years, is refused before the run.
    tide.Station = "Atlantis";
    EXPECT_EQ(ErrorOf([&] { test::KeptReport(project, false); }),
              "Input Error: Tide station: No tide reference station matches \"Atlantis\"");
    // A valid station is put back first, by its number this time, so that the start year is the
    // only thing left to refuse.
    tide.Station = "9449880";
    tide.StationStart = "2200-01-01T00:00Z";
    // Only the beginning of the message is looked for, so the test does not depend on which years
    // the data covers.
    EXPECT_NE(ErrorOf([&] {
                  test::KeptReport(project, false);
              }).find("Input Error: Tide station: The tide station data covers the years"),
              std::string::npos);
}

}  // namespace
}  // namespace brenvale
