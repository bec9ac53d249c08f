/*
 * Compares the text of the routing report with exact expected lines: column headings, result rows,
 * the closing summary and the header that echoes the project. Headings, rows and summary are
 * written straight from values set in the test. The header tests first collect the sample inputs
 * into project data, because the header is written from both the typed fields and the collected
 * data. Spaces are part of the expected text, so a change of a column width shows up here.
 */
#include "engine/routing_report.h"

#include <gtest/gtest.h>

#include "engine/report_header.h"
#include "project/collect_inputs.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

// Writes the headings to a writer of its own and returns a copy of its lines, which outlives that
// writer.
std::vector<std::string> HeadingsOf(UnitSystem units, bool hydrograph) {
    ReportWriter out;
    out.Begin(ReportWriter::PageLimit::Routing);
    WriteRoutingHeadings(units, hydrograph, out);
    return out.Lines();
}

TEST(RoutingReportTest, HeadingsOfBothVariants) {
    // Adjacent literals join, so each expected vector holds two lines. The hydrograph variant adds
    // a Stream Q column after the basin elevation; the unit system changes the unit labels.
    EXPECT_EQ(HeadingsOf(UnitSystem::English, false),
              (std::vector<std::string>{
                  "Time     Tide EL. Basin EL.  Bridge Q   Weir Q   Bridge V   Basin Area   "
                  "Flow Area  Remark/",
                  "(hrs)      (ft)      (ft)    av.(cfs)  av.(cfs)   (ft/s)       (sf)       "
                  "av.(sf)   dcr(ft)"}));
    EXPECT_EQ(HeadingsOf(UnitSystem::Metric, true),
              (std::vector<std::string>{
                  "Time     Tide EL. Basin EL.  Stream Q  Bridge Q   Weir Q   Bridge V   "
                  "Basin Area   Flow Area  Remark/",
                  "(hrs)      (m)       (m)      (cms)    av.(cms)  av.(cms)   (m/s)        "
                  "(sm)       av.(sm)   dcr(m) "}));
}

TEST(RoutingReportTest, RowFormats) {
    RoutingStepResult row;
    row.Time = 0.1;
    row.TideElevation = -1.2345;
    row.BasinElevation = 2;
    row.StreamInflow = 60.6;
    // Chosen to be too wide: with two decimals this value takes 14 characters, and the weir's 2e6
    // below takes 10.
    row.Bridge.Discharge = 1.5e10;
    row.Bridge.Velocity = -2.5;
    row.Bridge.FlowArea = 810.144;
    row.Bridge.Critical = true;
    row.Bridge.CriticalDepth = 2.5;
    row.WeirDischarge = 2e6;
    row.BasinArea = 5690150.84;
    // Later rows of the constant-discharge variant use the widths 11 and 8 for the discharges;
    // an eleven-digit number is then cut to its field of 10.
    EXPECT_EQ(RoutingRowText(row, false, false),
              "0.10      -1.234    2.000   1500000000 2000000    -2.500    5690150.8      "
              "810.14    2.500  ");
    // With the last argument true the weir discharge has room for its decimals, while the bridge
    // discharge falls back to general notation, 1.5E+10, instead of losing a digit.
    EXPECT_EQ(RoutingRowText(row, false, true),
              "0.10      -1.234    2.000    1.5E+10  2000000.00  -2.500    5690150.8      "
              "810.14    2.500  ");
    // The remark column held the critical depth, 2.500, while the flow was critical. Without
    // critical flow, a step that did not converge is marked with "#".
    row.Bridge.Critical = false;
    row.Converged = false;
    // The second argument selects the hydrograph variant, which puts the stream inflow, 60.60,
    // before the bridge discharge.
    EXPECT_EQ(RoutingRowText(row, true, false),
              "0.10      -1.234    2.000     60.60    1.5E+10  2000000.00  -2.500    "
              "5690150.8      810.14      #    ");
}

