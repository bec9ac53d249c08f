/*
 * Follows a sweep from its text to its table. ParseSweepInput reads NAME=FROM:TO:STEP,
 * SweepCombinations crosses the values of the inputs, RunSweep makes one run of each combination,
 * and the CSV and table functions write the rows out. The sweep tests mostly repeat a row as a
 * single run with the same values typed into the inputs, then compare the row's maxima with that
 * run's report. Others check cancelling, failed runs and that the number of jobs does not show in
 * the result.
 */
#include "run/sweep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/words.h"
#include "run/run_command.h"
#include "run/sweep_table.h"
#include "support/error_of.h"
#include "support/example_project.h"
#include "support/report_lines.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

using test::ErrorOf;

TEST(SweepInputsTest, ValuesStepFromTheFirstToTheLast) {
    const struct {
        const char* text;
        // The end is kept when it is a whole number of steps away, to within 0.001 of a step. From
        // -1 to 0.9996 by 0.5 is 3.9992 steps, so 1 is kept although it lies past the end; to
        // 0.999 is 3.998 steps, so the values stop at 0.5.
        std::vector<double> values;
    } cases[] = {
        {"cd=0.6:0.9:0.1", {0.6, 0.7, 0.8, 0.9}},  // 12 digits: 0.7, not 0.7000000000000001
        {"cd=0:1:0.3", {0, 0.3, 0.6, 0.9}},
        {"mean=-1:0.9996:0.5", {-1, -0.5, 0, 0.5, 1}},  // 1 lies within a thousandth of a step
        {"mean=-1:0.999:0.5", {-1, -0.5, 0, 0.5}},
        {"inflow=2:2:0.5", {2}},
        {"step=1e-3:3e-3:1e-3", {0.001, 0.002, 0.003}},
    };
    for (const auto& c : cases) {
        // The values are compared exactly, without a tolerance, so each must be the very double
        // that its decimal text stands for.
        EXPECT_EQ(SweepValues(ParseSweepInput(c.text)), c.values) << c.text;
    }
    // Blanks around a number are accepted. From 1.5 to 3 by 0.25 is 6 steps, and the start makes 7
    // values.
    const SweepInput parsed = ParseSweepInput("amplitude= 1.5 :3:0.25");
    EXPECT_EQ(parsed.Name, "amplitude");
    EXPECT_EQ(SweepValues(parsed).size(), 7u);
}

TEST(SweepInputsTest, CombinationsVaryTheLastInputFastest) {
    // The order is that of nested loops with the first input outermost, so {2, 0.7} comes at index
    // 0 + 1 * 3 = 3. Tests below that pick rows by index rely on it.
    const std::vector<std::vector<double>> expected = {{1, 0.7}, {1, 0.8}, {1, 0.9},
                                                       {2, 0.7}, {2, 0.8}, {2, 0.9}};
    EXPECT_EQ(SweepCombinations(
                  {ParseSweepInput("inflow=1:2:1"), ParseSweepInput("cd=0.7:0.9:0.1")}, false),
              expected);
}

