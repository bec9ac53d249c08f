/*
 * Runs the scour program on small edited sample projects and checks its report as text: headings,
 * rows, closing lines and error messages. Inputs are first collected into project data with the
 * scour mode set, then run into a report writer whose kept lines the tests pick apart. Values are
 * found by word number within a row or by distance from the report's end, so an added column or
 * closing line shifts what these tests read. Two tests call the run directly instead of through
 * the helper, because they need the lines written before an error.
 */
#include "scour/scour_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "common/error.h"
#include "common/words.h"
#include "project/collect_inputs.h"
#include "scour/scour_report.h"
#include "support/error_of.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

// Adds no separator between pieces, so the blanks inside each piece are the column padding under
// test.
std::string Join(std::initializer_list<const char*> pieces) {
    std::string text;
    for (const char* piece : pieces) {
        text += piece;
    }
    return text;
}

std::vector<std::string> HeadingsOf(UnitSystem units, bool hydrograph) {
    ReportWriter out;
    out.Begin(ReportWriter::PageLimit::Scour);
    WriteScourHeadings(units, hydrograph, out);
    return out.Lines();
}

// Time is 6 characters wide in the first layout and 8 in the hydrograph one; Inv EL. grows from 8
// to 10. The row test below expects the same widths for these columns.
TEST(ScourReportTest, HeadingsOfBothLayouts) {
    // Each piece is one column, centred (or padded) in its width.
    EXPECT_EQ(HeadingsOf(UnitSystem::English, false),
              (std::vector<std::string>{
                  Join({"Time  ", " Tide EL. ", "Basin EL. ", " Inv EL.", "  Y1   ", " Bridge Q ",
                        "  Weir Q  ", " Bridge V ", " Vc Soil  ", "  Y2   ", "  Ysr  ", "  Ys   ",
                        "  Sel. Scour  ", " New Inv. ", "Remark/", "  Area "}),
                  Join({"(hrs) ", "   (ft)   ", "   (ft)   ", "  (ft)  ", " (ft)  ", " av.(cfs) ",
                        " av.(cfs) ", "  (ft/s)  ", "  (ft/s)  ", " (ft)  ", " (ft)  ", " (ft)  ",
                        "Lowest Ys(ft) ", "   (ft)   ", "dcr(ft)", "  (sf) "})}));
    EXPECT_EQ(
        HeadingsOf(UnitSystem::Metric, true),
        (std::vector<std::string>{
            Join({"Time    ", " Tide EL. ", "Basin EL. ", " Inv EL.  ", "  Y1   ", " Bridge Q ",
                  "  Weir Q  ", " Bridge V ", " Vc Soil  ", "    Y2    ", "   Ysm    ",
                  "    Ys    ", "  Sel. Scour  ", " New Inv. ", "Remark/", "   Area   "}),
            Join({"(hrs)   ", "   (m)    ", "   (m)    ", "   (m)    ", "  (m)  ", " av.(cms) ",
                  " av.(cms) ", "  (m/s)   ", "  (m/s)   ", "   (m)    ", "   (m)    ",
                  "   (m)    ", " Lowest Ys(m) ", "   (m)    ", "dcr(m) ", "   (sm)   "})}));
}

// The fields are set by hand and no relation is computed, so this checks only formatting: widths,
// decimals and the order of the columns.
TEST(ScourReportTest, RowOfEachLayout) {
    ScourStepResult row;
    row.Time = 1.5;
    row.TideElevation = 2.25;
    row.BasinElevation = 2.5;
    row.Invert = -6;
    row.Bridge.Y1 = 8.25;
    row.Bridge.Flow.Discharge = 812.5;
    row.Bridge.Flow.Velocity = 2.125;  // an exact binary half: printed 2.12, as printf does
    row.Bridge.Flow.FlowArea = 406.25;
    row.Bridge.Flow.Critical = true;
    row.Bridge.Flow.CriticalDepth = 2.5;
    row.WeirDischarge = 0;
    row.Bridge.Vc = 1.75;
    row.Bridge.Y2 = 10.02;
    row.Bridge.Ys = 0.5;
    row.RateLimitedScour = 0.2;
    row.SelectedScour = 0.2;
    row.NewInvert = -6.2;
    EXPECT_EQ(ScourRowText(row, false),
              Join({"1.50  ", "  2.250   ", "  2.500   ", " -6.000 ", " 8.25  ", "  812.50  ",
                    "   0.00   ", "   2.12   ", "   1.75   ", " 10.02 ", " 0.20  ", " 0.50  ",
                    "     0.20     ", "  -6.20   ", " 2.500  ", "406.25 "}));
    // An unconverged step is marked by a # directly after the critical depth. It takes the place
    // of one padding blank, so the area column does not move.
    row.Converged = false;
    EXPECT_EQ(ScourRowText(row, true),
              Join({"1.50    ", "  2.250   ", "  2.500   ", "  -6.000  ", " 8.25  ", "  812.50  ",
                    "   0.00   ", "   2.12   ", "   1.75   ", "  10.02   ", "   0.20   ",
                    "   0.50   ", "     0.20     ", "  -6.20   ", " 2.500# ", "  406.25  "}));
}

