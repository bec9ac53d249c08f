// A Monte Carlo run of 10,000 samples of the oyster-creek example's scour run (D50 lognormal,
// Cd normal truncated to 0..1) on 2 threads, its lines counted as they would be written. The
// peak resident memory after 1,000 and after 10,000 samples shows that it does not grow with
// the samples. The lines of 1 and 2 threads are first checked to be the same.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "project/project_file.h"
#include "run/monte_carlo.h"

namespace brenvale::bench {
namespace {

const Project& OysterCreek() {
    static const Project project = [] {
        Project p;
        NewProject(p);
        ReadProjectFile(BRENVALE_SOURCE_DIR "/examples/oyster-creek.brv", p);
        return p;
    }();
    return project;
}

MonteCarloRequest Samples(long long samples, int jobs) {
    MonteCarloRequest request;
    request.Inputs = {ParseMonteCarloInput("d50=lognormal:0.003:0.5@0:"),
                      ParseMonteCarloInput("cd=normal:0.8:0.05@0:1")};
    request.Scour = true;
    request.Samples = samples;
    request.Seed = 2026;
    request.Jobs = jobs;
    return request;
}

// The CSV's bytes of the samples, the lines made and dropped as a file would take them.
std::string Lines(long long samples, int jobs, long long* bytes = nullptr) {
    MonteCarloRequest request = Samples(samples, jobs);
    std::string kept;
    long long written = 0;
    request.Finished = [&](long long sample, const SweepRow& row) {
        const std::string line = MonteCarloCsvLine(sample, row, true);
        written += static_cast<long long>(line.size()) + 1;
        if (bytes == nullptr) {
            kept += line + '\n';
        }
    };
    RunMonteCarlo(OysterCreek(), request);
    if (bytes != nullptr) {
        *bytes = written;
    }
    return kept;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double LastSeconds = 0;

void BM_MonteCarlo(benchmark::State& state) {
    const long long samples = state.range(0);
    for (auto _ : state) {
        long long bytes = 0;
        const auto start = std::chrono::steady_clock::now();
        Lines(samples, 2, &bytes);
        LastSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["peak_MB"] = static_cast<double>(PeakKilobytes()) / 1024;
}
BENCHMARK(BM_MonteCarlo)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace brenvale::bench

int main(int argc, char** argv) {
    using namespace brenvale::bench;
    benchmark::Initialize(&argc, argv);
    if (Lines(40, 1) != Lines(40, 2)) {
        std::fprintf(stderr, "the Monte Carlo lines differ between 1 and 2 jobs\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "10,000 samples of the oyster-creek scour run on 2 jobs: %.1f s (target under 60 s), "
        "peak resident memory %.1f MB\n",
        LastSeconds, static_cast<double>(PeakKilobytes()) / 1024);
    return 0;
}
