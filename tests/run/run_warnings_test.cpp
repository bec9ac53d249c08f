/*
 * Edits a small sample project so that its run leaves a table, outlasts its hydrograph or cannot
 * balance, and checks the warnings that RunCommand leaves in the outcome. Each case states the
 * kinds expected, the time of the first row concerned and the number of rows. The run has five
 * rows, at 0, 0.5, 1, 1.5 and 2 h, so the counts can be followed by hand.
 */
#include "run/run_warnings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "run/run_command.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

struct Expected {
    RunWarningKind kind;
    double firstTime;
    // The number of rows concerned.
    long long rows;
};

// The sample crossing: 0 to 2 h by 0.5 h, the tide falling from 3 to 2 ft.
std::vector<RunWarning> WarningsOf(const std::function<void(ProjectInputs&)>& edit,
                                   std::vector<std::string>& report) {
    Project project;
    project.Inputs = test::SampleInputs();
    edit(project.Inputs);
    RunHooks hooks;
    hooks.Lines = [&](const std::string& line) { report.push_back(line); };
    RunOutcome outcome;
    RunCommand(project, false, ReportInfo{}, hooks, outcome);
    return outcome.Warnings;
}

TEST(RunWarningsTest, EachKindFromItsFirstRowOnItsRows) {
    const struct {
        const char* name;
        std::function<void(ProjectInputs&)> edit;
        std::vector<Expected> expected;
    } cases[] = {
        {"within the tables", [](ProjectInputs&) {}, {}},
        {"basin table topping out at 2 ft",
         [](ProjectInputs& in) {
             test::FillRows(in.BasinTable, {{"-4", "0"}, {"0", "200000"}, {"2", "400000"}});
             // The fourth row is emptied so that the table ends at the 2 ft row filled in above.
             in.BasinTable[3] = {};
         },
         {{RunWarningKind::BasinAboveTable, 0, 5}}},
        {"opening table topping out at 2.5 ft",
         [](ProjectInputs& in) {
             // With the top at 2.5 ft and the tide falling, only the rows at 0, 0.5 and 1 h are
             // warned about.
             test::FillRows(in.BridgeAreaTable, {{"-4", "0"}, {"0", "120"}, {"2.5", "200"}});
             in.BridgeAreaTable[3] = {};
         },
         {{RunWarningKind::BridgeAboveTable, 0, 3}}},
        {"hydrograph ending at 1 h",
         [](ProjectInputs& in) {
             in.FlowOption = StreamFlowOption::GivenHydrograph;
             // The last time entered is still covered: the row at 1 h gives no warning, and those
             // at 1.5 and 2 h make the count of 2.
             test::FillRows(in.StreamHydrograph, {{"0", "100"}, {"1", "100"}});
         },
         {{RunWarningKind::HydrographEnded, 1.5, 2}}},
        // The search rises above the tables' top of 0, yet two steps cannot balance.
        {"inflow beyond the crossing at a basin top of 0",
         [](ProjectInputs& in) { in = test::UnbalancedInputs(); },
         {{RunWarningKind::BasinAboveTable, 0.5, 2},
          {RunWarningKind::BridgeAboveTable, 0.5, 2},
          {RunWarningKind::NotConverged, 0.5, 2}}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> report;
        const std::vector<RunWarning> warnings = WarningsOf(c.edit, report);
        // The loop indexes the expected list by the number of warnings, so a difference in size
        // must end the test here. Entries are compared by position, which makes the order of the
        // kinds part of the check.
        ASSERT_EQ(warnings.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_EQ(warnings[i].Kind, c.expected[i].kind) << c.name;
            EXPECT_DOUBLE_EQ(warnings[i].FirstTime, c.expected[i].firstTime) << c.name;
            EXPECT_EQ(warnings[i].Rows, c.expected[i].rows) << c.name;
        }
    }
}

}  // namespace
}  // namespace brenvale
