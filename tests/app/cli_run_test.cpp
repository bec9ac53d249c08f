/*
 * Runs the program's commands in-process, mainly run, and checks exit code, standard output and
 * standard error. Good runs of the bundled examples must match stored reports, with or without
 * --scour and also beside a CSV; faulty projects written to a test folder must fail with a given
 * message. A usage error exits with 2 and writes no report, while a failing file or input exits
 * with 1, after the report's first lines if the computation had begun. A fixed --timestamp keeps
 * reports comparable between runs. Paths are relative, so the current folder has to hold examples/
 * and tests/.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>

#include "common/safe_file.h"
#include "common/text_tools.h"
#include "common/words.h"
#include "geometry/bridge_file.h"
#include "project/project_file.h"
#include "support/golden_file.h"
#include "support/run_cli.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

using test::Cli;
using test::CliResult;

// The warnings of the bundled examples' runs.
std::string WarningsOf(const std::string& example, bool scour) {
    // Of the two examples only oyster-creek warns; the other must leave standard error empty.
    if (example != "oyster-creek") {
        return "";
    }
    std::string warnings =
        "warning: The stream hydrograph ends before the run: its last discharge is held from "
        "36.10 h on 120 rows\n";
    // The scour run adds two warnings after the hydrograph's; the caller compares the whole text,
    // so their order counts.
    if (scour) {
        warnings +=
            "warning: The basin level search did not converge from 0.60 h on 48 rows (marked # "
            "in the report)\n"
            "warning: The approach flow moves the bed (live-bed conditions) from 0.40 h on 18 "
            "rows: clear-water contraction scour may be wrong there\n";
    }
    return warnings;
}

// The reports of the bundled examples, checked line by line against the report rules when
// they were made.
class ExampleReportTest : public testing::TestWithParam<std::pair<const char*, bool>> {};

// The fixed time stamp makes the output repeatable, so the whole report can be compared. The
// golden file's name follows from the parameters: oyster-creek with scour reads
// tests/data/reports/oyster-creek-scour.txt.
TEST_P(ExampleReportTest, MatchesTheCheckedReport) {
    const auto [example, scour] = GetParam();
    std::vector<std::string> args = {"run", "--timestamp", "12/15/2026 05:05:03"};
    if (scour) {
        args.push_back("--scour");
    }
    args.push_back(std::string("examples/") + example + ".brv");
    const CliResult result = Cli(args);
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err, WarningsOf(example, scour));
    const std::string golden =
        std::string("tests/data/reports/") + example + (scour ? "-scour" : "") + ".txt";
    test::ExpectGoldenFile(golden, result.out);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleReportTest,
                         testing::Values(std::make_pair("oyster-creek", false),
                                         std::make_pair("oyster-creek", true),
                                         std::make_pair("mill-inlet-metric", false),
                                         std::make_pair("mill-inlet-metric", true)));

TEST(CliRunTest, ReportIgnoresACommaDecimalLocale) {
    const std::vector<std::string> args = {"run", "--timestamp", "T",
                                           "examples/mill-inlet-metric.brv"};
    const CliResult plain = Cli(args);
    // setlocale may overwrite the string it returned at a later call, so the name is copied before
    // the locale changes.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    const CliResult german = Cli(args);
    // The locale belongs to the whole process, so it is put back before the comparison and does
    // not carry over into later tests.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(german.out, plain.out);
}

// Covers no command, an unknown command or option, a missing or second project, an option without
// its value and an option given twice. Each must exit with 2 and show the usage on standard error,
// with standard output empty.
TEST(CliRunTest, UsageErrors) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"route", "x.brv"},
                                               {"run"},
                                               {"run", "--fast", "x.brv"},
                                               {"run", "a.brv", "b.brv"},
                                               {"run", "x.brv", "--timestamp"},
                                               {"run", "x.brv", "--csv"},
                                               {"run", "--csv", "a", "--csv", "b", "x.brv"}}) {
        const CliResult result = Cli(args);
        EXPECT_EQ(result.code, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("usage:"), std::string::npos);
    }
    // A file name's control characters are shown escaped, never sent to the terminal.
    const CliResult named = Cli({"run", "no\x1b[2J\tsuch.brv"});
    // The command line is well formed and only the file is missing, hence 1 and not 2. The escape
    // byte 0x1b and the tab come back as the visible text \x1b and \x09.
    EXPECT_EQ(named.code, 1);
    EXPECT_EQ(named.err,
              "error: Cannot open file \"no\\x1b[2J\\x09such.brv\": No such file or directory\n");
    // Asked for, the usage goes to standard output.
    for (const char* help : {"--help", "-h"}) {
        const CliResult result = Cli({help});
        EXPECT_EQ(result.code, 0);
        EXPECT_TRUE(result.out.starts_with("usage:\n")) << result.out;
        EXPECT_EQ(result.err, "");
    }
}

// The fields of a small project up to its scour line, and its basin and bridge tables.
const std::string SmallHead =
    "T\r\n1\r\n0\r\n1\r\n0.5\r\n\r\n1\r\n0\r\n24\r\n0\r\n5\r\n2.6 0.8\r\n";
// Both tables have two rows, to match the two 2s in the count line, such as 0 2 2 0, that the
// cases put before them; the fourth count announces roadway rows, which follow these tables.
const std::string SmallTables = "-4 0\r\n4 800\r\n-4 0\r\n4 80\r\n";

TEST(CliRunTest, FailuresGiveTheMessageAndTheLinesSoFar) {
    const fs::path folder = test::TestFolder("cli");
    const struct {
        const char* name;
        std::string text;
        // FILE stands for the path of the case's file, which is known only once the test folder
        // exists.
        std::string message;
        bool scour;
        // Tells whether the report had begun when the failure came: true for midway and overflow,
        // which fail during the computation, and false where reading or checking the input fails.
        bool reportWritten;
    } cases[] = {
        {"words", SmallHead + "0.1,9,false,Empty,2\r\n1\r\n0 2 2 0\r\n-4 0\r\n4 8OO\r\n",
         "FILE, line 17: Can not assign a double from 8OO ", false, false},
        // The reader's messages say where in the file they were met.
        {"integer", "T\r\nabc\r\n",
         "FILE, line 2: not a project file (a project's line 2 is its unit code, 1 for English or "
         "2 for Metric units)",
         false, false},
        {"tide",
         SmallHead + "0.1,9,false,Empty,2\r\n1\r\n0 2 2 0\r\n" + SmallTables +
             "[Tide]\r\nUseTable=1\r\nTableRows=x\r\n",
         "FILE, line 22: \"x\" is not a valid integer value", false, false},
        {"field",
         "T\r\n1\r\nsoon\r\n1\r\n0.5\r\n\r\n1\r\n0\r\n24\r\n0\r\n5\r\n2.6\r\n1\r\n0 2 2 0\r\n" +
             SmallTables,
         "Input Error: Starting time", false, false},
        {"hydrograph", SmallHead + "0.1,9,false,Empty,2\r\n2\r\n0 2 2 0\r\n" + SmallTables,
         "Need to input hydrpgraph for run given hydrograph option", false, false},
        {"scour", SmallHead + ",9,false,Empty,2\r\n1\r\n0 2 2 0\r\n" + SmallTables,
         "Input Error: D50 Size", true, false},
        {"midway",
         "T\r\n1\r\n0\r\n1\r\n0.5\r\n-3\r\n0.5\r\n-5\r\n24\r\n0\r\n5\r\n2.6 0.8\r\n"
         "0.01,9,false,Empty,2\r\n1\r\n0 2 2 0\r\n" +
             SmallTables,
         "Error in x^y with x negative and y not an integer", true, true},
        {"overflow",
         "T\r\n1\r\n0\r\n6\r\n0.5\r\n1\r\n1e308\r\n1\r\n12\r\n6\r\n5\r\n2.6 0.8\r\n"
         "0.1,9,false,Empty,2\r\n1\r\n0 2 2 2\r\n" +
             SmallTables + "0 3\r\n10 3\r\n",
         "The computation overflowed at time 3.50 h: check the inputs", false, true},
        {"cut", SmallHead + "0.1,9,false,Empty,2\r\n1\r\n0 2 2 2\r\n" + SmallTables + "9 1\r\n",
         "Unexpected end of file \"FILE\": the roadway profile table has 1 of 2 rows", true, false},
    };
    for (const auto& c : cases) {
        const std::string file = (folder / (std::string(c.name) + ".brv")).string();
        std::ofstream(file, std::ios::binary) << c.text;
        std::vector<std::string> args = {"run", "--timestamp", "T", file};
        if (c.scour) {
            args.insert(args.begin() + 1, "--scour");
        }
        const CliResult result = Cli(args);
        EXPECT_EQ(result.code, 1) << c.name;
        EXPECT_EQ(result.err, "error: " + ReplaceAll(c.message, "FILE", file) + "\n") << c.name;
        EXPECT_EQ(result.out.find("Time stamp: T\n") != std::string::npos, c.reportWritten)
            << c.name;
    }
    const CliResult missing = Cli({"run", (folder / "none.brv").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "error: Cannot open file \"" + (folder / "none.brv").string() +
                               "\": No such file or directory\n");
    // A FIFO in a project's place is refused at once instead of waiting for a writer.
    const std::string fifo = (folder / "fifo.brv").string();
    // Opening a FIFO for reading normally blocks until a writer comes, and here none does, so a
    // run that simply opened it would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const CliResult waiting = Cli({"run", fifo});
    EXPECT_EQ(waiting.code, 1);
    EXPECT_EQ(waiting.err, "error: Cannot open file \"" + fifo + "\": not a regular file\n");
    fs::remove_all(folder);
}

// A file larger than any the program writes is refused by its size before a byte is read; one
// at the bound is read and fails where its lines do. The files are sparse: all NUL bytes.
TEST(CliRunTest, FilesLargerThanAnyValidOneAreRefusedBySize) {
    const fs::path folder = test::TestFolder("cli-size");
    const struct {
        std::vector<std::string> args;
        std::size_t largest;
        std::string kind;
        // Only the start of the message is given; a message about a line of the file shows that
        // the size check let the file through.
        std::string failureAtTheBound;
    } cases[] = {
        {{"run", "FILE"}, LargestProjectFile, "a project file", "FILE, line 2: not a project file"},
        {{"tables", "FILE"},
         LargestBridgeFile,
         "a bridge/roadway file",
         "FILE, line 1: Invalid row counts in the bridge/roadway file: \"\\0\\0\\0"},
        {{"drawing", "FILE", "--hscale", "1", "--vscale", "1"},
         LargestBridgeFile,
         "a bridge/roadway file",
         "FILE, line 1: Invalid row counts in the bridge/roadway file: \"\\0\\0\\0"},
    };
    for (const auto& c : cases) {
        const std::string file = (folder / "input").string();
        std::vector<std::string> args = c.args;
        // Replaces only arguments that are FILE as a whole, so the options and their values stay.
        std::replace(args.begin(), args.end(), std::string("FILE"), file);
        // Creates the file, or empties the one of the case before, as the cases share one name;
        // resize_file needs an existing file to grow.
        std::ofstream(file, std::ios::binary).close();
        fs::resize_file(file, c.largest + 1);
        const CliResult refused = Cli(args);
        EXPECT_EQ(refused.code, 1) << c.kind;
        EXPECT_EQ(refused.err, "error: The file \"" + file + "\" is too large for " + c.kind +
                                   ": " + std::to_string(c.largest + 1) + " bytes (at most " +
                                   std::to_string(c.largest) + ")\n");
        fs::resize_file(file, c.largest);
        const CliResult read = Cli(args);
        EXPECT_EQ(read.code, 1) << c.kind;
        EXPECT_TRUE(read.err.starts_with("error: " + ReplaceAll(c.failureAtTheBound, "FILE", file)))
            << read.err;
    }
    fs::remove_all(folder);
}

// Tables out of order, an end before the start and a tide without a period are refused by both
// runs before anything is written, in that order (each file holds the next fault too).
TEST(CliRunTest, BothRunsCheckTheirInputsInOrder) {
    const fs::path folder = test::TestFolder("cli-checks");
    // The faults are chained: basin also has its roadway out of order (9, then 3), roadway also
    // ends at -1 after a start of 0, and ending also has a tide period of 0. If two neighbouring
    // checks changed places, a case would report the next fault's message instead of its own.
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"basin",
         SmallHead + "0.1,9,false,Empty,2\r\n1\r\n0 2 2 2\r\n4 800\r\n-4 0\r\n-4 0\r\n4 80\r\n"
                     "9 1\r\n3 1\r\n",
         "The tidal basin table must be in ascending order: row 2 (-4) is below row 1 (4)"},
        {"roadway",
         "T\r\n1\r\n0\r\n-1\r\n0.5\r\n\r\n1\r\n0\r\n24\r\n0\r\n5\r\n2.6 0.8\r\n"
         "0.1,9,false,Empty,2\r\n1\r\n0 2 2 2\r\n" +
             SmallTables + "9 1\r\n3 1\r\n",
         "The roadway profile table must be in ascending order: row 2 (3) is below row 1 (9)"},
        {"ending",
         "T\r\n1\r\n0\r\n-1\r\n0.5\r\n\r\n1\r\n0\r\n0\r\n0\r\n5\r\n2.6 0.8\r\n"
         "0.1,9,false,Empty,2\r\n1\r\n0 2 2 0\r\n" +
             SmallTables,
         "Input Error: Ending time"},
        {"period",
         "T\r\n1\r\n0\r\n1\r\n0\r\n\r\n1\r\n0\r\n-24\r\n0\r\n5\r\n2.6 0.8\r\n"
         "0.1,9,false,Empty,2\r\n1\r\n0 2 2 0\r\n" +
             SmallTables,
         "Input Error: Tide period"},
    };
    for (const auto& c : cases) {
        const std::string file = (folder / (std::string(c.name) + ".brv")).string();
        std::ofstream(file, std::ios::binary) << c.text;
        for (const bool scour : {false, true}) {
            std::vector<std::string> args = {"run", "--timestamp", "T", file};
            if (scour) {
                args.insert(args.begin() + 1, "--scour");
            }
            const CliResult result = Cli(args);
            EXPECT_EQ(result.code, 1) << c.name << scour;
            EXPECT_EQ(result.err, "error: " + c.message + "\n") << c.name << scour;
            // Not even the time stamp may be out, so the checks have to come before the report's
            // first line.
            EXPECT_EQ(result.out, "") << c.name << scour;
        }
    }
    fs::remove_all(folder);
}

// The CSV is an addition: the report must still match the golden file of a run without --csv, and
// the table must have as many rows as the report.
TEST(CliRunTest, CsvHoldsTheResultTableBesideTheReport) {
    const fs::path folder = test::TestFolder("cli-csv");
    for (const bool scour : {false, true}) {
        const std::string csvFile = (folder / "results.csv").string();
        std::vector<std::string> args = {"run",   "--timestamp", "12/15/2026 05:05:03",
                                         "--csv", csvFile,       "examples/mill-inlet-metric.brv"};
        if (scour) {
            args.insert(args.begin() + 1, "--scour");
        }
        const CliResult result = Cli(args);
        ASSERT_EQ(result.code, 0) << result.err;
        test::ExpectGoldenFile(
            std::string("tests/data/reports/mill-inlet-metric") + (scour ? "-scour" : "") + ".txt",
            result.out);
        const std::string text = ReadWholeFile(csvFile);
        const std::vector<std::string> csv = SplitLines(text);
        // Asks for a heading and at least one row, which the uses of csv[1] and text.back() below
        // rely on.
        ASSERT_GE(csv.size(), 2u);
        EXPECT_TRUE(csv[0].starts_with("Time (hrs),Tide EL. (m),Basin EL. (m),"));
        // A line per report row: the lines after the headings that start with a time.
        size_t rows = 0;
        // Set at the first line of units and never cleared, so rows after later page headings
        // still count; lines whose first word is no number are passed over.
        bool inRows = false;
        for (const std::string& line : SplitLines(result.out)) {
            rows += inRows && LooksNumeric(NthWord(line, 1)) ? 1 : 0;
            inRows = inRows || line.starts_with("(hrs)");
        }
        EXPECT_EQ(csv.size() - 1, rows);
        EXPECT_TRUE(csv[1].starts_with("0,")) << csv[1];
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text.find('\r'), std::string::npos);
    }
    // A failed run writes no CSV.
    const std::string missed = (folder / "missed.csv").string();
    const CliResult failed = Cli({"run", "--csv", missed, (folder / "none.brv").string()});
    EXPECT_EQ(failed.code, 1);
    EXPECT_FALSE(fs::exists(missed));
    // A CSV that cannot be written fails the command after the report.
    const CliResult unwritable =
        Cli({"run", "--timestamp", "T", "--csv", (folder / "no-such-folder" / "r.csv").string(),
             "examples/mill-inlet-metric.brv"});
    // The report is already out, down to its summary, when the CSV fails; the exit code still
    // tells the caller that an output is missing.
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_TRUE(unwritable.err.starts_with("error: Cannot")) << unwritable.err;
    EXPECT_NE(unwritable.out.find("Maximum Summary:"), std::string::npos);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace brenvale
