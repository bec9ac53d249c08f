/*
 * Checks the parts a tidal routing run is built from, then the run itself: the tide curve, the
 * step count, the basin level search and the default starting headwater. The search tests supply
 * flows through lambdas or through InstantBridge over two-row tables, which keeps the numbers
 * small enough to follow by hand. The run tests edit sample texts first, convert them with
 * Collected, then hand both the texts and the data to RunRouting with a ReportWriter. Results are
 * read by counting lines back from the end of the report, and failures by comparing the message
 * that ErrorOf returns.
 */
#include "engine/tidal_stepper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "common/error.h"
#include "common/words.h"
#include "engine/hydraulics.h"
#include "engine/level_search.h"
#include "engine/routing_run.h"
#include "project/collect_inputs.h"
#include "support/error_of.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

using test::ErrorOf;

// The elevation is the mean plus the amplitude times a cosine that peaks at the peak time: 1 + 2 =
// 3 at time 3, 1 - 2 = -1 half a period later at 9, and 3 again at -9, one whole period before the
// peak.
TEST(SteppingTest, TideFollowsTheCosine) {
    ProjectData data;
    data.TideMeanElevation = 1;
    data.TideAmplitude = 2;
    data.TidePeriod = 12;
    data.TidePeakTime = 3;
    EXPECT_DOUBLE_EQ(TideElevationAt(data, 3), 3);
    EXPECT_DOUBLE_EQ(TideElevationAt(data, 9), -1);
    EXPECT_DOUBLE_EQ(TideElevationAt(data, -9), 3);
    data.TideAmplitude = 0;
    EXPECT_DOUBLE_EQ(TideElevationAt(data, 5), 1);
}

TEST(SteppingTest, StepCountRoundsHalvesToEven) {
    // The count is (end - start) / step rounded to a whole number, a half going to the even
    // neighbour: 5 / 2 = 2.5 gives 2, while 7 / 2 = 3.5 gives 4. An end before the start gives -1
    // as a marker, not the quotient (1 - 3) / 0.5 = -4.
    const struct {
        double start, end, step;
        long long steps;
    } cases[] = {
        {0, 24, 0.1, 240}, {0, 5, 2, 2}, {0, 7, 2, 4}, {3, 1, 0.5, -1}, {0, 999999, 1, 999999}};
    for (const auto& c : cases) {
        ProjectData data;
        data.StartTime = c.start;
        data.EndTime = c.end;
        data.TimeStep = c.step;
        EXPECT_EQ(RoutingStepCount(data), c.steps) << c.end << " / " << c.step;
    }
    // The step keeps its default value here, which is refused in the same way as the negative one
    // below.
    ProjectData data;
    data.EndTime = 10;
    EXPECT_EQ(ErrorOf([&] { RoutingStepCount(data); }), "Input Error: Time step");
    data.TimeStep = -1;
    EXPECT_EQ(ErrorOf([&] { RoutingStepCount(data); }), "Input Error: Time step");
    // One step more than the 999999 accepted above is the first count refused.
    data.EndTime = 1e6;
    data.TimeStep = 1;
    EXPECT_EQ(ErrorOf([&] { RoutingStepCount(data); }),
              "Too many time steps: 1000000; use a larger time step");
    // This quotient would not fit a long long, so the limit has to be tested, and the message
    // written, while it is still a floating-point number.
    data.EndTime = 1e300;
    EXPECT_EQ(ErrorOf([&] { RoutingStepCount(data); }),
              "Too many time steps: 1e+300; use a larger time step");
}

// The instantaneous bridge relation of the routing run.
class InstantBridge : public BridgeRelation {
  public:
    // Keeps a reference, so the tables must outlive the bridge, and assigning new tables to the
    // same variable changes what an existing bridge computes.
    explicit InstantBridge(const RunTables& t) : t_(t) {}
    double SearchDischarge(double h, double tide) override {
        return ComputeBridgeFlow(t_, h, tide).Discharge;
    }
    double FirstRowDischarge(double h, double tide) override { return SearchDischarge(h, tide); }
    double TrialDischarge(double, double, double, double) override { return 0; }

  private:
    const RunTables& t_;
};

