/*
 * Puts whole example projects through RunCommand with recording hooks and checks what the hooks
 * received against each other, the outcome and the report. The first test lets the runs finish,
 * the second raises the cancel flag from inside the progress hook or before the run starts, and
 * the last makes the run throw. The outcome is passed in by reference, so what was written to it
 * can be read even after an exception.
 */
#include "run/run_command.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "support/error_of.h"
#include "support/example_project.h"
#include "support/report_lines.h"

namespace brenvale {
namespace {

using test::ExampleProject;

struct Example {
    const char* name;
    bool scour;
};

// The cancel test takes entries 0 and 1 by index, so the first two must stay an example whose
// fifth row stands at 0.4 h.
const Example Examples[] = {
    {"oyster-creek", false},
    {"oyster-creek", true},
    {"mill-inlet-metric", false},
    {"mill-inlet-metric", true},
};

TEST(RunCommandTest, StreamedRunsWriteTheKeptReportAndCountTheirRows) {
    for (const Example& example : Examples) {
        Project project = ExampleProject(example.name);
        std::vector<std::string> lines;
        long long rows = 0;
        long long lastDone = 0;
        long long lastTotal = 0;
        RunHooks hooks;
        hooks.Lines = [&](const std::string& line) { lines.push_back(line); };
        hooks.RoutingRow = [&](const RoutingStepResult&) { ++rows; };
        hooks.ScourRow = [&](const ScourStepResult&) { ++rows; };
        hooks.Progress = [&](long long done, long long total) {
            // Progress must come once for each row without a gap, as done has to be one above the
            // value before.
            EXPECT_EQ(done, lastDone + 1);
            lastDone = done;
            lastTotal = total;
        };
        RunOutcome outcome;
        RunCommand(project, example.scour, ReportInfo{}, hooks, outcome);
        // The expected report comes from a freshly loaded project, since RunCommand writes to the
        // one it is given, as LastRunWasScour below shows.
        EXPECT_EQ(lines, test::KeptReport(ExampleProject(example.name), example.scour))
            << example.name << " " << example.scour;
        EXPECT_FALSE(outcome.Cancelled);
        // Without this an empty run would pass the equalities below, with zeros on both sides.
        EXPECT_GT(rows, 100);
        EXPECT_EQ(outcome.Rows, rows);
        EXPECT_EQ(lastDone, rows);
        EXPECT_EQ(lastTotal, rows);
        EXPECT_EQ(project.Data.LastRunWasScour, example.scour);
    }
}

TEST(RunCommandTest, ACancelledRunKeepsItsLinesAndSaysWhen) {
    for (const Example& example : {Examples[0], Examples[1]}) {
        const std::vector<std::string> full =
            test::KeptReport(ExampleProject(example.name), example.scour);
        Project project = ExampleProject(example.name);
        std::atomic<bool> cancel{false};
        std::vector<std::string> lines;
        RunHooks hooks;
        hooks.Lines = [&](const std::string& line) { lines.push_back(line); };
        // The flag goes up while the fifth row is reported, so the run has to look at it again
        // before it writes a sixth.
        hooks.Progress = [&](long long done, long long) { cancel = done == 5; };
        hooks.Cancel = &cancel;
        RunOutcome outcome;
        RunCommand(project, example.scour, ReportInfo{}, hooks, outcome);
        EXPECT_TRUE(outcome.Cancelled);
        EXPECT_EQ(outcome.Rows, 5);
        // The rows at 0, 0.1, ..., 0.4 h: the full report's first lines, without the summary.
        EXPECT_DOUBLE_EQ(outcome.LastTime, 0.4);
        EXPECT_EQ(CancelledRunText(outcome.LastTime), "Run cancelled at 0.40 h");
        // This has to stop the test when it fails: the next line forms full.begin() +
        // lines.size(), which must not pass the end.
        ASSERT_LT(lines.size(), full.size());
        EXPECT_EQ(lines, std::vector<std::string>(full.begin(), full.begin() + lines.size()));
        EXPECT_EQ(lines.back().substr(0, 4), "0.40");
        EXPECT_EQ(project.Data.LastRunWasScour, example.scour);
    }
    // Cancelled before the first row: the header and the headings only.
    Project project = ExampleProject("mill-inlet-metric");
    const std::atomic<bool> cancel{true};
    std::vector<std::string> lines;
    RunHooks hooks;
    hooks.Lines = [&](const std::string& line) { lines.push_back(line); };
    hooks.Cancel = &cancel;
    RunOutcome outcome;
    RunCommand(project, false, ReportInfo{}, hooks, outcome);
    EXPECT_TRUE(outcome.Cancelled);
    EXPECT_EQ(outcome.Rows, 0);
    // With no row written, LastTime stands at the start of the run.
    EXPECT_DOUBLE_EQ(outcome.LastTime, project.Data.StartTime);
    EXPECT_EQ(lines.back().substr(0, 5), "(hrs)");
}

TEST(RunCommandTest, AFailedRunTellsTheRowsItWrote) {
    Project project = ExampleProject("oyster-creek");
    // The tide falls below the bed after some rows, where the critical velocity has no value.
    project.Inputs.TideMeanElevation = "-5.5";
    project.Inputs.D50Size = "0.01";
    RunHooks hooks;
    RunOutcome outcome;
    // The hooks are left empty here, so this also shows that RunCommand runs without them.
    EXPECT_EQ(test::ErrorOf([&] { RunCommand(project, true, ReportInfo{}, hooks, outcome); }),
              "Error in x^y with x negative and y not an integer");
    // After a throw the count is above 0 only if it is kept up during the run and not filled in at
    // its end.
    EXPECT_GT(outcome.Rows, 0);
    EXPECT_FALSE(outcome.Cancelled);
}

}  // namespace
}  // namespace brenvale