// The scour mode has to be set before the inputs are collected, so that they are collected for a
// scour run.
ProjectData Collected(ProjectInputs& in) {
    ProjectData data;
    data.ScourMode = true;
    CollectInputs(in, data);
    return data;
}

// Takes the inputs by value, so the caller's copy stays as it was. An error from the run passes
// through and the lines written so far are lost with the local writer.
std::vector<std::string> ScourReport(ProjectInputs in) {
    ProjectData data = Collected(in);
    ReportWriter out;
    RunScour(in, data, ReportInfo{}, out);
    return out.Lines();
}

// The result rows: the lines between the second heading and the summary.
std::vector<std::string> RowsOf(const std::vector<std::string>& lines) {
    // Expects a finished report holding both marker lines. The search stops at the first units
    // heading, and the rows begin on the line after it.
    const auto heading = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.starts_with("(hrs)"); });
    const auto summary = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("Maximum Summary:");
    });
    return std::vector<std::string>(heading + 1, summary);
}

TEST(ScourRunTest, RateLimitStartsOnTheSecondRow) {
    ProjectInputs in = test::SampleInputs();
    in.StartHeadwater = "2";
    const std::vector<std::string> lines = ScourReport(in);
    EXPECT_EQ(lines[2], "*                 Brenvale2 Scour Program                  *");
    const auto peak = std::find(lines.begin(), lines.end(), "Tidal Peak Time (hr):0");
    ASSERT_NE(peak, lines.end());
    EXPECT_EQ(peak[1], "D50 Size (ft/m): 0.01");
    EXPECT_EQ(peak[2], "Channel Width (ft/m) 40");
    EXPECT_EQ(peak[3], "Rate of Scour (ft/hr): 2");
    EXPECT_EQ(peak[4], "Stream flow is of constant discharge");

    const std::vector<std::string> rows = RowsOf(lines);
    ASSERT_EQ(rows.size(), 5u);
    // Words count from 1 and match the report's columns up to the new invert: 4 is the invert, 9
    // Vc, 11 Ysr, 12 Ys, 13 the selected scour and 14 the new invert.
    EXPECT_EQ(NthWord(rows[0], 11), "0.00");  // Ysr
    EXPECT_EQ(NthWord(rows[0], 13), "0.00");  // selected scour
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(NthWord(rows[i], 11), "1.00") << rows[i];  // 2 ft/hr over 0.5 hr
        EXPECT_EQ(NthWord(rows[i], 4), "-4.000") << rows[i];
    }
    // The maximum scour is the table invert less the lowest new invert.
    double lowest = 1e20;
    for (const std::string& row : rows) {
        lowest = std::min(lowest, NthWordAsNumber(row, 14));
    }
    const std::string& maximum = lines[lines.size() - 22];
    ASSERT_TRUE(maximum.starts_with("Maximum Scour (ft): ")) << maximum;
    // The new invert is printed to two decimals, so it can be 0.005 off; the tolerance of 0.006
    // covers that. A lowest new invert of -5.20 would mean a maximum scour of 1.20.
    EXPECT_NEAR(NthWordAsNumber(maximum, 4), -4 - lowest, 0.006);
}

TEST(ScourRunTest, FirstRowSelectsNoScourEvenForAMinusZeroClearWaterScour) {
    // The basin stands at the invert while the flood runs in: Y1 = 0 and Ys comes out as -0.
    ProjectInputs in = test::SampleInputs();
    test::FillRows(in.BridgeAreaTable, {{"0", "0"}, {"5", "100"}});
    // The table has to end at its second point: the sample's third row stands at 4, which after 5
    // would break the ascending order.
    in.BridgeAreaTable[2] = {};
    in.BridgeAreaTable[3] = {};
    in.StartHeadwater = "0";
    // Zero amplitude holds the tide at its mean of 1, above the basin at 0, so the flow runs
    // inward and its velocity is negative. Zero depth times a negative velocity is -0, and taking
    // +0 from it leaves -0.
    in.TideAmplitude = "0";
    in.TideMeanElevation = "1";
    in.D50Size = "0.003";
    const std::vector<std::string> rows = RowsOf(ScourReport(in));
    ASSERT_FALSE(rows.empty());
    // Compared as text because -0 equals 0 as a number, which would hide the sign.
    EXPECT_EQ(NthWord(rows[0], 12), "-0.00") << rows[0];  // Ys as computed
    EXPECT_EQ(NthWord(rows[0], 13), "0.00") << rows[0];   // the selected scour
}

