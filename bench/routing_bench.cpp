// The heavy routing and scour runs against a literal computation of the same rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "engine/routing_report.h"
#include "engine/routing_run.h"
#include "heavy_case.h"
#include "literal_routing.h"
#include "scour/scour_run.h"

namespace brenvale::bench {
namespace {

const Project& Heavy() {
    static const Project project = HeavyCase();
    return project;
}

std::vector<std::string> RoutingReport() {
    ReportWriter out;
    RunRouting(Heavy().Inputs, Heavy().Data, ReportInfo{}, out);
    return out.Lines();
}

// The literal rows as the report prints them.
std::vector<std::string> LiteralRowTexts() {
    std::vector<std::string> texts;
    bool first = true;
    for (const RoutingStepResult& row : LiteralRoutingRows(Heavy().Data)) {
        texts.push_back(RoutingRowText(row, true, first));
        first = false;
    }
    return texts;
}

void BM_RoutingRun(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoutingReport());
    }
}
BENCHMARK(BM_RoutingRun)->Unit(benchmark::kMillisecond);

void BM_LiteralRouting(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LiteralRowTexts());
    }
}
BENCHMARK(BM_LiteralRouting)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ScourRun(benchmark::State& state) {
    Project project = Heavy();
    project.Data.ScourMode = true;
    for (auto _ : state) {
        ReportWriter out;
        RunScour(project.Inputs, project.Data, ReportInfo{}, out);
        benchmark::DoNotOptimize(out.Lines());
    }
}
BENCHMARK(BM_ScourRun)->Unit(benchmark::kMillisecond);

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The product's rows must be the literal rows, digit for digit; then the ratio of the times.
int CompareWithLiteral() {
    const std::vector<std::string> report = RoutingReport();
    const std::vector<std::string> literal = LiteralRowTexts();
    size_t matched = 0;
    size_t row = 0;
    for (const std::string& line : report) {
        if (row < literal.size() && line == literal[row]) {
            ++matched;
            ++row;
        }
    }
    if (matched != literal.size()) {
        std::fprintf(stderr, "the report differs from the literal rows at row %zu\n", row);
        return 1;
    }
    size_t overtopping = 0;
    for (const RoutingStepResult& r : LiteralRoutingRows(Heavy().Data)) {
        overtopping += r.WeirDischarge > 0 ? 1 : 0;
    }
    const double product = Seconds([] { RoutingReport(); });
    const double reference = Seconds([] { LiteralRowTexts(); });
    std::printf(
        "%zu rows identical (%zu overtopping); literal %.3f s, product %.3f s, speed-up %.1fx\n",
        literal.size(), overtopping, reference, product, reference / product);
    return 0;
}

}  // namespace
}  // namespace brenvale::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (brenvale::bench::CompareWithLiteral() != 0) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
