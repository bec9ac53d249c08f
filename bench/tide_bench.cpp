// The tide: 480,000 six-minute predictions of a station (about 5.5 years), and the heavy run
// with a station's tide under a surge of nothing against the same run with the cosine.
#include <benchmark/benchmark.h>

#include "engine/routing_run.h"
#include "heavy_case.h"
#include "project/collect_inputs.h"
#include "run/run_command.h"
#include "tide/prediction.h"

namespace brenvale::bench {
namespace {

// Times the station tide on its own and then inside a full routing run. The first benchmark sums
// predicted levels over a long span; the other two pass a cosine project and a station project to
// the same loop, so the difference between them comes from the tide input.
void BM_SixMinutePredictions(benchmark::State& state) {
    const auto predictor = SharedPredictor("9449880", TideDatum::MLLW);
    const double start = static_cast<double>(ParseIsoTime("2020-01-01T00:00Z", "start"));
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 480000; ++i) {
            // Each time is computed from the index, so no rounding error builds up. The last lies
            // 479,999 * 360 = 172,799,640 seconds after the start.
            sum += predictor->LevelFt(start + i * 360.0);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SixMinutePredictions)->Unit(benchmark::kMillisecond);

Project HeavyWithStation() {
    Project project = HeavyCase();
    project.Inputs.Tide.Station = "9449880";
    project.Inputs.Tide.StationStart = "2026-07-15T00:00Z";
    // The station and the zero amplitude must be in the inputs before CollectForRun, which
    // prepares the project for the run.
    project.Inputs.TideAmplitude = "0";
    CollectForRun(project, false);
    return project;
}

void RunHeavy(benchmark::State& state, const Project& project) {
    for (auto _ : state) {
        ReportWriter out;
        RunRouting(project.Inputs, project.Data, ReportInfo{}, out);
        benchmark::DoNotOptimize(out.Lines());
    }
}

void BM_RunWithCosine(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count.
    static const Project project = HeavyCase();
    RunHeavy(state, project);
}
BENCHMARK(BM_RunWithCosine)->Unit(benchmark::kMillisecond);

void BM_RunWithStationTide(benchmark::State& state) {
    static const Project project = HeavyWithStation();
    RunHeavy(state, project);
}
BENCHMARK(BM_RunWithStationTide)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brenvale::bench

BENCHMARK_MAIN();
