// The program itself opens its Qt part as a module, beside it or in the installed library
// folder, only for the files that need Qt; what it writes through the module is what the part
// linked in writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/safe_file.h"
#include "support/folder_test.h"
#include "support/run_cli.h"

namespace brenvale {
namespace {

namespace fs = std::filesystem;

const std::string BuiltFolder = std::string(BRENVALE_BINARY_DIR) + "/src/app";

// The file's bytes with a PDF's creation time taken out (it holds the second of writing).
std::string Timeless(const std::string& fileName) {
    std::string bytes = ReadWholeFile(fileName);
    const std::string key = "/CreationDate (D:";
    const size_t at = bytes.find(key);
    if (at != std::string::npos) {
        const size_t end = bytes.find(')', at);
        bytes.erase(at + key.size(), end - at - key.size());
    }
    return bytes;
}

class CliQtModuleTest : public test::FolderTest {
  protected:
    // The program's exit code, standard output and standard error.
    test::CliResult RunProgram(const std::string& program, const std::string& args,
                               const std::string& from = ".") {
        const std::string command = "cd " + from + " && " + program + " " + args + " > " +
                                    Path("out.txt") + " 2> " + Path("err.txt");
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status)) << args;
        return {WEXITSTATUS(status), ReadWholeFile(Path("out.txt")),
                ReadWholeFile(Path("err.txt"))};
    }
};

// The report's pages and the plots in each format, and a failure raised inside the module,
// through the program and in-process alike.
TEST_F(CliQtModuleTest, TheModuleWritesWhatTheLinkedPartWrites) {
    const std::string out = Path("out");
    const std::vector<std::vector<std::string>> cases = {
        {"run", "--timestamp", "T", "--pdf", out + ".pdf", "examples/oyster-creek.brv"},
        {"plot", "levels", "examples/mill-inlet-metric.brv", "--scour", "--out", out + ".png"},
        {"plot", "hydrograph", "examples/oyster-creek.brv", "--out", out + ".svg"},
        {"plot", "basin-rating", "examples/oyster-creek.brv", "--out", out + ".pdf"},
        {"plot", "levels", "examples/oyster-creek.brv", "--out", Path("none/x.png")},
    };
    for (const std::vector<std::string>& args : cases) {
        std::string line;
        for (const std::string& arg : args) {
            line += " " + arg;
        }
        const std::string file = args[0] == "run" ? args[4] : args.back();
        const test::CliResult program = RunProgram(BuiltFolder + "/brenvale-cli", line);
        const bool written = fs::exists(file);
        const std::string bytes = written ? Timeless(file) : "";
        fs::remove(file);
        const test::CliResult linked = test::Cli(args);
        EXPECT_EQ(program.code, linked.code) << line;
        EXPECT_EQ(program.out, linked.out) << line;
        EXPECT_EQ(program.err, linked.err) << line;
        ASSERT_EQ(written, fs::exists(file)) << line;
        EXPECT_TRUE(!written || bytes == Timeless(file)) << line;
        fs::remove(file);
    }
}

// A copy of the program away from the module: it runs without it, and the files that need Qt
// fail with a message and are not written, also with the module in the current folder and on
// the library path. A file that is no module is refused; the installed place is found.
TEST_F(CliQtModuleTest, TheModuleIsFoundOnlyBesideOrInstalled) {
    fs::create_directories(folder_ / "bin");
    const std::string program = Path("bin/brenvale-cli");
    fs::copy_file(BuiltFolder + "/brenvale-cli", program);
    const std::string project = fs::absolute("examples/oyster-creek.brv").string();
    const std::string pdf = Path("x.pdf");
    const std::string pdfRun = "run --timestamp T --pdf " + pdf + " " + project;
    const std::string png = "plot levels " + project + " --out " + Path("x.png");
    EXPECT_EQ(RunProgram(program, "run " + project).code, 0);
    EXPECT_EQ(RunProgram(program, "plot levels " + project + " --out " + Path("x.dxf")).code, 0);
    const std::string missing =
        "error: The graphics library cannot start: brenvale-cli-qt.so "
        "is neither in " +
        Path("bin") + " nor in " + Path("");
    std::string installedFolder;  // the second place the message names
    for (const std::string& args : {pdfRun, png}) {
        const test::CliResult result =
            RunProgram("LD_LIBRARY_PATH=" + BuiltFolder + " " + program, args, BuiltFolder);
        EXPECT_EQ(result.code, 1) << args;
        ASSERT_TRUE(result.err.starts_with(missing) && result.err.ends_with("\n")) << result.err;
        installedFolder = result.err.substr(missing.size() - Path("").size());
        installedFolder.pop_back();
    }
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(Path("x.png")));

    WriteFileSafely(Path("bin/brenvale-cli-qt.so"), "not a module");
    const test::CliResult refused = RunProgram(program, pdfRun);
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.starts_with(
        "error: The graphics library cannot start: " + Path("bin/brenvale-cli-qt.so") + ": "))
        << refused.err;
    EXPECT_FALSE(fs::exists(pdf));

    fs::remove(Path("bin/brenvale-cli-qt.so"));
    const fs::path installed = fs::path(installedFolder) / "brenvale-cli-qt.so";
    fs::create_directories(installed.parent_path());
    fs::copy_file(BuiltFolder + "/brenvale-cli-qt.so", installed);
    EXPECT_EQ(RunProgram(program, pdfRun).code, 0);
    EXPECT_TRUE(fs::exists(pdf));
}

// The program needs none of Qt's libraries to start; the module does.
TEST(CliQtModuleLinkTest, OnlyTheModuleLinksQt) {
    EXPECT_EQ(ReadWholeFile(BuiltFolder + "/brenvale-cli").find("libQt6"), std::string::npos);
    EXPECT_NE(ReadWholeFile(BuiltFolder + "/brenvale-cli-qt.so").find("libQt6Gui"),
              std::string::npos);
}

}  // namespace
}  // namespace brenvale
