/*
 * Checks the CSV form of run results: its headers, its rows and the quoting of its fields. The row
 * test runs example projects, catches each row through the run's hooks as a CSV line together with
 * the report line printed for it, and compares the two after rounding. This ties the CSV, which
 * carries more digits, to the report column by column. The helpers split a CSV line and turn its
 * fields into numbers for that comparison.
 */
#include "run/result_csv.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/words.h"
#include "run/run_command.h"
#include "support/example_project.h"

namespace brenvale {
namespace {

TEST(ResultCsvTest, TheHeaderNamesTheReportColumnsWithTheirUnits) {
    // Units change the labels, and a given hydrograph adds Stream Q to the routing columns. The
    // scour columns have no Stream Q, even with a hydrograph.
    const struct {
        bool scour;
        UnitSystem units;
        bool hydrograph;
        const char* header;
    } cases[] = {
        {false, UnitSystem::English, false,
         "Time (hrs),Tide EL. (ft),Basin EL. (ft),Bridge Q av.(cfs),Weir Q av.(cfs),"
         "Bridge V (ft/s),Basin Area (sf),Flow Area av.(sf),Critical depth,Converged"},
        {false, UnitSystem::Metric, true,
         "Time (hrs),Tide EL. (m),Basin EL. (m),Stream Q (cms),Bridge Q av.(cms),"
         "Weir Q av.(cms),Bridge V (m/s),Basin Area (sm),Flow Area av.(sm),Critical depth,"
         "Converged"},
        {true, UnitSystem::English, false,
         "Time (hrs),Tide EL. (ft),Basin EL. (ft),Inv EL. (ft),Y1 (ft),Bridge Q av.(cfs),"
         "Weir Q av.(cfs),Bridge V (ft/s),Vc Soil (ft/s),Y2 (ft),Ysr (ft),Ys (ft),"
         "Sel. Scour Lowest Ys(ft),New Inv. (ft),Critical depth,Converged,Area (sf)"},
        {true, UnitSystem::Metric, true,
         "Time (hrs),Tide EL. (m),Basin EL. (m),Inv EL. (m),Y1 (m),Bridge Q av.(cms),"
         "Weir Q av.(cms),Bridge V (m/s),Vc Soil (m/s),Y2 (m),Ysm (m),Ys (m),"
         "Sel. Scour Lowest Ys(m),New Inv. (m),Critical depth,Converged,Area (sm)"},
    };
    for (const auto& c : cases) {
        ProjectData data;
        data.ScourMode = c.scour;
        data.Units = c.units;
        data.FlowOption =
            c.hydrograph ? StreamFlowOption::GivenHydrograph : StreamFlowOption::ConstantDischarge;
        EXPECT_EQ(ResultCsvHeader(data), c.header);
    }
}

std::vector<double> Numbers(const std::vector<std::string>& fields) {
    std::vector<double> numbers;
    for (const std::string& field : fields) {
        double x = 0;
        const auto end = std::from_chars(field.data(), field.data() + field.size(), x);
        // The whole field must be read, so "1.5x" fails. This is an EXPECT because gtest's ASSERT
        // needs a function returning void; a bad field still adds its 0, which keeps the later
        // columns in place.
        EXPECT_TRUE(end.ec == std::errc() && end.ptr == field.data() + field.size()) << field;
        numbers.push_back(x);
    }
    return numbers;
}

// Splits at commas without regard to quotes, which suits numeric rows and these headers. Empty
// fields are kept, as the critical depth may be empty.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
        fields.push_back(line.substr(start, comma - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Each CSV value, rounded as the report rounds its column, gives the report row's word; the
// remark is the critical depth to 3 decimals with "#" after a step that did not converge.
void ExpectReportRow(const std::string& csvLine, const std::string& reportLine,
                     const std::vector<int>& decimals, size_t remarkAt) {
    const std::vector<std::string> fields = Fields(csvLine);
    // The two extra fields are the critical depth and the converged flag, which the report joins
    // into one remark.
    ASSERT_EQ(fields.size(), decimals.size() + 2) << csvLine;
    const std::string critical = fields[remarkAt];
    const std::string converged = fields[remarkAt + 1];
    std::vector<std::string> values = fields;
    // With both remark fields gone, numbers[i] lines up with decimals[i].
    values.erase(values.begin() + remarkAt, values.begin() + remarkAt + 2);
    const std::vector<double> numbers = Numbers(values);
    int word = 1;
    // Goes one past the last number, since in routing rows the remark follows all of them: 9
    // numbers with remarkAt 9. In scour rows it stands before the area.
    for (size_t i = 0; i <= numbers.size(); ++i) {
        if (i == remarkAt) {
            std::string remark = critical.empty() ? "" : FormatNumber(7, 3, Numbers({critical})[0]);
            remark += converged == "1" ? "" : "#";
            // An empty remark prints no word, so the word count must not move on, or later columns
            // would be compared with their neighbours.
            if (!remark.empty()) {
                EXPECT_EQ(NthWord(reportLine, word++), remark) << reportLine;
            }
        }
        if (i < numbers.size()) {
            EXPECT_EQ(NthWord(reportLine, word++), FormatNumber(20, decimals[i], numbers[i]))
                << "column " << i + 1 << " of " << reportLine;
        }
    }
    EXPECT_TRUE(converged == "1" || converged == "0");
    // No word may be left over in the report line.
    EXPECT_EQ(NthWord(reportLine, word), "") << reportLine;
}

TEST(ResultCsvTest, ValuesRoundedAsTheReportGiveItsRows) {
    const struct {
        const char* example;
        bool scour;
        std::vector<int> decimals;  // of the report's columns, the remark left out
        size_t remarkAt;
    } cases[] = {
        {"oyster-creek", false, {2, 3, 3, 2, 2, 2, 3, 1, 2}, 9},
        {"mill-inlet-metric", false, {2, 3, 3, 2, 2, 3, 1, 2}, 8},
        {"oyster-creek", true, {2, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 14},
        {"mill-inlet-metric", true, {2, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 14},
    };
    for (const auto& c : cases) {
        Project project = test::ExampleProject(c.example);
        // Fills project.Data, from which the flow option and the header are read below.
        CollectForRun(project, c.scour);
        const bool hydrograph = project.Data.FlowOption == StreamFlowOption::GivenHydrograph;
        std::string lastLine;
        std::vector<std::pair<std::string, std::string>> rows;  // CSV line, report line
        RunHooks hooks;
        // Keeps the latest report line. The pairing relies on a row's hook being called after its
        // line and before the next one.
        hooks.Lines = [&](const std::string& line) { lastLine = line; };
        hooks.RoutingRow = [&](const RoutingStepResult& row) {
            rows.emplace_back(RoutingCsvLine(row, hydrograph), lastLine);
        };
        hooks.ScourRow = [&](const ScourStepResult& row) {
            rows.emplace_back(ScourCsvLine(row), lastLine);
        };
        RunOutcome outcome;
        RunCollected(project.Inputs, project.Data, ReportInfo{}, hooks, outcome);
        // Guards against a run that gives few or no rows, where the loop below would prove little.
        ASSERT_GT(rows.size(), 100u);
        EXPECT_EQ(Fields(ResultCsvHeader(project.Data)).size(), c.decimals.size() + 2);
        for (const auto& [csv, report] : rows) {
            ExpectReportRow(csv, report, c.decimals, c.remarkAt);
        }
    }
}

TEST(ResultCsvTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
    // Commas, quotes and line breaks call for quoting, and inner quotes are doubled; blanks and
    // brackets do not.
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"Time (hrs)", "Time (hrs)"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"Cannot open file \"x.brv\"", "\"Cannot open file \"\"x.brv\"\"\""},
        {"two\nlines", "\"two\nlines\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.text), c.field);
    }
    // An empty last field still shows, as the trailing comma.
    EXPECT_EQ(CsvLine({"1", "a,b", ""}), "1,\"a,b\",");
}

}  // namespace
}  // namespace brenvale
