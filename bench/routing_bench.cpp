// The heavy routing and scour runs against literal computations of the same rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "engine/routing_report.h"
#include "engine/routing_run.h"
#include "heavy_case.h"
#include "literal_routing.h"
#include "literal_scour.h"
#include "project/collect_inputs.h"
#include "scour/scour_report.h"
#include "scour/scour_run.h"

namespace brenvale::bench {
namespace {

// Times the program's routing and scour runs against literal computations of the same rows. main
// first checks that every literal row turns up in the matching report, in order, and prints a
// speed-up for each kind of run; the registered benchmarks start only when both kinds agree. Both
// sides read the same projects, which are built once on first use, so by the time a benchmark loop
// runs their setup is already paid for.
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
        // The flag is true for the opening row alone, so the rows have to be formatted in their
        // computed order for the texts to equal the report's lines.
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
// One iteration is fixed because the library would otherwise repeat the computation until it had
// filled its minimum time.
BENCHMARK(BM_LiteralRouting)->Unit(benchmark::kMillisecond)->Iterations(1);

const Project& HeavyScour() {
    static const Project project = [] {
        // Collected again as a scour run collects it: the scour inputs (the channel width, the
        // rate) are read only then.
        Project p = Heavy();
        // Set before CollectInputs, and on a copy, so the project that the routing benchmarks
        // share keeps its own mode.
        p.Data.ScourMode = true;
        CollectInputs(p.Inputs, p.Data);
        return p;
    }();
    return project;
}

std::vector<std::string> ScourReport() {
    ReportWriter out;
    RunScour(HeavyScour().Inputs, HeavyScour().Data, ReportInfo{}, out);
    return out.Lines();
}

std::vector<std::string> LiteralScourTexts() {
    std::vector<std::string> texts;
    for (const ScourStepResult& row : LiteralScourRows(HeavyScour().Data)) {
        texts.push_back(ScourRowText(row, true));
    }
    return texts;
}

void BM_ScourRun(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ScourReport());
    }
}
BENCHMARK(BM_ScourRun)->Unit(benchmark::kMillisecond);

void BM_LiteralScour(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LiteralScourTexts());
    }
}
BENCHMARK(BM_LiteralScour)->Unit(benchmark::kMillisecond)->Iterations(1);

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The rows of the literal computation found in the report in their order: how many.
size_t MatchedRows(const std::vector<std::string>& report,
                   const std::vector<std::string>& literal) {
    // Serves as both the count and the index of the next literal row awaited. Report lines that
    // are not that row, such as headings, are passed over: literal rows A, B, C against the lines
    // H, A, B, X give 2.
    size_t row = 0;
    for (const std::string& line : report) {
        if (row < literal.size() && line == literal[row]) {
            ++row;
        }
    }
    return row;
}

// The product's rows must be the literal rows, digit for digit; then the ratio of the times.
int CompareWithLiteral(const char* name, const std::function<std::vector<std::string>()>& product,
                       const std::function<std::vector<std::string>()>& literal,
                       size_t overtopping) {
    const std::vector<std::string> literalRows = literal();
    const size_t matched = MatchedRows(product(), literalRows);
    // On a mismatch the count is also the zero-based index of the first literal row that was not
    // found, which is what the message prints.
    if (matched != literalRows.size()) {
        std::fprintf(stderr, "the %s report differs from the literal rows at row %zu\n", name,
                     matched);
        return 1;
    }
    // Both computations run again here, so the time spent matching rows stays out of the ratio.
    // Each timing includes turning the rows into text.
    const double productSeconds = Seconds([&] { product(); });
    const double literalSeconds = Seconds([&] { literal(); });
    std::printf(
        "%s: %zu rows identical (%zu overtopping); literal %.3f s, product %.3f s, speed-up "
        "%.1fx\n",
        name, literalRows.size(), overtopping, literalSeconds, productSeconds,
        literalSeconds / productSeconds);
    return 0;
}

int CompareWithLiteral() {
    size_t overtopping = 0;
    for (const RoutingStepResult& r : LiteralRoutingRows(Heavy().Data)) {
        // The overtopping count is only printed. It tells the reader how many rows had flow over
        // the weir, and it has no part in the comparison.
        overtopping += r.WeirDischarge > 0 ? 1 : 0;
    }
    if (CompareWithLiteral("routing", RoutingReport, LiteralRowTexts, overtopping) != 0) {
        return 1;
    }
    overtopping = 0;
    for (const ScourStepResult& r : LiteralScourRows(HeavyScour().Data)) {
        overtopping += r.WeirDischarge > 0 ? 1 : 0;
    }
    return CompareWithLiteral("scour", ScourReport, LiteralScourTexts, overtopping);
}

}  // namespace
}  // namespace brenvale::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Runs after Initialize, which takes the library's own flags out of argv, and before any
    // benchmark, so a mismatch ends with exit code 1 and no benchmark figures.
    if (brenvale::bench::CompareWithLiteral() != 0) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