// Basin rows lie at basinTop - 10 and basinTop, and the bridge opening grows from area 0 at the
// invert to 100 ten units above it. Tables(4, 0) therefore has basin rows at -6 and 4 and opening
// rows at 0 and 10.
RunTables Tables(double basinTop, double invert, double cd = 0.8) {
    ProjectData data;
    data.DischargeCoefficient = cd;
    data.BasinTable.Count = 2;
    data.BasinTable.Col1 = {basinTop - 10, basinTop};
    data.BasinTable.Col2 = {1000, 2000};
    data.BridgeAreaTable.Count = 2;
    data.BridgeAreaTable.Col1 = {invert, invert + 10};
    data.BridgeAreaTable.Col2 = {0, 100};
    return BuildRunTables(data);
}

// A search that knows its weir flows only within bounds makes the trials of the exact flows: it
// asks for the exact flow where the bounds leave a trial open and at its last trial only.
TEST(LevelSearchTest, BoundsGiveTheTrialsOfTheExactFlows) {
    // No flow passes up to level 3; at level 4 the flow is 50 * 1 = 50.
    const auto weir = [](double level) { return level > 3 ? 50 * std::pow(level - 3, 1.5) : 0; };
    const std::function<double(double)> balancing = [](double level) { return 100 * (6 - level); };
    const std::function<double(double)> jumping = [](double level) {
        return level < 4 ? 1000.0 : -1000.0;  // never met: 101 trials
    };
    // One relation can be balanced and the other cannot, so the trials are compared both when the
    // search converges and when it runs out of trials.
    for (const auto* required : {&balancing, &jumping}) {
        // The weir flow within (1 - widening, 1 + widening) of itself, widened by as much again.
        const auto search = [&](double widening, std::vector<double>& trials, int& weirCalls) {
            return SearchBasinLevel(
                0, 10,
                [&](double level) {
                    trials.push_back(level);
                    const double w = weir(level);
                    // The added 1 keeps the bounds apart even where the weir flow is 0. With a
                    // widening of 0.5 at level 4, the flow 50 has a margin of 25.5 and is known
                    // only to lie between 24.5 and 75.5.
                    const double margin = widening * (w + 1);
                    return TrialFlows{(*required)(level), 10 * level, {w - margin, w + margin}};
                },
                [&](double level) {
                    ++weirCalls;
                    return weir(level);
                });
        };
        std::vector<double> exactTrials;
        int exactCalls = 0;
        // A widening of 0 makes both bounds equal to the flow, which gives the reference sequence
        // of trials for the loop below.
        const LevelSearchResult exact = search(0, exactTrials, exactCalls);
        EXPECT_EQ(exactCalls, 0);  // equal bounds are the flow itself
        EXPECT_EQ(exact.Converged, required == &balancing);
        EXPECT_EQ(exact.Weir, weir(exact.Level));
        // The wide bounds leave many trials open, the narrow ones few. Levels and flows are
        // compared with EXPECT_EQ, without a tolerance, because the bounds may change how often
        // the exact flow is asked for but not which levels are tried.
        for (const double widening : {0.5, 1e-6}) {
            std::vector<double> trials;
            int calls = 0;
            const LevelSearchResult found = search(widening, trials, calls);
            EXPECT_EQ(trials, exactTrials);
            EXPECT_EQ(found.Level, exact.Level);
            EXPECT_EQ(found.Converged, exact.Converged);
            EXPECT_EQ(found.Weir, exact.Weir);
            // The flow reported at the end must be exact, so even bounds that settle the other
            // trials need one call.
            EXPECT_GE(calls, 1);
            // Only narrow bounds must save work: fewer than half the trials may then ask for the
            // exact flow.
            if (widening < 0.01) {
                EXPECT_LT(calls, static_cast<int>(trials.size()) / 2);
            }
        }
    }
}

