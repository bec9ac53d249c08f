/*
 * Runs the montecarlo and montecarlo-summary commands through Cli and checks their exit codes,
 * output, messages and files. Nine holds a complete valid command line and With extends a copy of
 * it, so many cases differ only in what they append. The first test follows one set of samples
 * from a single run, through three shard files, to a merged file and its statistics. The others
 * cover samples that fail inside a run that succeeds, and command lines refused with code 2. The
 * example projects have relative paths, which resolve against the working directory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/safe_file.h"
#include "support/folder_test.h"
#include "support/run_cli.h"

namespace brenvale {
namespace {

using test::Cli;
using test::CliResult;

class CliMonteCarloTest : public test::FolderTest {};

// The oyster creek example with two uncertain inputs.
const std::vector<std::string> Nine = {"montecarlo", "examples/oyster-creek.brv",
                                       "--vary",     "cd=normal:0.8:0.05@0:1",
                                       "--vary",     "inflow=lognormal:1:0.2",
                                       "--samples",  "9",
                                       "--seed",     "5"};

// Takes args by value, so Nine stays unchanged between tests. Options are appended and never
// replaced: With(Nine, {"--seed", "2"}) holds --seed twice, which the usage error cases rely on.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(CliMonteCarloTest, ShardsMergeIntoTheLinesOfOneRun) {
    const CliResult one = Cli(With(Nine, {"--jobs", "1"}));
    ASSERT_EQ(one.code, 0) << one.err;
    EXPECT_EQ(one.err, "");
    const std::vector<std::string> lines = SplitLines(one.out);
    // The header plus nine samples.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0],
              "sample,cd,inflow,max_bridge_discharge,max_weir_discharge,max_bridge_velocity,"
              "max_total_outflow,max_basin_elevation,nonconverged_steps,status");
    for (size_t i = 1; i < lines.size(); ++i) {
        // Sample numbers start at 0, so line i holds sample i - 1. The "0." after it begins the cd
        // value, which is kept within 0 to 1.
        EXPECT_TRUE(lines[i].starts_with(std::to_string(i - 1) + ",0.")) << lines[i];
    }
    // The number of jobs must not change a byte, row order included.
    EXPECT_EQ(Cli(With(Nine, {"--jobs", "2"})).out, one.out);

    std::vector<std::string> summary = {"montecarlo-summary"};
    for (const char* shard : {"1/3", "2/3", "3/3"}) {
        // The slash cannot go into a file name, so only the first digit is used: "2/3" gives
        // shard2.csv.
        const std::string file = Path(std::string("shard") + shard[0] + ".csv");
        const CliResult part = Cli(With(Nine, {"--shard", shard, "--out", file, "--jobs", "2"}));
        ASSERT_EQ(part.code, 0) << part.err;
        EXPECT_EQ(part.out, "");
        // Nine samples over three shards leave three rows each, under a header of their own.
        EXPECT_EQ(SplitLines(ReadWholeFile(file)).size(), 4u);
        // Inserting right behind the command name reverses the files, so shard1.csv ends up last.
        // The pop_back below depends on that.
        summary.insert(summary.begin() + 1, file);  // in any order
    }
    const CliResult merged =
        Cli(With(summary, {"--out", Path("merged.csv"), "--threshold", "max_basin_elevation=7.5"}));
    ASSERT_EQ(merged.code, 0) << merged.err;
    EXPECT_EQ(ReadWholeFile(Path("merged.csv")), one.out);
    const std::vector<std::string> stats = SplitLines(merged.out);
    ASSERT_EQ(stats.size(), 10u);
    EXPECT_EQ(stats[0], "column,count,failed,mean,sd,p5,p50,p90,p95,p99");
    EXPECT_TRUE(stats[1].starts_with("max_bridge_discharge,9,0,")) << stats[1];
    EXPECT_EQ(stats[7], "");
    EXPECT_EQ(stats[8], "column,threshold,fraction,ci_low,ci_high");
    EXPECT_TRUE(stats[9].starts_with("max_basin_elevation,7.5,")) << stats[9];
    // The summary of the single run is the same.
    EXPECT_EQ(
        Cli({"montecarlo-summary", Path("merged.csv"), "--threshold", "max_basin_elevation=7.5"})
            .out,
        merged.out);

    // A lost shard shows as the samples it held.
    summary.pop_back();
    // Without shard1.csv the gap is 0, 3, 6 and not 0, 1, 2: samples are dealt to the shards in
    // turn, not in blocks.
    const CliResult gap = Cli(summary);
    EXPECT_EQ(gap.code, 1);
    EXPECT_EQ(gap.out, "");
    EXPECT_EQ(gap.err, "error: Samples missing: 0, 3, 6\n");
    const CliResult replace =
        Cli({"montecarlo-summary", Path("merged.csv"), "--out", Path("merged.csv")});
    EXPECT_EQ(replace.code, 1);
    EXPECT_EQ(replace.err, "error: " + Path("merged.csv") + " would replace the input " +
                               Path("merged.csv") + "\n");
}

TEST_F(CliMonteCarloTest, FailedSamplesAreCountedAndReported) {
    const CliResult result =
        Cli({"montecarlo", "examples/mill-inlet-metric.brv", "--scour", "--vary",
             "vcsoil=uniform:-1:1", "--samples", "8", "--seed", "3", "--out", Path("mc.csv")});
    // Failed samples do not fail the command; they are reported as a warning with code 0.
    ASSERT_EQ(result.code, 0) << result.err;
    int failed = 0;
    for (const std::string& line : SplitLines(ReadWholeFile(Path("mc.csv")))) {
        failed += line.ends_with(",Input Error: Vc soil data") ? 1 : 0;
    }
    // Without a failed sample the checks below would prove nothing about failures.
    ASSERT_GT(failed, 0);
    EXPECT_EQ(result.err, "warning: " + std::to_string(failed) +
                              " of 8 samples failed; their status says why\n");
    const CliResult summary = Cli({"montecarlo-summary", Path("mc.csv")});
    // The leading newline ties the match to the start of a row. With 3 failures of 8 the row must
    // begin "max_scour,5,3,": count leaves the failed samples out.
    EXPECT_NE(summary.out.find("\nmax_scour," + std::to_string(8 - failed) + "," +
                               std::to_string(failed) + ","),
              std::string::npos)
        << summary.out;
}

TEST(CliMonteCarloOptionsTest, BadOptionsAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        std::string error;  // "" for a usage text alone
    } cases[] = {
        {{"montecarlo", "examples/oyster-creek.brv", "--vary", "cd=uniform:0:1", "--samples", "5"},
         ""},
        {{"montecarlo", "examples/oyster-creek.brv", "--samples", "5", "--seed", "1"}, ""},
        {With(Nine, {"--seed", "2"}), ""},
        {With(Nine, {"--fast"}), ""},
        {With(Nine, {"--shard"}), ""},
        {{"montecarlo", "p.brv", "--vary", "cd=normal:1", "--samples", "5", "--seed", "1"},
         "error: Invalid distribution \"cd=normal:1\": expected NAME=normal:MEAN:SD, "
         "lognormal:MEDIAN:COV, uniform:LOW:HIGH or triangular:LOW:MODE:HIGH, optionally "
         "followed by @LOW:HIGH\n"},
        {{"montecarlo", "p.brv", "--vary", "cd=normal:1:0", "--samples", "5", "--seed", "1"},
         "error: The SD of cd must be above 0\n"},
        {{"montecarlo", "p.brv", "--vary", "d50=normal:1:1", "--samples", "5", "--seed", "1"},
         "error: d50 is a scour input: it is varied only in a scour sweep\n"},
        {{"montecarlo", "p.brv", "--vary", "cd=normal:1:1", "--samples", "0", "--seed", "1"},
         "error: --samples needs a whole number above 0: 0\n"},
        {{"montecarlo", "p.brv", "--vary", "cd=normal:1:1", "--samples", "5", "--seed", "-1"},
         "error: --seed needs a whole number from 0 to 18446744073709551615: -1\n"},
        {With(Nine, {"--shard", "4/3"}),
         "error: --shard needs K/M, whole numbers with 1 <= K <= M: 4/3\n"},
        {With(Nine, {"--shard", "1"}),
         "error: --shard needs K/M, whole numbers with 1 <= K <= M: 1\n"},
        {With(Nine, {"--jobs", "0"}), "error: --jobs needs a whole number above 0: 0\n"},
        {{"montecarlo-summary"}, ""},
        {{"montecarlo-summary", "a.csv", "--threshold", "max_scour"},
         "error: Invalid threshold \"max_scour\": expected COLUMN=VALUE\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = Cli(c.args);
        EXPECT_EQ(result.code, 2) << c.args.back();
        EXPECT_EQ(result.out, "");
        // An empty error means the usage text comes first; otherwise it must follow the message
        // directly.
        EXPECT_TRUE(result.err.starts_with(c.error + "usage:")) << result.err;
    }
}

}  // namespace
}  // namespace brenvale