TEST(RoutingReportTest, SummaryLabelsOfEachVariant) {
    RoutingSummary summary;
    // Printed in the hydrograph variant alone; the constant-discharge summaries below leave
    // 2400.00 out.
    summary.MaxStreamInflow = 2400;
    summary.MaxBridgeDischarge = 3962.9;
    summary.MaxWeirDischarge = 0;
    summary.MaxBridgeVelocity = 5.1341;
    summary.MaxTotalOutflow = 3962.9;
    const struct {
        UnitSystem units;
        bool hydrograph;
        std::vector<std::string> lines;
    } cases[] = {
        {UnitSystem::English,
         false,
         {"Maximum Summary:             3962.90     0.00     5.134   ",
          "Maximum total outflow dischrage (cfs): 3962.90"}},
        {UnitSystem::English,
         true,
         {"Maximum Summary:             2400.00   3962.90     0.00     5.134   ",
          "Maximum total outflow discharge (cfs): 3962.90"}},
        {UnitSystem::Metric,
         false,
         {"Maximum Summary:             3962.90     0.00     5.134   ",
          "Maximum total outflow discharge (cms): 3962.90"}},
    };
    for (const auto& c : cases) {
        ReportWriter out;
        out.Begin(ReportWriter::PageLimit::Routing);
        WriteRoutingSummary(summary, c.units, c.hydrograph, out);
        EXPECT_EQ(out.Lines(), c.lines);
    }
    // A fresh summary holds -1E+20 as its maxima, low enough for real results to replace it.
    // Written with no steps added, it shows those starting values, in general notation because the
    // decimals do not fit.
    ReportWriter out;
    WriteRoutingSummary(RoutingSummary{}, UnitSystem::English, false, out);
    EXPECT_EQ(out.Lines()[0], "Maximum Summary:              -1E+20    -1E+20    -1E+20  ");
}

TEST(RoutingReportTest, HeaderEchoesTheTypedInputs) {
    ProjectInputs in = test::SampleInputs();
    // The leading space is deliberate: the label "Project:" brings none of its own, so the typed
    // title follows it directly.
    in.ProjectTitle = " Bay Road";
    // The trailing zero shows that the header repeats the typed text; a number formatted again
    // could lose it.
    in.TimeStep = "0.50";
    ProjectData data;
    CollectInputs(in, data);
    ReportWriter out;
    out.Begin(ReportWriter::PageLimit::Routing);
    ReportInfo info;
    // A fixed stamp keeps the expected lines independent of the clock.
    info.TimeStamp = "12/15/2026 05:05:03";
    WriteReportHeader(in, data, info, ReportKind::Routing, out);
    const std::vector<std::string> expected = {
        "************************************************************",
        "*              Bridge Hydraulics Engineering               *",
        "*                    Brenvale2 Program                     *",
        "*      Tidal Flow Through A Contracted Bridge Opening      *",
        "*            Version 2 Build 1.24.0, July, 2017            *",
        "************************************************************",
        "",
        "Project: Bay Road",
        "",
        "Time stamp: 12/15/2026 05:05:03",
        "",
        "Input Data: ",
        "",
        "Unit: English Units",
        "Analysis starting time (hr.): 0",
        "Analysis ending time (hr.): 2",
        "Time step (hr.): 0.50",
        "Use default starting bridge headwater EL. by assuming zero initial rate of storage change",
        "Tidal amplitude (ft): 2",
        "Mean tidal elevation (ft): 1",
        "Tidal period (hr.): 12",
        "Tidal Peak Time (hr):0",
        "Stream flow is of constant discharge",
        "Constant flow discharge (cfs): 100",
        "",
        "Upstream Tidal Basin Area rating Table: ",
        "Data#     Elevation (ft)    Area (sf)   ",
        "1               -4              0       ",
        "2                0           200000     ",
        "3                4           600000     ",
        "4               10           1500000    ",
        "",
        "Bridge Opening Data: ",
        "Discharge Coefficient: 0.8",
        "Bridge Opening Area rating Table: ",
        "Data#     Elevation (ft)    Area (sf)   ",
        "1               -4              0       ",
        "2                0             120      ",
        "3                4             300      ",
        "4                6             380      ",
        "",
        "Roadway Data: ",
        "Weir Flow Coefficient For Overtopping Flow: 2.6",
        "Roadway Profile: ",
        "Data#      Station (ft)  Elevation (ft) ",
        "1                0              8       ",
        "2               50              5       ",
        "3               100             8       ",
        "",
        "Output Results: ",
        "",
    };
    EXPECT_EQ(out.Lines(), expected);
}

