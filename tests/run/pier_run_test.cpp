#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/error.h"
#include "engine/report_header.h"
#include "run/result_csv.h"
#include "run/run_command.h"
#include "run/sweep.h"
#include "support/example_project.h"

namespace brenvale {
namespace {

struct ScourRun {
    std::vector<std::string> Report;
    std::vector<ScourStepResult> Rows;
    RunOutcome Outcome;
    std::string CsvHeader;
};

ScourRun RunScourOf(Project project) {
    ScourRun run;
    RunHooks hooks;
    hooks.Lines = [&](const std::string& line) { run.Report.push_back(line); };
    hooks.ScourRow = [&](const ScourStepResult& row) { run.Rows.push_back(row); };
    RunCommand(project, true, ReportInfo{}, hooks, run.Outcome);
    run.CsvHeader = ResultCsvHeader(project.Data);
    return run;
}

Project WithPiers() {
    Project project = test::ExampleProject("oyster-creek");
    project.Inputs.Piers = {{"P1", "3", "30", "square", "10", "2", "clear-water"},
                            {"C2", "2", "", "circular", "0", "4", "large-dunes"}};
    return project;
}

bool HasLine(const std::vector<std::string>& report, const std::string& text) {
    return std::find(report.begin(), report.end(), text) != report.end();
}

// The wide-pier factor of a row: a ft wide, depth y1, Fr1, V1 against the row's Vc, D50.
double Kw(double a, double y1, double fr, double v1, double vc, double d50) {
    if (!(y1 / a < 0.8 && a / d50 > 50 && fr < 1)) {
        return 1;
    }
    const double kw = v1 < vc ? 2.58 * std::pow(y1 / a, 0.34) * std::pow(fr, 0.65)
                              : std::pow(y1 / a, 0.13) * std::pow(fr, 0.25);
    return std::min(kw, 1.0);
}

std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
        const size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

// The largest local scour of each pier type, worked again from the CSV values of every row
// (Y1, Bridge V, Vc Soil) with the pier equation written out: P1, square, 3 ft by 30 ft at 10
// degrees: K1 1 (skewed), K2 = (cos 10 + 10 sin 10)^0.65, K3 1.1; C2, a 2 ft cylinder over
// large dunes: K1 K2 1, K3 1.3, ys at most 2.4 a (3.0 a above Fr1 0.8). The example's bed is
// fine (D50 0.003 ft) and its flow shallow, so the wide-pier factor is at work in many rows.
TEST(PierRunTest, LocalScourOfEveryRowAndItsMaximum) {
    const ScourRun run = RunScourOf(WithPiers());
    EXPECT_TRUE(run.CsvHeader.ends_with(",Area (sf),pier_scour_P1,pier_scour_C2"));
    const double d50 = 0.003;
    const double pi = std::acos(-1.0);
    const double k2 = std::pow(std::cos(10 * pi / 180) + 10 * std::sin(10 * pi / 180), 0.65);
    double max1 = 0;
    double max2 = 0;
    double maxTotal1 = 0;
    int wideRows = 0;
    for (const ScourStepResult& row : run.Rows) {
        const std::vector<std::string> fields = CsvFields(ScourCsvLine(row));
        ASSERT_EQ(fields.size(), 19u);
        const double y1 = std::stod(fields[4]);
        const double v1 = std::fabs(std::stod(fields[7]));
        const double vc = std::stod(fields[8]);
        const double fr = y1 > 0 ? v1 / std::sqrt(32.2 * y1) : 0;
        const double base = 2.0 * std::pow(y1, 0.35) * std::pow(fr, 0.43);
        const double kw1 = Kw(3, y1, fr, v1, vc, d50);
        const double kw2 = Kw(2, y1, fr, v1, vc, d50);
        wideRows += kw1 < 1 ? 1 : 0;
        const double ys1 = y1 > 0 ? k2 * 1.1 * kw1 * std::pow(3, 0.65) * base : 0;
        const double ys2 =
            y1 > 0 ? std::min(1.3 * kw2 * std::pow(2, 0.65) * base, (fr <= 0.8 ? 2.4 : 3.0) * 2)
                   : 0;
        EXPECT_NEAR(std::stod(fields[17]), ys1, 1e-9) << row.Time;
        EXPECT_NEAR(std::stod(fields[18]), ys2, 1e-9) << row.Time;
        max1 = std::max(max1, ys1);
        max2 = std::max(max2, ys2);
        maxTotal1 = std::max(maxTotal1, std::stod(fields[3]) - std::stod(fields[13]) + ys1);
    }
    EXPECT_GT(wideRows, 0);
    EXPECT_GT(max1, 0);
    // The block after the summary gives the maxima as the report prints numbers.
    const auto block = std::find_if(run.Report.begin(), run.Report.end(), [](const auto& line) {
        return line.starts_with("Local scour at the piers");
    });
    ASSERT_NE(block, run.Report.end());
    const std::string text = [&] {
        std::string all;
        for (auto it = block; it != run.Report.end(); ++it) {
            all += *it + "\n";
        }
        return all;
    }();
    EXPECT_NE(text.find("Pier P1: 2 x square, a = 3 ft, L = 30 ft, angle 10 deg, bed clear-water"),
              std::string::npos);
    char expected[64];
    std::snprintf(expected, sizeof expected, "Maximum local scour (ft): %.2f at", max1);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    std::snprintf(expected, sizeof expected, "Maximum local scour (ft): %.2f at", max2);
    EXPECT_NE(text.find(expected), std::string::npos) << text;
    std::snprintf(expected, sizeof expected, "Maximum total scour (ft): %.2f at", maxTotal1);
    EXPECT_NE(text.find(expected), std::string::npos) << text;

    // The same run without piers: the same report up to the block, no pier columns.
    const ScourRun plain = RunScourOf(test::ExampleProject("oyster-creek"));
    const size_t before = static_cast<size_t>(block - run.Report.begin()) - 1;
    ASSERT_EQ(plain.Report.size(), before);
    EXPECT_TRUE(std::equal(plain.Report.begin(), plain.Report.end(), run.Report.begin()));
    EXPECT_TRUE(plain.CsvHeader.ends_with(",Area (sf)"));
}

// Every row whose bridge velocity, either way, is above the bed's critical velocity counts.
TEST(PierRunTest, LiveBedWarningCountsTheRowsAboveTheCriticalVelocity) {
    const ScourRun run = RunScourOf(test::ExampleProject("oyster-creek"));
    long long rows = 0;
    double first = 0;
    for (const ScourStepResult& row : run.Rows) {
        if (std::fabs(row.Bridge.Flow.Velocity) > row.Bridge.Vc) {
            first = rows == 0 ? row.Time : first;
            ++rows;
        }
    }
    ASSERT_GT(rows, 0);
    const auto warning =
        std::find_if(run.Outcome.Warnings.begin(), run.Outcome.Warnings.end(),
                     [](const RunWarning& w) { return w.Kind == RunWarningKind::LiveBed; });
    ASSERT_NE(warning, run.Outcome.Warnings.end());
    EXPECT_EQ(warning->Rows, rows);
    EXPECT_EQ(warning->FirstTime, first);
    EXPECT_EQ(warning->Text, "The approach flow moves the bed (live-bed conditions) from " +
                                 HoursText(first) + " on " + std::to_string(rows) +
                                 " rows: clear-water contraction scour may be wrong there");
}

// Flood rows scour the contraction by the magnitude of their velocity; ebb rows as before.
TEST(PierRunTest, ContractionScourInBothDirections) {
    // A bed of critical velocity 1.5 ft/s scouring at most 0.01 ft/hr, which the example's
    // flood flow then exceeds on many rows.
    Project project = test::ExampleProject("oyster-creek");
    project.Inputs.OverrideVc = true;
    project.Inputs.VcSoil = "1.5";
    project.Inputs.ScourRate = "0.01";
    const ScourRun ebb = RunScourOf(project);
    project.Inputs.ScourBothDirections = true;
    const ScourRun both = RunScourOf(project);
    EXPECT_TRUE(HasLine(both.Report,
                        "Contraction scour in both flow directions: flood rows "
                        "scour by the magnitude of their velocity"));
    EXPECT_FALSE(HasLine(ebb.Report,
                         "Contraction scour in both flow directions: flood rows "
                         "scour by the magnitude of their velocity"));
    ASSERT_EQ(both.Rows.size(), ebb.Rows.size());
    bool floodScoured = false;
    for (size_t i = 0; i < ebb.Rows.size(); ++i) {
        const ScourBridgeResult& b = both.Rows[i].Bridge;
        if (b.Flow.Velocity < 0 && -b.Flow.Velocity > b.Vc) {
            EXPECT_NEAR(b.Y2, b.Y1 * -b.Flow.Velocity / b.Vc, 1e-9);
            floodScoured = floodScoured || both.Rows[i].SelectedScour > 0;
        }
        if (ebb.Rows[i].Bridge.Flow.Velocity < 0) {
            EXPECT_EQ(ebb.Rows[i].Bridge.Ys, 0);
        }
    }
    EXPECT_TRUE(floodScoured);
    // Until the first flood row the two runs are the same.
    for (size_t i = 0; i < ebb.Rows.size() && ebb.Rows[i].Bridge.Flow.Velocity >= 0; ++i) {
        EXPECT_EQ(both.Rows[i].NewInvert, ebb.Rows[i].NewInvert);
    }
    EXPECT_LE(both.Rows.back().NewInvert, ebb.Rows.back().NewInvert);
}

TEST(PierRunTest, SweepsGivePierMaximaAndVaryPierWidths) {
    SweepRequest request;
    request.Scour = true;
    request.Inputs = {ParseSweepInput("pier_width_C2=1:2:1")};
    const SweepResult result = RunSweep(WithPiers(), request);
    const std::string csv = SweepCsv(request.Inputs, true, result);
    EXPECT_TRUE(csv.starts_with("pier_width_C2,max_bridge_discharge,") &&
                csv.find(",max_scour,final_invert,max_pier_scour_P1,max_total_scour_P1,"
                         "max_pier_scour_C2,max_total_scour_C2,status\n") != std::string::npos)
        << csv;
    ASSERT_EQ(result.Rows.size(), 2u);
    // The width of C2 is what varies: the maxima of C2 grow with it, those of P1 stay.
    const SweepMaxima& narrow = result.Rows[0].Maxima;
    const SweepMaxima& wide = result.Rows[1].Maxima;
    EXPECT_EQ(narrow.MaxPierScour[0], wide.MaxPierScour[0]);
    EXPECT_LT(narrow.MaxPierScour[1], wide.MaxPierScour[1]);
    // As the run's own rows give it.
    const ScourRun run = RunScourOf(WithPiers());
    double max2 = 0;
    for (const ScourStepResult& row : run.Rows) {
        max2 = std::max(max2, row.Piers[1].Scour);
    }
    EXPECT_EQ(wide.MaxPierScour[1], max2);

    request.Inputs = {ParseSweepInput("pier_width_X9=1:2:1")};
    EXPECT_THROW(RunSweep(WithPiers(), request), BrenvaleError);
    request.Scour = false;
    EXPECT_THROW(SweepCombinations(request.Inputs, false), BrenvaleError);
}

}  // namespace
}  // namespace brenvale
