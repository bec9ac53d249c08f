// The command-line program's start-up: whole processes (fork, exec, wait) of brenvale-cli
// reading an empty project file (it stops at the file's second line: the start-up alone), of
// brenvale-cli running the bundled example and writing its pages as PDF (the Qt module opened),
// and of /bin/true, what any process costs on this machine. Wall time per process; cpu_ms is
// the child's own processor time (user and system).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path f =
            fs::temp_directory_path() / ("brenvale-cli-start-" + std::to_string(getpid()));
        fs::create_directories(f);
        std::ofstream(f / "empty.brv");
        return f;
    }();
    return folder;
}

// Runs the program to its end, its outputs to /dev/null; the child's processor time in ms, or -1
// when it could not run.
double RunProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 127) {
        return -1;
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void RunEach(benchmark::State& state, const std::vector<std::string>& args) {
    double cpu = 0;
    for (auto _ : state) {
        const double ms = RunProcess(args);
        if (ms < 0) {
            state.SkipWithError("the program could not run");
            return;
        }
        cpu += ms;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_ProcessOfTrue(benchmark::State& state) {
    RunEach(state, {"/bin/true"});
}
BENCHMARK(BM_ProcessOfTrue)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliStartOnEmptyProject(benchmark::State& state) {
    RunEach(state, {BRENVALE_CLI, "run", (Folder() / "empty.brv").string()});
}
BENCHMARK(BM_CliStartOnEmptyProject)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRunOfExample(benchmark::State& state) {
    RunEach(state, {BRENVALE_CLI, "run", BRENVALE_SOURCE_DIR "/examples/oyster-creek.brv"});
}
BENCHMARK(BM_CliRunOfExample)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CliRunOfExampleWithPdf(benchmark::State& state) {
    RunEach(state, {BRENVALE_CLI, "run", "--pdf", (Folder() / "report.pdf").string(),
                    BRENVALE_SOURCE_DIR "/examples/oyster-creek.brv"});
}
BENCHMARK(BM_CliRunOfExampleWithPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Folder());
    return 0;
}
