/*
 * Checks the drawing subcommand, which writes a bridge crossing as DXF text to standard output.
 * The good case is compared with a stored golden file that must also pass the DXF audit. The
 * failing cases run from a table of arguments, exit codes and messages, and none of them may print
 * a partial drawing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "common/safe_file.h"
#include "support/dxf_audit.h"
#include "support/golden_file.h"
#include "support/run_cli.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

using test::Cli;
using test::CliResult;

// The example crossing at 50 and 5 units per inch (elevations ten times), checked group by group
// when it was made.
TEST(CliDrawingTest, WritesTheCheckedCrossingDxf) {
    const CliResult result =
        Cli({"drawing", "examples/tidal-creek-bridge.brf", "--hscale", "50", "--vscale", "5"});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string golden = "tests/data/dxf/tidal-creek-crossing.dxf";
    test::ExpectGoldenFile(golden, result.out);
    // The audit reads the golden file, not the output; it covers both because the comparison above
    // requires them to be equal.
    EXPECT_EQ(test::AuditDxf(golden), "ok");
    // The options may come first.
    EXPECT_EQ(
        Cli({"drawing", "--vscale", "5", "--hscale", "50", "examples/tidal-creek-bridge.brf"}).out,
        result.out);
}

TEST(CliDrawingTest, Failures) {
    const std::filesystem::path folder = test::TestFolder("CliDrawingFailures");
    const std::string shortFile = (folder / "short.brf").string();
    // One deck row is too few, although the row counts in the first line are correct.
    WriteFileSafely(shortFile, "2 1\r\n0 10\r\n20 10\r\n5 12 8\r\n");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const std::string example = "examples/tidal-creek-bridge.brf";
    const std::string huge = (folder / "huge.brf").string();
    // Each elevation fits in a double, but their difference, 2e308, exceeds the largest one, about
    // 1.8e308.
    WriteFileSafely(huge, "2 2\r\n0 1e308\r\n20 -1e308\r\n5 12 8\r\n15 12 8\r\n");
    const std::string overflow =
        "error: The drawing's coordinates overflow: check --hscale, "
        "--vscale and the stations and elevations of ";
    // Elevations are stretched by hscale over vscale, so the first case asks for a factor of
    // 1e600, which no double holds. Cases with exit code 2 leave the message empty, since the loop
    // then looks for the usage text instead.
    const Case cases[] = {
        {{"drawing", example, "--hscale", "1e300", "--vscale", "1e-300"},
         1,
         overflow + example + "\n"},
        {{"drawing", huge, "--hscale", "5", "--vscale", "1"}, 1, overflow + huge + "\n"},
        {{"drawing", example, "--hscale", "abc", "--vscale", "5"},
         1,
         "error: Input error: --hscale needs a number above 0, not \"abc\"\n"},
        {{"drawing", example, "--hscale", "5", "--vscale", "0"},
         1,
         "error: Input error: --vscale needs a number above 0, not \"0\"\n"},
        {{"drawing", shortFile, "--hscale", "5", "--vscale", "1"},
         1,
         "error: The stream section and the bridge deck need at least 2 rows each\n"},
        {{"drawing", (folder / "none.brf").string(), "--hscale", "5", "--vscale", "1"},
         1,
         "error: Cannot open file \"" + (folder / "none.brf").string() +
             "\": No such file or directory\n"},
        {{"drawing", example, "--hscale", "5"}, 2, ""},
        {{"drawing", example, "--hscale", "5", "--vscale", "1", "--other", "2"}, 2, ""},
        {{"drawing", "--hscale", "5", "--vscale", "1"}, 2, ""},
    };
    for (const Case& c : cases) {
        const CliResult result = Cli(c.args);
        // The second argument labels a failure; it is the input file except in the case that
        // leaves the file out.
        EXPECT_EQ(result.code, c.code) << c.args[1];
        EXPECT_EQ(result.out, "") << c.args[1];
        if (c.code == 1) {
            EXPECT_EQ(result.err, c.err);
        } else {
            EXPECT_NE(result.err.find("usage:"), std::string::npos);
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace brenvale