TEST(ScourRunTest, UserCriticalVelocityAndClosingDescriptions) {
    ProjectInputs in = test::SampleInputs();
    in.Units = UnitSystem::Metric;
    in.OverrideVc = true;
    in.VcSoil = "2.5";
    // With the user's critical velocity in force a blank D50 is accepted, and the report prints
    // its label with nothing after it.
    in.D50Size = "";
    const std::vector<std::string> lines = ScourReport(in);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Override option selected for - Vc Soil (fps/cms):  2.5"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "D50 Size (m/m): "), lines.end());
    for (const std::string& row : RowsOf(lines)) {
        // The typed 2.5 stands in each row unconverted, although the project is metric.
        EXPECT_EQ(NthWord(row, 9), "2.50") << row;
    }
    // Counted from the end because the number of result rows varies. The sixteen column
    // descriptions fill n - 18 to n - 3.
    const size_t n = lines.size();
    EXPECT_TRUE(lines[n - 23].starts_with("Maximum total outflow discharge (cms): "));
    EXPECT_TRUE(lines[n - 22].starts_with("Maximum Scour (m): "));
    EXPECT_EQ(lines[n - 21], "");
    EXPECT_EQ(lines[n - 19], "");
    EXPECT_EQ(lines[n - 18], ScourColumnDescriptions()[0]);
    EXPECT_EQ(lines[n - 3], ScourColumnDescriptions()[15]);
    EXPECT_EQ(lines[n - 1],
              "Please note that the maximum (lowest) scour elevation which occurs during the "
              "tidal flow event under consideration is printed out at the bottom of the output "
              "columns");
    // The length is in bytes: 19 up to the dash, 3 for the dash in UTF-8 and 3 for the blank and
    // Y1 make 25.
    EXPECT_EQ(ScourColumnDescriptions()[11].substr(0, 25), "Column 12: Ys = Y2 \xE2\x80\x93 Y1");
}

TEST(ScourRunTest, TideBelowTheInvertStopsTheRunWithTheComputedVelocity) {
    ProjectInputs in = test::SampleInputs();
    in.StartHeadwater = "-3";
    // The tide stays between -5.5 and -4.5, below the sample's invert of -4, so the depth is
    // negative. The computed critical velocity raises the depth to a fractional power, which has
    // no real value here.
    in.TideMeanElevation = "-5";
    in.TideAmplitude = "0.5";
    ProjectData data = Collected(in);
    ReportWriter out;
    try {
        RunScour(in, data, ReportInfo{}, out);
        FAIL();
    } catch (const BrenvaleError& e) {
        EXPECT_STREQ(e.what(), "Error in x^y with x negative and y not an integer");
    }
    // The headings were already written, and the failing first row left no line.
    EXPECT_TRUE(out.Lines().back().starts_with("(hrs)"));
}

// The scour run makes the routing run's checks in the same order, before writing anything, and
// ends at a row that overflows.
TEST(ScourRunTest, ChecksBeforeWritingAndStopsAtAnOverflow) {
    // Some cases carry two bad inputs and expect the message of the check that comes first; a
    // later case then keeps only the second one, to show that it is caught as well.
    const struct {
        std::function<void(ProjectInputs&)> edit;
        std::string message;
        const char* lastLine;  // how the report's last line starts; nullptr: no report
    } cases[] = {
        {[](ProjectInputs& in) {
             in.BridgeAreaTable[3].Col1 = "3";
             in.EndTime = "-1";
         },
         "The bridge opening table must be in ascending order: row 4 (3) is below row 3 (4)",
         nullptr},
        {[](ProjectInputs& in) {
             in.EndTime = "-1";
             in.TidePeriod = "0";
         },
         "Input Error: Ending time", nullptr},
        {[](ProjectInputs& in) { in.TidePeriod = "0"; }, "Input Error: Tide period", nullptr},
        // Values that convert but cannot be, after the routing run's own.
        {[](ProjectInputs& in) { in.ChannelWidth = "0"; },
         "Input Error: Channel Width: not above 0", nullptr},
        {[](ProjectInputs& in) {
             in.ScourRate = "-2";
             in.WeirCoefficient = "0";
         },
         "Input Error: Roadway overflow weir coefficient: not above 0", nullptr},
        {[](ProjectInputs& in) { in.ScourRate = "-2"; }, "Input Error: YMax: below 0", nullptr},
        {[](ProjectInputs& in) {
             test::MakeTideOverflow(in);
             // A user's critical velocity avoids the power of a negative depth, which would
             // otherwise stop the run first. The area is then 40 x -1e308 = -4e309, beyond the
             // range of a double.
             in.OverrideVc = true;
             in.VcSoil = "2.5";
         },
         // The flow area of the first row, the channel width times a depth of -1e308.
         "The computation overflowed at time 0.00 h: check the inputs", "(hrs)"},
    };
    for (const auto& c : cases) {
        ProjectInputs in = test::SampleInputs();
        c.edit(in);
        // Collecting stands outside the error capture, so the expected messages must come from the
        // run itself.
        ProjectData data = Collected(in);
        ReportWriter out;
        EXPECT_EQ(test::ErrorOf([&] { RunScour(in, data, ReportInfo{}, out); }), c.message);
        if (c.lastLine == nullptr) {
            EXPECT_TRUE(out.Lines().empty()) << c.message;
        } else {
            ASSERT_FALSE(out.Lines().empty()) << c.message;
            EXPECT_TRUE(out.Lines().back().starts_with(c.lastLine)) << out.Lines().back();
        }
    }
}

}  // namespace
}  // namespace brenvale
