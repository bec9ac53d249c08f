#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/safe_file.h"
#include "support/folder_test.h"
#include "support/run_cli.h"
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

namespace fs = std::filesystem;

class CliOutputFileTest : public test::FolderTest {
  protected:
    void SetUp() override {
        FolderTest::SetUp();
        fs::copy_file("examples/oyster-creek.brv", Path("p.brv"));
        fs::create_hard_link(Path("p.brv"), Path("also-p.csv"));
        fs::create_hard_link(Path("p.brv"), Path("also-p.svg"));
    }
    static std::string Program() {
        return std::string(BRENVALE_BINARY_DIR) + "/src/app/brenvale-cli";
    }
};

// An output that is an input or another output, by any name, is refused before anything is
// written.
TEST_F(CliOutputFileTest, OutputsThatAreInputsOrEachOtherAreRefused) {
    const std::string p = Path("p.brv");
    const std::string before = ReadWholeFile(p);
    const std::string x = Path("x.pdf");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"run", "--csv", p, p}, "Output \"" + p + "\" is the same file as input \"" + p + "\""},
        {{"run", "--pdf", Path("also-p.csv"), p},
         "Output \"" + Path("also-p.csv") + "\" is the same file as input \"" + p + "\""},
        {{"run", "--pdf", Path("sub/../x.pdf"), "--csv", x, p},
         "Output \"" + x + "\" is the same file as output \"" + Path("sub/../x.pdf") + "\""},
        {{"plot", "levels", p, "--out", Path("also-p.svg")},
         "Output \"" + Path("also-p.svg") + "\" is the same file as input \"" + p + "\""},
        {{"sweep", p, "--vary", "cd=0.7:0.9:0.1", "--out", Path("also-p.csv")},
         "Output \"" + Path("also-p.csv") + "\" is the same file as input \"" + p + "\""},
    };
    for (const auto& c : cases) {
        const test::CliResult result = test::Cli(c.args);
        EXPECT_EQ(result.code, 2) << c.message;
        EXPECT_TRUE(result.err.starts_with("error: " + c.message + "\n")) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(ReadWholeFile(p), before);
    EXPECT_FALSE(fs::exists(x));
}

// Standard output's own file: refused as an output while the report goes there too, written
// into (never replaced) by a command whose only product is that output.
TEST_F(CliOutputFileTest, StandardOutputsFileIsNeverReplaced) {
    const std::string report = Path("report.txt");
    const std::string run = Program() + " run --timestamp T --csv ";
    for (const std::string& csv : {report, std::string("/dev/stdout")}) {
        const int status = std::system(
            (run + csv + " " + Path("p.brv") + " > " + report + " 2> " + Path("err.txt")).c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << csv;
        EXPECT_TRUE(ReadWholeFile(Path("err.txt"))
                        .starts_with("error: Output \"" + csv +
                                     "\" is the same file as the standard output\n"))
            << csv;
    }
    fs::create_symlink("/dev/stdout", Path("plot.dxf"));
    const std::string plotted = Path("plotted.dxf");
    ASSERT_EQ(std::system((Program() + " plot basin-rating " + Path("p.brv") + " --out " +
                           Path("plot.dxf") + " > " + plotted)
                              .c_str()),
              0);
    EXPECT_TRUE(fs::is_symlink(Path("plot.dxf")));
    const std::string dxf = ReadWholeFile(plotted);
    EXPECT_TRUE(dxf.starts_with("  0\r\nSECTION\r\n")) << dxf.substr(0, 40);
    EXPECT_NE(dxf.find("EOF"), std::string::npos);
}

// The null device keeps nothing, so a CSV sent there beside the report is no clobbering: the run
// succeeds and the device stays a device. A node made in the test's folder stands in for it.
TEST_F(CliOutputFileTest, TheNullDeviceIsNeverTheSameFileAsStandardOutput) {
    struct stat null {};
    const std::string node = Path("null");
    if (::stat("/dev/null", &null) != 0 ||
        ::mknod(node.c_str(), S_IFCHR | 0666, null.st_rdev) != 0) {
        GTEST_SKIP() << "no device node can be made here (an unprivileged user)";
    }
    if (::access(node.c_str(), W_OK) != 0 || std::system(("echo x > " + node).c_str()) != 0) {
        GTEST_SKIP() << "device nodes cannot be written on this file system (nodev)";
    }
    const int status = std::system((Program() + " run --timestamp T --csv " + node + " " +
                                    Path("p.brv") + " > " + node + " 2> " + Path("err.txt"))
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadWholeFile(Path("err.txt"));
    struct stat after {};
    ASSERT_EQ(::stat(node.c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
}

// A run whose report cannot be written (here a full device on standard output) puts no file
// in place, not even those it could make.
TEST_F(CliOutputFileTest, ALostReportLeavesNoOutputFile) {
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full on this system";
    }
    const std::string csv = Path("r.csv");
    const std::string pdf = Path("r.pdf");
    const int status = std::system((Program() + " run --csv " + csv + " --pdf " + pdf + " " +
                                    Path("p.brv") + " > /dev/full 2> " + Path("err.txt"))
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_FALSE(fs::exists(csv));
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
}  // namespace brenvale