TEST(DefaultHeadwaterTest, BalancesTheInflow) {
    RunTables t = Tables(10, 0);
    InstantBridge bridge(t);
    // With no inflow there is nothing to drive through the bridge, so the headwater settles at the
    // tide level, or at the invert when the tide is below it.
    EXPECT_NEAR(DefaultStartingHeadwater(t, bridge, 0, 3.3), 3.3, 0.01);
    EXPECT_NEAR(DefaultStartingHeadwater(t, bridge, 0, -2), 0, 0.01);  // tide below the invert
    // The level itself is not known beforehand, so it is put back into the flow formula, which
    // must return the inflow of 150.
    const double h = DefaultStartingHeadwater(t, bridge, 150, 2);
    EXPECT_NEAR(ComputeBridgeFlow(t, h, 2).Discharge, 150, 0.001);

    // A positive top too low for the inflow is doubled once the bracket closes on it.
    t = Tables(4, 0);
    InstantBridge low(t);
    EXPECT_GT(DefaultStartingHeadwater(t, low, 600, 1), 4);

    // However far the top rises, no level passes an inflow this large.
    t = Tables(0, -10);
    InstantBridge sunk(t);
    EXPECT_EQ(ErrorOf([&] { DefaultStartingHeadwater(t, sunk, 1e7, -5); }),
              "Can not find the default initial headwater elevation");
}

// A failure says why when its trials show it: a coefficient so large that a hair of head passes
// far more than the inflow, or one that makes the flow overflow.
TEST(DefaultHeadwaterTest, AFailureNamesTheCoefficientsToCheck) {
    RunTables t = Tables(10, 0, 1e300);
    InstantBridge steep(t);
    // At level 2 the basin stands level with the tide and passes nothing, yet the next level up
    // already passes about 3e294. No trial can land near 150, and the message gives both sides of
    // that step.
    EXPECT_EQ(
        ErrorOf([&] { DefaultStartingHeadwater(t, steep, 150, 2); }),
        "Can not find the default initial headwater elevation: at the basin level 2 the "
        "outflow steps from 0 to 3.38227e+294, past the inflow 150: check the bridge flow orifice "
        "coefficient and the roadway overflow weir coefficient");
    // The larger coefficient makes the flow itself overflow, at level 5, halfway between the basin
    // rows at 0 and 10. That is reported as a different cause with different inputs to check.
    t = Tables(10, 0, 1e308);
    InstantBridge overflowing(t);
    EXPECT_EQ(ErrorOf([&] { DefaultStartingHeadwater(t, overflowing, 150, 2); }),
              "Can not find the default initial headwater elevation: the bridge flow overflows "
              "at the basin level 5: check the bridge flow orifice coefficient and the bridge "
              "opening area data");
}

// Edits to the input texts belong before this call, since the returned data is filled from the
// texts as they stand now.
ProjectData Collected(ProjectInputs& in) {
    ProjectData data;
    CollectInputs(in, data);
    return data;
}

TEST(RoutingRunTest, StillWaterStaysStill) {
    ProjectInputs in = test::SampleInputs();
    in.TideAmplitude = "0";
    in.ConstantDischarge = "0";
    in.StartHeadwater = "1";
    ProjectData data = Collected(in);
    ReportWriter out;
    RunRouting(in, data, ReportInfo{}, out);
    const auto& lines = out.Lines();
    ASSERT_GE(lines.size(), 7u);
    // The report ends with the five rows and two closing lines, so the rows run from size - 7 to
    // size - 3. Word 3 must stay at the starting headwater of 1 and word 4 at a flow of 0.
    for (size_t i = lines.size() - 7; i < lines.size() - 2; ++i) {  // the five rows
        EXPECT_NEAR(NthWordAsNumber(lines[i], 3), 1, 0.001) << lines[i];
        EXPECT_NEAR(NthWordAsNumber(lines[i], 4), 0, 0.05) << lines[i];
    }
    EXPECT_EQ(lines[lines.size() - 7].substr(0, 8), "0.00    ");
    EXPECT_EQ(lines[lines.size() - 3].substr(0, 8), "2.00    ");
}

TEST(RoutingRunTest, UnbalancedStepsAreMarked) {
    ProjectInputs in = test::UnbalancedInputs();
    ProjectData data = Collected(in);
    ReportWriter out;
    RunRouting(in, data, ReportInfo{}, out);
    const auto& lines = out.Lines();
    const std::string& first = lines[lines.size() - 7];
    const std::string& second = lines[lines.size() - 6];
    // The starting row carries no mark; the first computed step does, within its last eight
    // characters.
    EXPECT_EQ(first.find('#'), std::string::npos);
    EXPECT_NE(second.substr(second.size() - 8).find('#'), std::string::npos) << second;
}

