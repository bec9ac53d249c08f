// The printed report's speed: laying out and recording a report of 100 pages (under 1 s), and
// one page replayed onto a 1600 x 1000 image, as a page flip in the preview draws it (under
// 50 ms).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "engine/report_writer.h"
#include "printing/qt/qpainter_page_canvas.h"
#include "printing/report_layout.h"

namespace {

using namespace brenvale;

// A routing report of 100 pages: full rows of numbers under their two headings, a page break
// every 90 lines.
std::vector<std::string> HundredPageReport() {
    ReportWriter writer;
    writer.Begin(ReportWriter::PageLimit::Routing);
    writer.Heading1(
        "Time     Tide EL. Basin EL.  Inv EL.    Y1    Bridge Q   Weir Q   Bridge V  Vc Soil");
    writer.Heading2(
        "(hrs)      (ft)      (ft)      (ft)    (ft)   av.(cfs)  av.(cfs)   (ft/s)    (ft/s)");
    const std::string row =
        "12.30     1.523     1.498     -6.000   7.50    60.00      0.00      0.02      3.32      "
        "0.05      0.00";
    // 86 rows fill a page after the break line and the two repeated headings.
    for (int i = 0; i < 100 * 86; ++i) {
        writer.ResultRow(row);
    }
    return writer.Lines();
}

TReportPages Header() {
    return {"/home/engineer/projects/oyster-creek.brv", "12/15/2024", LetterPage(false)};
}

void BM_LayOutHundredPageReport(benchmark::State& state) {
    const std::vector<std::string> lines = HundredPageReport();
    size_t pageCount = 0;
    for (auto _ : state) {
        TlmfPages pages;
        LayOutReport(lines, Header(), pages);
        pageCount = pages.size();
        benchmark::DoNotOptimize(pages.data());
    }
    state.counters["pages"] = static_cast<double>(pageCount);
}
BENCHMARK(BM_LayOutHundredPageReport)->Unit(benchmark::kMillisecond);

void BM_ReplayPageOntoImage(benchmark::State& state) {
    TlmfPages pages;
    LayOutReport(HundredPageReport(), Header(), pages);
    TlmfImage& page = *pages[1];
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        TQPainterPageCanvas canvas(painter);
        page.Draw(canvas, {0, 0, 1600, 1000});
    }
}
BENCHMARK(BM_ReplayPageOntoImage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
