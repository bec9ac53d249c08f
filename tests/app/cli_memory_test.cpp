// Under an address-space limit every subcommand that writes a file either succeeds or says
// "error: out of memory" and leaves no file: a failed allocation never aborts the program.
// The limit needs a build without AddressSanitizer or ThreadSanitizer, whose shadow memory
// takes more address space than any limit leaves (scripts/memory-limit.sh builds this program
// and brenvale-cli, which it runs too, without them).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "support/folder_test.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BRENVALE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BRENVALE_SANITIZED 1
#endif
#endif

namespace brenvale {
namespace {

namespace fs = std::filesystem;

#ifdef BRENVALE_SANITIZED

class MemoryLimitTest : public test::FolderTest {};

TEST_F(MemoryLimitTest, FailedAllocationsEndInAMessageAndNoFile) {
    GTEST_SKIP() << "a sanitizer's shadow memory cannot live under an address-space limit: "
                    "scripts/memory-limit.sh runs this test in a build without sanitizers";
}

#else

// How one command ended in a child process: its exit code and standard error without the font
// library's own complaints, or the signal that ended it.
struct Outcome {
    int code = -1;
    int signal = 0;
    std::string err;
};

// The address space the process maps now, in bytes.
rlim_t MappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:")) {
            return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
        }
    }
    return 0;
}

// How the child process ended.
Outcome Ended(pid_t child, const std::string& errFile) {
    int status = 0;
    ::waitpid(child, &status, 0);
    Outcome outcome;
    if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    } else {
        outcome.code = WEXITSTATUS(status);
    }
    std::ifstream in(errFile);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("Fontconfig ")) {
            outcome.err += line + "\n";
        }
    }
    return outcome;
}

// Runs the command in a child process whose address space may grow by extra bytes only; its
// standard error (where a library that ends the program writes too) goes to errFile.
Outcome RunLimited(const std::vector<std::string>& args, rlim_t extra, const std::string& errFile) {
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        const rlim_t limit = MappedBytes() + extra;
        const rlimit bound{limit, limit};
        ::setrlimit(RLIMIT_AS, &bound);
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunCommandLine(args, out, err);
        const std::string text = err.str();
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        ::_exit(code);
    }
    return Ended(child, errFile);
}

// Runs the program itself with its address space bounded by limit bytes (its standard output
// dropped, its standard error to errFile).
Outcome RunProgramLimited(const std::vector<std::string>& args, rlim_t limit,
                          const std::string& errFile) {
    const std::string program = std::string(BRENVALE_BINARY_DIR) + "/src/app/brenvale-cli";
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        const rlimit bound{limit, limit};
        ::setrlimit(RLIMIT_AS, &bound);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return Ended(child, errFile);
}

class MemoryLimitTest : public test::FolderTest {
  protected:
    // A command that ended well wrote its file; one that failed said it was out of memory and
    // left the folder empty.
    void Count(const Outcome& outcome, const std::string& file, int& successes, int& failures) {
        if (outcome.code == 0) {
            EXPECT_TRUE(fs::is_regular_file(file));
            ++successes;
        } else {
            EXPECT_EQ(outcome.code, 1);
            EXPECT_EQ(outcome.err, "error: out of memory\n");
            EXPECT_TRUE(fs::is_empty(folder_)) << "a file or a temporary file was left";
            ++failures;
        }
    }
};

TEST_F(MemoryLimitTest, FailedAllocationsEndInAMessageAndNoFile) {
    const std::string project = "examples/mill-inlet-metric.brv";
    const struct {
        std::vector<std::string> args;
        std::string file;
    } cases[] = {
        {{"run", "--pdf", "OUT", project}, "r.pdf"},
        {{"run", "--scour", "--csv", "OUT", project}, "r.csv"},
        {{"plot", "levels", project, "--out", "OUT"}, "levels.svg"},
        {{"plot", "hydrograph", project, "--out", "OUT"}, "hydrograph.png"},
        {{"plot", "basin-rating", project, "--out", "OUT"}, "basin.pdf"},
    };
    // Beside the folder, which must stay empty when a command fails.
    const fs::path errFolder = test::TestFolder("memory-limit-errors");
    const std::string errFile = (errFolder / "err.txt").string();
    for (const auto& c : cases) {
        const std::string file = Path(c.file);
        std::vector<std::string> args = c.args;
        for (std::string& arg : args) {
            if (arg == "OUT") {
                arg = file;
            }
        }
        // From nothing to spare up to room enough: each limit ends the command somewhere else.
        int failures = 0;
        int successes = 0;
        for (rlim_t megabytes = 0; megabytes <= 1024;
             megabytes = std::max<rlim_t>(1, 2 * megabytes)) {
            SCOPED_TRACE(c.file + " with " + std::to_string(megabytes) + " MB to spare");
            fs::remove_all(folder_);
            fs::create_directories(folder_);
            const Outcome outcome = RunLimited(args, megabytes << 20, errFile);
            ASSERT_EQ(outcome.signal, 0) << "ended by a signal\n" << outcome.err;
            Count(outcome, file, successes, failures);
        }
        EXPECT_GT(failures, 0) << c.file << ": no limit was tight enough";
        EXPECT_GT(successes, 0) << c.file << ": no limit left room enough";
    }
    fs::remove_all(errFolder);
}

// The program itself opens its Qt part as a module for these files: under every limit, from
// about what the program needs to start up to room enough, it writes the file or says it is out
// of memory, and never ends inside the loader (a library that cannot be mapped, a constructor
// that cannot allocate).
TEST_F(MemoryLimitTest, TheProgramOpensItsQtPartOnlyWithRoomForIt) {
    const std::string project = "examples/mill-inlet-metric.brv";
    const fs::path errFolder = test::TestFolder("memory-limit-program-errors");
    const std::string errFile = (errFolder / "err.txt").string();
    const std::string pdf = Path("r.pdf");
    const std::string png = Path("hydrograph.png");
    const std::vector<std::string> cases[] = {{"run", "--pdf", pdf, project},
                                              {"plot", "hydrograph", project, "--out", png}};
    for (const std::vector<std::string>& args : cases) {
        const std::string& file = args[0] == "run" ? pdf : png;
        int failures = 0;
        int successes = 0;
        for (rlim_t megabytes = 48; megabytes <= 512; megabytes += megabytes / 4) {
            SCOPED_TRACE(file + " within " + std::to_string(megabytes) + " MB");
            fs::remove_all(folder_);
            fs::create_directories(folder_);
            const Outcome outcome = RunProgramLimited(args, megabytes << 20, errFile);
            ASSERT_EQ(outcome.signal, 0) << "ended by a signal\n" << outcome.err;
            Count(outcome, file, successes, failures);
        }
        EXPECT_GT(failures, 0) << file << ": no limit was tight enough";
        EXPECT_GT(successes, 0) << file << ": no limit left room enough";
    }
    fs::remove_all(errFolder);
}

#endif

}  // namespace
}  // namespace brenvale
