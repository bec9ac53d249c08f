// A sensitivity sweep of 1000 variants of the heavy case (50 discharge coefficients from 0.6 to
// 0.845 by 20 weir coefficients from 2.5 to 2.69) on 1 and 2 threads. The lines are first
// checked to be the same for both.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "heavy_case.h"
#include "run/sweep.h"

namespace brenvale::bench {
namespace {

// Measures how much a second job shortens a sweep of 1000 variants of one shared project. main
// first compares the CSV lines of both job counts, then runs the benchmark, which also records its
// own wall times in a static map. After the benchmarks main reads that map and prints the ratio of
// the medians.
const Project& Heavy() {
    static const Project project = HeavyCase();
    return project;
}

SweepRequest ThousandVariants(int jobs) {
    SweepRequest request;
    // Both ends of a range count: (0.845 - 0.6) / 0.005 + 1 = 50 and (2.69 - 2.5) / 0.01 + 1 = 20,
    // which gives the 1000 lines that main insists on.
    request.Inputs = {ParseSweepInput("cd=0.6:0.845:0.005"), ParseSweepInput("cw=2.5:2.69:0.01")};
    request.Jobs = jobs;
    return request;
}

std::vector<std::string> SweepLines(int jobs) {
    std::vector<std::string> lines;
    for (const SweepRow& row : RunSweep(Heavy(), ThousandVariants(jobs)).Rows) {
        lines.push_back(SweepCsvLine(row, false));
    }
    return lines;
}

// Seconds of each timed sweep, by job count.
std::map<int, std::vector<double>>& Timings() {
    static std::map<int, std::vector<double>> timings;
    return timings;
}

void BM_Sweep1000(benchmark::State& state) {
    const int jobs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RunSweep(Heavy(), ThousandVariants(jobs)));
        Timings()[jobs].push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
// Real time is reported because the CPU time of the calling thread would leave out work done on
// other threads.
BENCHMARK(BM_Sweep1000)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3);

// Takes a copy, so sorting leaves the recorded order alone. The list must not be empty; with three
// repetitions the index is 3 / 2 = 1, the middle value.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace
}  // namespace brenvale::bench

int main(int argc, char** argv) {
    using namespace brenvale::bench;
    benchmark::Initialize(&argc, argv);
    const std::vector<std::string> one = SweepLines(1);
    if (one.size() != 1000 || SweepLines(2) != one) {
        std::fprintf(stderr, "the sweep's lines differ between 1 and 2 jobs\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A benchmark filter on the command line can leave out either job count. Without this test,
    // operator[] would create an empty list and Median would read past its end.
    if (Timings().count(1) != 0 && Timings().count(2) != 0) {
        const double single = Median(Timings()[1]);
        const double dual = Median(Timings()[2]);
        std::printf(
            "1000 runs of the heavy case: 1 job %.0f ms, 2 jobs %.0f ms (medians), "
            "speed-up %.2fx (target 1.9x)\n",
            single * 1000, dual * 1000, single / dual);
    }
    return 0;
}
