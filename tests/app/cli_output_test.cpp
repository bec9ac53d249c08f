#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/safe_file.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

// The program itself, its standard output on a device that is always full: the report is lost,
// so the run must fail and say why.
TEST(CliOutputTest, AnOutputThatCannotBeWrittenIsAFailure) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    const std::filesystem::path folder = test::TestFolder("CliOutput");
    const std::string program = std::string(BRENVALE_BINARY_DIR) + "/src/app/brenvale-cli";
    const std::string errors = (folder / "err.txt").string();
    const struct {
        const char* args;
        int code;
    } cases[] = {{"run examples/oyster-creek.brv", 1},
                 {"drawing examples/tidal-creek-bridge.brf --hscale 5 --vscale 1", 1},
                 {"tables examples/tidal-creek-bridge.brf", 1},
                 {"import-hecras tests/data/hecras/one/ONE.prj", 1},
                 {"hydrograph --area 1 --rain 5 --cn 80 --tc 1 --dt 0.1 --base 0 --region 1", 1}};
    for (const auto& c : cases) {
        const int status =
            std::system((program + " " + c.args + " > /dev/full 2> " + errors).c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), c.code) << c.args;
        EXPECT_EQ(ReadWholeFile(errors),
                  "error: Cannot write the output: No space left on device\n")
            << c.args;
    }
    // The same commands with a working output succeed.
    EXPECT_EQ(std::system((program + " run examples/oyster-creek.brv > /dev/null").c_str()), 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace brenvale