TEST(SweepInputsTest, BadVariationsAreRefusedWithTheirReason) {
    const struct {
        // A list, because some faults show only across inputs: none given, one name twice, or too
        // many combinations.
        std::vector<const char*> texts;
        bool scour;
        // The limit holds for the product of the value counts. From 0 to 1 by 0.0001 is 10001
        // values in one input, while cd and cw with 101 values each make 10201 runs.
        const char* message;
    } cases[] = {
        {{"cd=0.7:0.9"}, false, "Invalid variation \"cd=0.7:0.9\": expected NAME=FROM:TO:STEP"},
        {{"=1:2:1"}, false, "Invalid variation \"=1:2:1\": expected NAME=FROM:TO:STEP"},
        {{"cd=a:0.9:0.1"}, false, "Invalid variation \"cd=a:0.9:0.1\": expected NAME=FROM:TO:STEP"},
        {{}, false, "Nothing to vary"},
        {{"tide=1:2:1"},
         false,
         "Unknown input to vary: tide (one of start, end, step, headwater, amplitude, mean, "
         "period, peak, discharge, cd, cw, d50, width, vcsoil, rate, inflow, slc, "
         "tide_shift)"},
        {{"cd=1:2:1", "cw=1:2:1", "cd=1:1:1"}, false, "The input cd is varied twice"},
        {{"d50=0.001:0.002:0.001"},
         false,
         "d50 is a scour input: it is varied only in a scour sweep"},
        {{"cd=0.7:0.9:0"}, false, "The step of cd must be above 0"},
        {{"cd=0.7:0.9:-0.1"}, false, "The step of cd must be above 0"},
        {{"cd=0.9:0.7:0.1"}, false, "The values of cd end below their start"},
        {{"rate=0:1:0.0001"}, true, "The sweep has more than 10000 runs"},
        {{"cd=0.5:1:0.005", "cw=2:3:0.01"}, false, "The sweep has more than 10000 runs"},
    };
    for (const auto& c : cases) {
        // Parsing and combining share one lambda, so a case passes whichever of the two refuses
        // it, as long as the message is right.
        const std::string message = ErrorOf([&] {
            std::vector<SweepInput> inputs;
            for (const char* text : c.texts) {
                inputs.push_back(ParseSweepInput(text));
            }
            SweepCombinations(inputs, c.scour);
        });
        EXPECT_EQ(message, c.message);
    }
    // 10000 runs are allowed.
    EXPECT_EQ(SweepCombinations({ParseSweepInput("cd=0:0.9999:0.0001")}, false).size(), 10000u);
}

Project SampleProject() {
    Project project;
    project.Inputs = test::SampleInputs();
    // At a step of 0.5 h this gives 13 rows instead of the 5 of a run ending at 2 h.
    project.Inputs.EndTime = "6";
    return project;
}

// The report of a single run of the project with the texts edited.
std::vector<std::string> SingleRunReport(Project project, bool scour,
                                         const std::function<void(ProjectInputs&)>& edit) {
    // The project is a copy, so the edit does not reach the caller's and each single run starts
    // from the same inputs.
    edit(project.Inputs);
    return test::KeptReport(project, scour);
}

// The sweep row's maxima rounded as the report rounds its summary and its basin column. The
// routing summary with a hydrograph starts with the stream's maximum.
void ExpectTheReportsSummary(const SweepRow& row, const std::vector<std::string>& report,
                             bool scour, int firstMaximum = 3) {
    // A failed ASSERT leaves only this function, so the calling test goes on with its next row.
    ASSERT_TRUE(row.Ok) << row.Status;
    const SweepMaxima& m = row.Maxima;
    const std::string maxima = test::LineStarting(report, "Maximum Summary:");
    // Words 1 and 2 are "Maximum Summary:", so the maxima begin at word 3, or at word 4 where the
    // stream's maximum stands first. After the bridge discharge a scour summary goes on with
    // velocity and final invert, a routing summary with weir discharge and velocity.
    EXPECT_EQ(NthWord(maxima, firstMaximum), FormatNumber(10, 2, m.MaxBridgeDischarge));
    if (scour) {
        EXPECT_EQ(NthWord(maxima, firstMaximum + 1), FormatNumber(10, 3, m.MaxBridgeVelocity));
        EXPECT_EQ(NthWord(maxima, firstMaximum + 2), FormatNumber(10, 2, m.FinalInvert));
        EXPECT_EQ(NthWord(test::LineStarting(report, "Maximum Scour"), 4),
                  FormatNumber(10, 2, m.MaxScour));
    } else {
        EXPECT_EQ(NthWord(maxima, firstMaximum + 1), FormatNumber(10, 2, m.MaxWeirDischarge));
        EXPECT_EQ(NthWord(maxima, firstMaximum + 2), FormatNumber(10, 3, m.MaxBridgeVelocity));
    }
    EXPECT_EQ(NthWord(test::LineStarting(report, "Maximum total outflow"), 6),
              FormatNumber(10, 2, m.MaxTotalOutflow));
    // The rows: every line from the headings' units line to the summary.
    double highest = -1e20;
    long long marked = 0;
    bool inRows = false;
    for (const std::string& line : report) {
        if (line.starts_with("Maximum Summary:")) {
            break;
        }
        // Lines after the units line that do not begin with a number are passed over. Word 3 of a
        // row is its basin level.
        if (inRows && LooksNumeric(NthWord(line, 1))) {
            highest = std::max(highest, NthWordAsNumber(line, 3));
            // A '#' in a row marks a step that did not converge, so the marks must add up to the
            // sweep's count.
            marked += line.find('#') != std::string::npos ? 1 : 0;
        }
        // Set after the test above, so the units line itself is not taken for a row.
        inRows = inRows || line.starts_with("(hrs)");
    }
    // The highest level was read from rounded text, so the sweep's unrounded one is brought to the
    // same 3 decimals before they are compared.
    EXPECT_EQ(FormatNumber(10, 3, m.MaxBasinElevation), FormatNumber(10, 3, highest));
    EXPECT_EQ(m.NonConvergedSteps, marked);
}

