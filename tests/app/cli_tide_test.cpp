/*
 * Checks the tide commands in-process: stations looks up reference stations, tide lists levels
 * over a span of time, and sea-level gives the change between two years. Output is compared as
 * exact text where it is fixed, and within a tolerance where a computed level meets a published
 * one. The last test writes its own gauge file for run to use as the bay side, then sweeps the
 * bundled example over tide inputs. Faulty options exit with 2, data that cannot be used with 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/safe_file.h"
#include "support/folder_test.h"
#include "support/run_cli.h"

namespace brenvale {
namespace {

using test::Cli;
using test::CliResult;

TEST(CliTideTest, StationsByTextAndNearest) {
    const CliResult byId = Cli({"stations", "9449880"});
    ASSERT_EQ(byId.code, 0) << byId.err;
    // The station's name holds commas itself, so it comes quoted to stay one CSV field.
    EXPECT_EQ(byId.out,
              "9449880,\"Friday Harbor, San Juan Island, San Juan Channel, Washington\","
              "48.5453,-123.0129,MLLW,4.550\n");
    const CliResult near = Cli({"stations", "--near", "36.6,-121.9", "--limit", "2"});
    ASSERT_EQ(near.code, 0) << near.err;
    const std::vector<std::string> lines = SplitLines(near.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("9413450,\"Monterey, Monterey Harbor, California\","));
    EXPECT_EQ(Cli({"stations", "no such harbour"}).out, "");
}

// The published high water of Friday Harbor on 2026-07-15 at 02:52 GMT is 2.568 m on MLLW.
TEST(CliTideTest, TideLinesFromStartToEnd) {
    // The start carries an offset: 21:52 at -05:00 is 02:52 GMT on the next day. The step is in
    // hours, so 0.1 is 6 minutes.
    const CliResult tide = Cli({"tide", "--station", "9449880", "--start", "2026-07-14T21:52-05:00",
                                "--end", "2026-07-15T03:04Z", "--step", "0.1", "--metric"});
    ASSERT_EQ(tide.code, 0) << tide.err;
    const std::vector<std::string> lines = SplitLines(tide.out);
    ASSERT_EQ(lines.size(), 4u);  // 02:52, 02:58, 03:04 (the end, reached)
    EXPECT_EQ(lines[0], "datetime_utc,hours,level_m");
    EXPECT_TRUE(lines[1].starts_with("2026-07-15T02:52:00Z,0,2.5")) << lines[1];
    EXPECT_TRUE(lines[3].starts_with("2026-07-15T03:04:00Z,0.2,")) << lines[3];
    // The level is the last field, after the line's last comma; the margin of 0.015 m leaves room
    // between the computed and the published value.
    const double level = std::stod(lines[1].substr(lines[1].rfind(',') + 1));
    EXPECT_NEAR(level, 2.568, 0.015);
    // In feet on mean sea level, raised by a sea-level change.
    const CliResult msl =
        Cli({"tide", "--station", "9449880", "--start", "2026-07-15T02:52Z", "--end",
             "2026-07-15T02:52Z", "--step", "1", "--datum", "MSL", "--slc", "1"});
    ASSERT_EQ(msl.code, 0) << msl.err;
    EXPECT_EQ(SplitLines(msl.out)[0], "datetime_utc,hours,level_ft");
}

TEST(CliTideTest, SeaLevelChange) {
    // The low curve below is the steady rate alone: 0.01 x 50 years = 0.500. In the high one the
    // rate gives 0.0017 x 108 = 0.184 and the curve adds the rest of the 1.502.
    const CliResult metres = Cli({"sea-level", "--curve", "high", "--rate", "0.0017", "--from",
                                  "1992", "--to", "2100", "--metric"});
    EXPECT_EQ(metres.code, 0);
    EXPECT_EQ(metres.out, "1.502\n");
    EXPECT_EQ(
        Cli({"sea-level", "--curve", "low", "--rate", "0.01", "--from", "2020", "--to", "2070"})
            .out,
        "0.500\n");
}

TEST(CliTideTest, BadOptionsAreUsageErrorsAndBadDataFails) {
    // The options themselves are at fault here, for example a start without a time of day, a
    // negative step, an unknown datum or curve, a missing end year, or --datum given to run on its
    // own.
    const std::vector<std::vector<std::string>> usage = {
        {"stations", "--near", "north"},
        {"stations", "--limit", "0"},
        {"tide", "--station", "9449880", "--start", "2026-07-15", "--end", "2026-07-16T00:00Z",
         "--step", "1"},
        {"tide", "--station", "9449880", "--start", "2026-07-15T00:00Z", "--end",
         "2026-07-16T00:00Z", "--step", "-1"},
        {"tide", "--station", "9449880", "--start", "2026-07-15T00:00Z", "--end",
         "2026-07-16T00:00Z", "--step", "1", "--datum", "NAVD88"},
        {"sea-level", "--curve", "medium", "--rate", "0", "--from", "2000", "--to", "2050"},
        {"sea-level", "--curve", "low", "--rate", "0", "--from", "2000"},
        {"run", "--tide-station", "9449880", "examples/oyster-creek.brv"},
        {"run", "--datum", "MSL", "examples/oyster-creek.brv"},
        {"run", "--slc", "lots", "examples/oyster-creek.brv"},
        {"sweep", "--tide-units", "ft", "examples/oyster-creek.brv", "--vary", "slc=0:1:0.5"},
    };
    for (const auto& args : usage) {
        EXPECT_EQ(Cli(args).code, 2) << args[0] << " " << args[1];
    }
    // Well-formed options with a station name that matches nothing fail with 1, as bad data.
    const CliResult unknown = Cli({"tide", "--station", "Atlantis", "--start", "2026-07-15T00:00Z",
                                   "--end", "2026-07-16T00:00Z", "--step", "1"});
    EXPECT_EQ(unknown.code, 1);
    EXPECT_EQ(unknown.err, "error: No tide reference station matches \"Atlantis\"\n");
}

class CliTideRunTest : public test::FolderTest {};

// A CO-OPS file as the bay side of a run and a sweep of the sea-level change.
TEST_F(CliTideRunTest, RunAndSweepTakeTheTideOptions) {
    std::string file = "Date Time, Water Level, Sigma\n";
    for (int hour = 0; hour <= 50; ++hour) {
        // Hours 0 to 50 run over three days: hour 50 gives 29 + 2 = 31, still inside August.
        const int day = 29 + hour / 24;
        // Adding 100 and cutting the first digit pads to two digits: hour 7 gives 107, then 07.
        const std::string hh = std::to_string(100 + hour % 24).substr(1);
        // Hour 7 has a dash for its level, the one row that the run's warning must count as
        // skipped.
        file += "2023-08-" + std::to_string(day) + " " + hh + ":00," +
                (hour == 7 ? std::string("-") : std::to_string(1 + hour % 3)) + ",0.01\n";
    }
    WriteFileSafely(Path("gauge.csv"), file);
    const CliResult run =
        Cli({"run", "--timestamp", "X", "--tide-table", Path("gauge.csv"), "--tide-units", "ft",
             "--tide-zone", "GMT", "examples/oyster-creek.brv"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Tide table (bay-side level against time): "), std::string::npos);
    EXPECT_NE(run.err.find("warning: " + Path("gauge.csv") + ": 1 row without a level was skipped"),
              std::string::npos);
    const CliResult noUnits =
        Cli({"run", "--tide-table", Path("gauge.csv"), "examples/oyster-creek.brv"});
    EXPECT_EQ(noUnits.code, 1);
    EXPECT_EQ(noUnits.err, "error: " + Path("gauge.csv") +
                               ": the file does not say its units: state them (ft or m)\n");

    const CliResult sweep = Cli({"sweep", "examples/oyster-creek.brv", "--vary", "slc=0:1:1",
                                 "--vary", "tide_shift=0:2:2", "--jobs", "1"});
    ASSERT_EQ(sweep.code, 0) << sweep.err;
    const std::vector<std::string> lines = SplitLines(sweep.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].starts_with("slc,tide_shift,")) << lines[0];
    // A foot more sea gives a higher basin.
    const auto basin = [](const std::string& line) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Collects the fields that a comma follows, so the status at the end is left out. Field 6
        // is max_basin_elevation: the two varied values and four other results come before it.
        for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos;
             start = comma + 1) {
            fields.push_back(line.substr(start, comma - start));
        }
        return std::stod(fields[6]);
    };
    EXPECT_GT(basin(lines[3]), basin(lines[1]));
}

}  // namespace
}  // namespace brenvale
