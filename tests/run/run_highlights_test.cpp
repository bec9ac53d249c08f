/*
 * Runs examples through RunCommand, keeps their report lines and step results, and checks that the
 * highlights drawn from those results agree with the report's own text. The highlights come from
 * unrounded rows and the expected values are words cut from report lines, so the rounding is
 * checked along with the choice of row. A highlight's Row indexes the kept rows, and RowLines
 * leads from there to the report line.
 */
#include "run/run_highlights.h"

#include <gtest/gtest.h>

#include "common/words.h"
#include "run/run_command.h"
#include "support/example_project.h"
#include "support/report_lines.h"

namespace brenvale {
namespace {

using test::ExampleProject;

// A run of an example with its report lines and rows kept, and the report line of each row.
struct KeptRun {
    std::vector<std::string> Lines;
    std::vector<RoutingStepResult> RoutingRows;
    std::vector<ScourStepResult> ScourRows;
    // Entry i is the index in Lines of row i, for whichever of the two row vectors the run filled.
    std::vector<size_t> RowLines;
};

KeptRun RunKept(const char* example, bool scour) {
    KeptRun run;
    RunHooks hooks;
    hooks.Lines = [&](const std::string& line) { run.Lines.push_back(line); };
    hooks.RoutingRow = [&](const RoutingStepResult& row) {
        run.RoutingRows.push_back(row);
        // This is right only while RunCommand sends a row's line before the row itself, so that
        // the last line kept belongs to this row.
        run.RowLines.push_back(run.Lines.size() - 1);
    };
    hooks.ScourRow = [&](const ScourStepResult& row) {
        run.ScourRows.push_back(row);
        run.RowLines.push_back(run.Lines.size() - 1);
    };
    Project project = ExampleProject(example);
    RunOutcome outcome;
    RunCommand(project, scour, ReportInfo{}, hooks, outcome);
    return run;
}

std::string Number(const std::string& value) {
    // Drops the unit behind the number: "3600.00 cfs" gives "3600.00", as words are counted from
    // 1.
    return NthWord(value, 1);
}

TEST(RunHighlightsTest, TheRoutingMaximaAreTheSummarysAndStandAtTheirRows) {
    const KeptRun run = RunKept("oyster-creek", false);
    const std::vector<RunHighlight> highlights =
        RoutingHighlights(run.RoutingRows, UnitSystem::English);
    ASSERT_EQ(highlights.size(), 5u);
    // "Maximum Summary:" then inflow, bridge discharge, weir discharge, velocity.
    const std::string summary = test::LineStarting(run.Lines, "Maximum Summary:");
    // The highlights are not in the summary's order: 1 is the bridge discharge (word 4), 2 the
    // velocity (word 6) and 3 the weir discharge (word 5). The inflow, word 3, has no highlight.
    EXPECT_EQ(Number(highlights[1].Value), NthWord(summary, 4));
    EXPECT_EQ(Number(highlights[3].Value), NthWord(summary, 5));
    EXPECT_EQ(Number(highlights[2].Value), NthWord(summary, 6));
    EXPECT_EQ(Number(highlights[4].Value),
              NthWord(test::LineStarting(run.Lines, "Maximum total outflow"), 6));
    EXPECT_EQ(highlights[1].Value.substr(highlights[1].Value.size() - 4), " cfs");
    for (const RunHighlight& highlight : highlights) {
        // The row's report line: its time, and the basin level's column for the first.
        const std::string& line = run.Lines.at(run.RowLines.at(highlight.Row));
        EXPECT_EQ(highlight.Time, NthWord(line, 1) + " h") << highlight.Label;
    }
    EXPECT_EQ(Number(highlights[0].Value), NthWord(run.Lines[run.RowLines[highlights[0].Row]], 3));
    // The report's rounded levels could hide a slightly higher row, so the chosen one is held
    // against the unrounded rows. Ties pass.
    for (const RoutingStepResult& row : run.RoutingRows) {
        EXPECT_LE(row.BasinElevation, run.RoutingRows[highlights[0].Row].BasinElevation);
    }
}

TEST(RunHighlightsTest, TheScourAndTheFinalInvertAreTheReports) {
    for (const auto& [example, units] : {std::pair{"oyster-creek", UnitSystem::English},
                                         std::pair{"mill-inlet-metric", UnitSystem::Metric}}) {
        const KeptRun run = RunKept(example, true);
        const std::vector<RunHighlight> highlights = ScourHighlights(run.ScourRows, units);
        ASSERT_EQ(highlights.size(), 7u);
        EXPECT_EQ(Number(highlights[5].Value),
                  NthWord(test::LineStarting(run.Lines, "Maximum Scour"), 4))
            << example;
        // Index 6 describes the end of the run and not a maximum, so its row is the last one
        // whatever its value.
        EXPECT_EQ(highlights[6].Row, static_cast<long long>(run.ScourRows.size()) - 1);
        EXPECT_EQ(Number(highlights[4].Value),
                  NthWord(test::LineStarting(run.Lines, "Maximum total outflow"), 6));
        // Two characters are compared for both units, so the metric one brings the blank before it
        // along.
        EXPECT_EQ(highlights[5].Value.substr(highlights[5].Value.size() - 2),
                  units == UnitSystem::English ? "ft" : " m");
    }
    // No rows must give no highlights, as a highlight's Row would have nothing to point at.
    EXPECT_TRUE(RoutingHighlights({}, UnitSystem::English).empty());
    EXPECT_TRUE(ScourHighlights({}, UnitSystem::English).empty());
}

}  // namespace
}  // namespace brenvale
