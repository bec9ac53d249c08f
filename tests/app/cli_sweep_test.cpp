/*
 * Checks the sweep command, which runs one project over the combinations of its --vary ranges and
 * writes a CSV line for each. The lines must be the same for one job or two, on standard output or
 * in a file. A combination that fails is reported in its own line, while bad options end the
 * command with 2 and a project that cannot be opened with 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/safe_file.h"
#include "support/run_cli.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

using test::Cli;
using test::CliResult;

TEST(CliSweepTest, JobsAndOutputChangeNothingInTheLines) {
    const std::vector<std::string> base = {"sweep",  "examples/oyster-creek.brv",
                                           "--vary", "cd=0.7:0.9:0.1",
                                           "--vary", "inflow=1:1.5:0.5"};
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--jobs", "1"});
    const CliResult one = Cli(args);
    ASSERT_EQ(one.code, 0) << one.err;
    EXPECT_EQ(one.err, "");  // no progress line off a terminal
    const std::vector<std::string> lines = SplitLines(one.out);
    // A heading and 3 x 2 runs: cd takes 0.7, 0.8 and 0.9, inflow 1 and 1.5, both ends included.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0],
              "cd,inflow,max_bridge_discharge,max_weir_discharge,max_bridge_velocity,"
              "max_total_outflow,max_basin_elevation,nonconverged_steps,status");
    EXPECT_TRUE(lines[1].starts_with("0.7,1,")) << lines[1];
    EXPECT_TRUE(lines[6].starts_with("0.9,1.5,")) << lines[6];
    EXPECT_TRUE(lines[6].ends_with(",0,ok")) << lines[6];

    args = base;
    args.insert(args.end(), {"--jobs", "2"});
    // With two jobs the runs may finish in another order, yet the lines must keep theirs.
    EXPECT_EQ(Cli(args).out, one.out);

    const fs::path folder = test::TestFolder("cli-sweep");
    const std::string out = (folder / "sweep.csv").string();
    args = base;
    args.insert(args.end(), {"--out", out});
    const CliResult toFile = Cli(args);
    EXPECT_EQ(toFile.code, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadWholeFile(out), one.out);
    fs::remove_all(folder);
}

TEST(CliSweepTest, ScourSweepsAddTheScourColumnsAndKeepGoingPastAFailure) {
    const CliResult result =
        Cli({"sweep", "examples/mill-inlet-metric.brv", "--scour", "--vary", "vcsoil=0:1:1"});
    ASSERT_EQ(result.code, 0) << result.err;
    const std::vector<std::string> lines = SplitLines(result.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with(",nonconverged_steps,max_scour,final_invert,status"));
    // The failed run keeps its place: the varied value, eight empty fields for the results and the
    // error as status, ten fields in all as in the heading. The exit code is still 0, as checked
    // above.
    EXPECT_EQ(lines[1], "0,,,,,,,,,Input Error: Vc soil data");
    EXPECT_TRUE(lines[2].starts_with("1,") && lines[2].ends_with(",ok")) << lines[2];
}

TEST(CliSweepTest, BadOptionsAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        std::string error;  // "" for a usage text alone
    } cases[] = {
        {{"sweep", "examples/oyster-creek.brv"}, ""},
        {{"sweep", "--vary", "cd=0.7:0.9:0.1"}, ""},
        {{"sweep", "examples/oyster-creek.brv", "--vary"}, ""},
        {{"sweep", "examples/oyster-creek.brv", "--vary", "cd=1:2:1", "--fast"}, ""},
        {{"sweep", "examples/oyster-creek.brv", "--vary", "cd=0.7:0.9"},
         "error: Invalid variation \"cd=0.7:0.9\": expected NAME=FROM:TO:STEP\n"},
        {{"sweep", "examples/oyster-creek.brv", "--vary", "width=1:2:1"},
         "error: width is a scour input: it is varied only in a scour sweep\n"},
        {{"sweep", "examples/oyster-creek.brv", "--vary", "cd=1:2:1", "--jobs", "0"},
         "error: --jobs needs a whole number above 0: 0\n"},
        {{"sweep", "examples/oyster-creek.brv", "--vary", "cd=1:2:1", "--jobs", "two"},
         "error: --jobs needs a whole number above 0: two\n"},
    };
    for (const auto& c : cases) {
        const CliResult result = Cli(c.args);
        EXPECT_EQ(result.code, 2) << c.args.back();
        EXPECT_EQ(result.out, "");
        // An empty error makes this demand the usage text at the very start, so no message may
        // come first; otherwise the message must stand directly before it.
        EXPECT_TRUE(result.err.starts_with(c.error + "usage:")) << result.err;
    }
    // The options are valid here and only the file is missing, so the code is 1 and no usage
    // follows.
    const CliResult missing = Cli({"sweep", "none.brv", "--vary", "cd=1:2:1"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "error: Cannot open file \"none.brv\": No such file or directory\n");
}

}  // namespace
}  // namespace brenvale