// A basin table whose top elevation is 0 or below (two equal rows too): the search rises above
// it as it rises above any other top, and every step balances.
TEST(RoutingRunTest, BasinTablesToppingOutAtZeroOrBelowBalance) {
    for (const std::string top : {"0", "-1", "-6"}) {
        ProjectInputs in = test::SampleInputs();
        // With a top of -6 both rows must also hold the same area, so that they are equal in full.
        // Rows 3 and 4 of the sample are blanked to leave a table of two rows.
        test::FillRows(in.BasinTable, {{"-6", "150000"}, {top, top == "-6" ? "150000" : "200000"}});
        in.BasinTable[2] = {};
        in.BasinTable[3] = {};
        ProjectData data = Collected(in);
        ReportWriter out;
        RunRouting(in, data, ReportInfo{}, out);
        const auto& lines = out.Lines();
        const std::string& last = lines[lines.size() - 3];
        // Confirms that the run reached its last time before the marks are checked, because a
        // shorter report would shift other lines into the range below.
        ASSERT_EQ(last.substr(0, 8), "2.00    ") << top;
        for (size_t i = lines.size() - 7; i < lines.size() - 2; ++i) {
            EXPECT_EQ(lines[i].find('#'), std::string::npos) << top << ": " << lines[i];
        }
    }
}

TEST(RoutingRunTest, RefusesTablesItCannotRouteBeforeWritingAnything) {
    // The cases with two faults fix the order of the checks: row counts come before row order, the
    // tables before the ending time, then the tide period, then the time step, and signs of areas
    // and coefficients last. Moving a check changes which message is reported. Key texts are
    // trimmed before they are compared and quoted, so "1.5\t" appears as 1.5.
    const struct {
        std::function<void(ProjectInputs&)> edit;
        const char* message;
    } cases[] = {
        {[](ProjectInputs& in) { in.FlowOption = StreamFlowOption::GivenHydrograph; },
         "Need to input hydrpgraph for run given hydrograph option"},
        {[](ProjectInputs& in) { in.BasinTable[1] = {}; },
         "The tidal basin table needs at least 2 rows"},
        {[](ProjectInputs& in) { in.BridgeAreaTable[0] = {}; },
         "The bridge opening table needs at least 2 rows"},
        {[](ProjectInputs& in) { in.TimeStep = "0"; }, "Input Error: Time step"},
        // Two faults at once: the first named is the one the run reports.
        {[](ProjectInputs& in) {
             in.FlowOption = StreamFlowOption::GivenHydrograph;
             test::FillRows(in.StreamHydrograph, {{"0", "10"}, {" 2 ", "20"}, {"1.5\t", "5"}});
             in.BasinTable[1].Col1 = "-5";
         },
         "The stream hydrograph table must be in ascending order: row 3 (1.5) is below row 2 (2)"},
        {[](ProjectInputs& in) {
             // The hydrograph is not read with a constant discharge.
             test::FillRows(in.StreamHydrograph, {{"3", "10"}, {"1", "20"}});
             in.BasinTable[1].Col1 = "-5";
             in.BridgeAreaTable[3].Col1 = "3";
         },
         "The tidal basin table must be in ascending order: row 2 (-5) is below row 1 (-4)"},
        {[](ProjectInputs& in) {
             in.BridgeAreaTable[1] = {};
             in.BasinTable[1].Col1 = "-5";
         },
         "The bridge opening table needs at least 2 rows"},
        {[](ProjectInputs& in) {
             in.BridgeAreaTable[3].Col1 = "3";
             in.RoadwayProfile[2].Col1 = "40";
         },
         "The bridge opening table must be in ascending order: row 4 (3) is below row 3 (4)"},
        {[](ProjectInputs& in) {
             test::FillRows(in.RoadwayProfile, {{"100", "8"}, {"50", "5"}, {"0", "8"}});
             in.EndTime = "-1";
         },
         "The roadway profile table must be in ascending order: row 2 (50) is below row 1 (100)"},
        {[](ProjectInputs& in) {
             in.EndTime = "-0.5";
             in.TidePeriod = "0";
         },
         "Input Error: Ending time"},
        {[](ProjectInputs& in) {
             in.TidePeriod = "0";
             in.TimeStep = "0";
         },
         "Input Error: Tide period"},
        {[](ProjectInputs& in) { in.TidePeriod = "-12"; }, "Input Error: Tide period"},
        // Values that convert but cannot be, found after the checks above.
        {[](ProjectInputs& in) {
             in.BasinTable[2].Col2 = "-1";
             in.TidePeriod = "0";
         },
         "Input Error: Tide period"},
        {[](ProjectInputs& in) {
             in.BasinTable[2].Col2 = "-1";
             in.DischargeCoefficient = "-0.8";
         },
         "Input Error: Drainage basin area data, row 3: below 0"},
        {[](ProjectInputs& in) { in.BridgeAreaTable[1].Col2 = "-120"; },
         "Input Error: Bridge opening area data, row 2: below 0"},
        {[](ProjectInputs& in) { in.DischargeCoefficient = "0"; },
         "Input Error: Bridge flow orifice coefficient: not above 0"},
        {[](ProjectInputs& in) { in.WeirCoefficient = "-2.6"; },
         "Input Error: Roadway overflow weir coefficient: not above 0"},
    };
    for (const auto& c : cases) {
        ProjectInputs in = test::SampleInputs();
        c.edit(in);
        ProjectData data = Collected(in);
        ReportWriter out;
        // The writer already holds one line, so a refusal that came after the report was restarted
        // or its header written would change the count of 1.
        out.Begin(ReportWriter::PageLimit::Routing);
        out.Line("earlier report");
        EXPECT_EQ(ErrorOf([&] { RunRouting(in, data, ReportInfo{}, out); }), c.message);
        EXPECT_EQ(out.Lines().size(), 1u);
    }
}