TEST(SweepTest, EachRowIsTheSingleRunOfItsValues) {
    const Project project = SampleProject();
    SweepRequest request;
    request.Inputs = {ParseSweepInput("cd=0.7:0.8:0.1"), ParseSweepInput("inflow=1:3:2"),
                      ParseSweepInput("step=0:0.5:0.5")};
    request.Jobs = 2;
    const SweepResult result = RunSweep(project, request);
    // Two values for each of three inputs give 8 runs. The four with a step of 0 fail, which must
    // neither end the sweep nor count as cancelling it.
    ASSERT_EQ(result.Rows.size(), 8u);
    EXPECT_FALSE(result.Cancelled);
    for (const SweepRow& row : result.Rows) {
        const std::string cd = ShortestNumber(row.Values[0]);
        const double inflow = row.Values[1];
        const std::string step = ShortestNumber(row.Values[2]);
        // A run that fails still has its row: the values stay, and Status carries the error text
        // that a single run would throw.
        if (step == "0") {
            EXPECT_FALSE(row.Ok);
            EXPECT_EQ(row.Status, "Input Error: Time step");
            // The seven commas after the step of 0 leave the six routing results empty, so the
            // status stays in its own column.
            EXPECT_EQ(SweepCsvLine(row, false),
                      cd + "," + ShortestNumber(inflow) + ",0,,,,,,,Input Error: Time step");
            continue;
        }
        EXPECT_EQ(row.Status, "ok");
        const std::vector<std::string> report =
            SingleRunReport(project, false, [&](ProjectInputs& in) {
                in.DischargeCoefficient = cd;
                // The inflow is a factor and not a discharge: a value of 3 turns the sample's
                // constant 100 into 300.
                in.ConstantDischarge = ShortestNumber(100 * inflow);
                in.TimeStep = step;
            });
        ExpectTheReportsSummary(row, report, false);
    }
}

// The runs share the project's tables, each with its own coefficients.
TEST(SweepTest, CoefficientRowsAreTheSingleRuns) {
    Project project = SampleProject();
    project.Inputs.TideMeanElevation = "4";  // the tide tops the road
    SweepRequest request;
    request.Inputs = {ParseSweepInput("cd=0.6:0.9:0.3"), ParseSweepInput("cw=1:3:2")};
    request.Jobs = 2;
    const SweepResult result = RunSweep(project, request);
    ASSERT_EQ(result.Rows.size(), 4u);
    for (const SweepRow& row : result.Rows) {
        const std::vector<std::string> report =
            SingleRunReport(project, false, [&](ProjectInputs& in) {
                in.DischargeCoefficient = ShortestNumber(row.Values[0]);
                in.WeirCoefficient = ShortestNumber(row.Values[1]);
            });
        ExpectTheReportsSummary(row, report, false);
    }
    // With cw varying fastest, rows 0 and 1 differ only in cw, and rows 0 and 2 only in cd. If no
    // water passed over the road, the first pair would be equal and a coefficient shared by
    // mistake between runs would not show.
    EXPECT_NE(result.Rows[0].Maxima.MaxWeirDischarge, result.Rows[1].Maxima.MaxWeirDischarge);
    EXPECT_NE(result.Rows[0].Maxima.MaxBridgeDischarge, result.Rows[2].Maxima.MaxBridgeDischarge);
}