TEST(RoutingReportTest, HydrographEchoAndShortRoadway) {
    ProjectInputs in = test::SampleInputs();
    in.Units = UnitSystem::Metric;
    in.FlowOption = StreamFlowOption::GivenHydrograph;
    // A typed starting level replaces the sentence about the default starting headwater with a
    // line that gives the level.
    in.StartHeadwater = "1.5";
    test::FillRows(in.StreamHydrograph, {{"0", "5"}, {"12", "40.5"}});
    in.RoadwayProfile[2] = {};  // two rows: still a weir, but not echoed
    ProjectData data;
    CollectInputs(in, data);
    ReportWriter out;
    out.Begin(ReportWriter::PageLimit::Routing);
    WriteReportHeader(in, data, ReportInfo{}, ReportKind::Routing, out);
    const auto& lines = out.Lines();
    // Gives the index of the first line equal to the text, or the number of lines if there is
    // none.
    const auto at = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    const auto given = at("Stream flow is given hydrograph");
    // Stops the test if the line was not found, since the index would then be the line count and
    // the reads below would run past the end.
    ASSERT_LT(given + 5, static_cast<long>(lines.size()));
    // The four lines in between hold the tidal amplitude, mean elevation, period and peak time.
    EXPECT_EQ(lines[given - 5], "Starting bridge headwater elevation (m): 1.5");
    EXPECT_EQ(lines[given + 1], "");
    EXPECT_EQ(lines[given + 2], "Hydrograph Data: ");
    EXPECT_EQ(lines[given + 3], "Data#        Time (hr)        Discharge (cms)     ");
    // The first data row is at given + 4, so this is the second one.
    EXPECT_EQ(lines[given + 5], "2               12                 40.5           ");
    const auto noRoadway = at("No Roadway Data Were Specified");
    EXPECT_EQ(lines[noRoadway + 1], "");
    EXPECT_EQ(lines[noRoadway + 2], "Output Results: ");
}

TEST(RoutingReportTest, LongEchoedTablesRepeatTheirHeadingAfterABreak) {
    ProjectInputs in = test::SampleInputs();
    in.FlowOption = StreamFlowOption::GivenHydrograph;
    // Enough rows to run past the first page. The times start at 0 and the row numbers at 1, so
    // the row numbered 64 holds time 63.
    for (int i = 0; i < 300; ++i) {
        in.StreamHydrograph[i] = {std::to_string(i), "10"};
    }
    ProjectData data;
    CollectInputs(in, data);
    ReportWriter out;
    out.Begin(ReportWriter::PageLimit::Routing);
    WriteReportHeader(in, data, ReportInfo{}, ReportKind::Routing, out);
    const auto& lines = out.Lines();
    // The header takes 26 lines up to and including the table's column heading; 63 rows bring the
    // page to 89, so the break has index 89.
    ASSERT_EQ(lines[89], PageBreakLine);
    // The column heading alone comes back after the break, without the "Hydrograph Data: " title
    // above it.
    EXPECT_EQ(lines[90], "Data#        Time (hr)        Discharge (cfs)     ");
    EXPECT_EQ(lines[91].substr(0, 3), "64 ");  // rows 1..63 filled the first page
}

}  // namespace
}  // namespace brenvale