TEST(RoutingRunTest, EqualNeighboursAndAnEndAtTheStartAreAllowed) {
    ProjectInputs in = test::SampleInputs();
    // The order check allows repeated values: 50 follows 50 here, and -4 follows -4 in the basin
    // table.
    test::FillRows(in.RoadwayProfile, {{"0", "8"}, {"50", "5"}, {"50", "6"}, {"100", "8"}});
    in.BasinTable[1].Col1 = "-4";
    in.EndTime = "0";
    ProjectData data = Collected(in);
    ReportWriter out;
    // ErrorOf gives an empty text when nothing is thrown.
    EXPECT_EQ(ErrorOf([&] { RunRouting(in, data, ReportInfo{}, out); }), "");
}

// A row whose values overflow ends the run with a message, keeping the rows before it.
TEST(RoutingRunTest, AnOverflowingRowEndsTheRun) {
    ProjectInputs in = test::SampleInputs();
    test::MakeTideOverflow(in);
    ProjectData data = Collected(in);
    ReportWriter out;
    EXPECT_EQ(ErrorOf([&] { RunRouting(in, data, ReportInfo{}, out); }),
              "The computation overflowed at time 3.50 h: check the inputs");
    // The last line is the row for 3.00, the time before the failing 3.50, so the failed row is
    // not written in part and no closing lines follow it.
    const std::string last = out.Lines().back();
    EXPECT_EQ(last.substr(0, 8), "3.00    ") << last;
    for (const std::string& line : out.Lines()) {
        EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
        EXPECT_EQ(line.find("INF"), std::string::npos) << line;
    }
}

TEST(RoutingRunTest, DefaultHeadwaterFailureLeavesTheHeaderAndHeadings) {
    ProjectInputs in = test::SampleInputs();
    // Both basin rows lie below 0 and the inflow is enormous, so the search for a starting level
    // fails.
    test::FillRows(in.BasinTable, {{"-14", "100"}, {"-10", "200"}});
    in.BasinTable[2] = {};
    in.BasinTable[3] = {};
    in.ConstantDischarge = "1e9";
    ProjectData data = Collected(in);
    ReportWriter out;
    EXPECT_EQ(ErrorOf([&] { RunRouting(in, data, ReportInfo{}, out); }),
              "Can not find the default initial headwater elevation");
    // Unlike the refused tables above, this failure comes after the header and column headings are
    // written, so the report stops at the units line with no rows.
    EXPECT_EQ(out.Lines().back().substr(0, 5), "(hrs)");
}

}  // namespace
}  // namespace brenvale