TEST(SweepTest, ScourRowsAreTheSingleScourRuns) {
    const Project project = SampleProject();
    SweepRequest request;
    request.Inputs = {ParseSweepInput("vcsoil=1:1.5:0.5"), ParseSweepInput("rate=0.5:1:0.5")};
    request.Scour = true;
    const SweepResult result = RunSweep(project, request);
    ASSERT_EQ(result.Rows.size(), 4u);
    for (const SweepRow& row : result.Rows) {
        const std::vector<std::string> report =
            SingleRunReport(project, true, [&](ProjectInputs& in) {
                in.OverrideVc = true;  // varying vcsoil ticks the override
                in.VcSoil = ShortestNumber(row.Values[0]);
                in.ScourRate = ShortestNumber(row.Values[1]);
            });
        ExpectTheReportsSummary(row, report, true);
    }
    // The varied inputs lead in the order of the request, and a scour sweep puts its two extra
    // results between the routing ones and the status.
    EXPECT_EQ(SweepCsvHeader(request.Inputs, true),
              "vcsoil,rate,max_bridge_discharge,max_weir_discharge,max_bridge_velocity,"
              "max_total_outflow,max_basin_elevation,nonconverged_steps,max_scour,final_invert,"
              "status");
}

TEST(SweepTest, TheInflowFactorScalesTheHydrograph) {
    Project project = test::ExampleProject("oyster-creek");
    SweepRequest request;
    // Equal ends give the single value 1.5, whatever the step.
    request.Inputs = {ParseSweepInput("inflow=1.5:1.5:1")};
    const SweepResult result = RunSweep(project, request);
    ASSERT_EQ(result.Rows.size(), 1u);
    const std::vector<std::string> report = SingleRunReport(project, false, [](ProjectInputs& in) {
        for (GridRow& row : in.StreamHydrograph) {
            // Unused grid rows are skipped, as std::stod throws on an empty text.
            if (!row.Col2.empty()) {
                row.Col2 = ShortestNumber(1.5 * std::stod(row.Col2));
            }
        }
    });
    // Word 3 is the stream's maximum here: 3600 is 1.5 times the example's peak of 2400.
    EXPECT_EQ(NthWord(test::LineStarting(report, "Maximum Summary:"), 3), "3600.00");
    ExpectTheReportsSummary(result.Rows[0], report, false, 4);
}

TEST(SweepTest, AnyNumberOfJobsGivesTheSameLines) {
    const Project project = test::ExampleProject("oyster-creek");
    auto lines = [&](int jobs) {
        SweepRequest request;
        request.Inputs = {ParseSweepInput("amplitude=3:4:0.5"), ParseSweepInput("cw=2:3:0.5")};
        request.Jobs = jobs;
        std::vector<std::string> csv;
        for (const SweepRow& row : RunSweep(project, request).Rows) {
            csv.push_back(SweepCsvLine(row, false));
        }
        return csv;
    };
    const std::vector<std::string> one = lines(1);
    EXPECT_EQ(one.size(), 9u);
    // With several jobs the runs may finish in another order, so equal lines show that rows are
    // placed by their combination and not by when they finish.
    EXPECT_EQ(lines(2), one);
    EXPECT_EQ(lines(4), one);
}

TEST(SweepTest, CancelStopsStartingRuns) {
    const Project project = SampleProject();
    std::atomic<bool> cancel{false};
    SweepRequest request;
    request.Inputs = {ParseSweepInput("cd=0.5:0.9:0.1")};
    request.Cancel = &cancel;
    long long lastDone = 0;
    request.Progress = [&](long long done, long long total) {
        EXPECT_EQ(total, 5);
        lastDone = done;
        // Progress counts finished runs here, so the flag goes up after the second of five.
        cancel = done == 2;
    };
    const SweepResult result = RunSweep(project, request);
    EXPECT_TRUE(result.Cancelled);
    // Only finished runs have a row. Exactly two holds only if no third run is under way when the
    // flag goes up, so setting Jobs in this test could change the count.
    ASSERT_EQ(result.Rows.size(), 2u);
    EXPECT_EQ(lastDone, 2);
    EXPECT_EQ(result.Rows[1].Values, std::vector<double>{0.6});
}

// The window's table: the report's decimals, the steps counted, a failed run's results empty,
// and the pier types' columns in the project's length unit.
TEST(SweepTableTest, ResultsWithTheReportsDecimalsAndHeadingsWithUnits) {
    SweepRow row;
    // A varied value is written in full, unlike the results, so that the table shows the very
    // number that was run.
    row.Values = {0.15000000000000002};
    row.Ok = true;
    row.Status = "ok";
    // Filled by position: bridge discharge, weir discharge, velocity, total outflow, basin level,
    // steps not converged, scour, final invert, then one list for pier scour and one for total
    // scour, with an entry for each pier. A change in the order of the struct's fields would shift
    // these values.
    row.Maxima = {1234.5678, 0.004, 3.14159, 2000.006, 12.3456, 3, 1.23456, -4.5, {0.126}, {2}};
    EXPECT_EQ(
        SweepTableFields(row, true, {"P1"}),
        (std::vector<std::string>{"0.15000000000000002", "1234.57", "0.00", "3.142", "2000.01",
                                  "12.346", "3", "1.23", "-4.50", "0.13", "2.00", "ok"}));
    // The maxima stay filled in on purpose of the check below: for a row that is not Ok the fields
    // must be empty whatever the row still holds.
    row.Ok = false;
    row.Status = "Input Error: Time step";
    EXPECT_EQ(SweepTableFields(row, false, {}),
              (std::vector<std::string>{"0.15000000000000002", "", "", "", "", "", "",
                                        "Input Error: Time step"}));

    const std::vector<SweepInput> inputs = {{"pier_width_P1", 1, 2, 1}};
    EXPECT_EQ(SweepTableHeadings(inputs, true, {"P1"}, UnitSystem::Metric),
              (std::vector<std::string>{
                  "pier_width_P1 (m)", "max_bridge_discharge (cms)", "max_weir_discharge (cms)",
                  "max_bridge_velocity (m/s)", "max_total_outflow (cms)", "max_basin_elevation (m)",
                  "nonconverged_steps (steps)", "max_scour (m)", "final_invert (m)",
                  "max_pier_scour_P1 (m)", "max_total_scour_P1 (m)", "status"}));
    const struct {
        const char* name;
        const char* english;
    } units[] = {{"start", "hr"},    {"tide_shift", "hr"},    {"discharge", "cfs"},
                 {"vcsoil", "ft/s"}, {"rate", "ft/hr"},       {"cw", "ft^0.5/s"},
                 {"cd", "-"},        {"inflow", "-"},         {"slc", "ft"},
                 {"d50", "ft"},      {"max_pier_scour_", ""}, {"other", ""}};
    // A factor or coefficient without a dimension gives "-", while a name that is not known, or a
    // pier prefix with no pier behind it, gives an empty text.
    for (const auto& unit : units) {
        EXPECT_EQ(SweepUnit(unit.name, UnitSystem::English), unit.english) << unit.name;
    }
}

}  // namespace
}  // namespace brenvale
