// The drawing view's speed: one redraw of a large drawing into the off-screen image (a smooth
// pan or zoom needs it well under 16 ms), the DXF of a drawing of 100,000 entities, and a
// table preview of 1000 rows read, drawn and painted (it follows typing: under 16 ms).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <sstream>

#include "engine/report_writer.h"
#include "graphics/bridge_drawing.h"
#include "graphics/dxf_export.h"
#include "graphics/plots.h"
#include "graphics/qt/qpainter_canvas.h"
#include "graphics/table_preview.h"
#include "graphics/view_commands.h"
#include "project/project_file.h"
#include "run/run_command.h"

namespace {

using namespace brenvale;

// A wavy polyline of 5,000 segments drawn as lines, two pens and colours, and 50 labels.
std::unique_ptr<TDrawing> RedrawCase() {
    auto drawing = NewViewDrawing();
    drawing->SetLineStyle(0, 2, 1, false);
    drawing->SetColor(255, 1);
    for (int i = 0; i < 5000; ++i) {
        const double x = i * 0.2;
        drawing->AddLine(1, true, x, std::sin(x / 7) * 50, x + 0.2, std::sin((x + 0.2) / 7) * 50,
                         true);
    }
    drawing->SetColor(0xFFFF00, 1);
    for (int i = 0; i < 50; ++i) {
        drawing->AddText("Label " + std::to_string(i), 1, i * 20.0, 60, 4, 0, false);
    }
    return drawing;
}

void BM_RedrawIntoImage(benchmark::State& state) {
    const auto drawing = RedrawCase();
    QImage image(1600, 1000, QImage::Format_RGB32);
    TViewState view;
    SetClientSize(view, 1600, 1000);
    FitAll(view, *drawing);
    for (auto _ : state) {
        image.fill(Qt::black);
        QPainter painter(&image);
        TQPainterCanvas canvas(painter);
        RedrawAll(*drawing, view, canvas);
    }
}
BENCHMARK(BM_RedrawIntoImage)->Unit(benchmark::kMillisecond);

void BM_TablePreviewOfThousandRows(benchmark::State& state) {
    std::vector<GridRow> rows;
    for (int i = 0; i < 1000; ++i) {
        const double t = i * 0.05;
        rows.push_back(
            {std::to_string(t), std::to_string(100 + 900 * std::exp(-(t - 12) * (t - 12) / 20))});
    }
    QImage image(900, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        const TablePreview preview = DrawTablePreview(PreviewTable::Hydrograph, rows, 900, 600);
        TViewState view;
        SetClientSize(view, 900, 600);
        FitBox(view, ObjectsBox(*preview.Drawing));
        image.fill(Qt::black);
        QPainter painter(&image);
        TQPainterCanvas canvas(painter);
        RedrawAll(*preview.Drawing, view, canvas);
    }
}
BENCHMARK(BM_TablePreviewOfThousandRows)->Unit(benchmark::kMillisecond);

void BM_DxfOfHundredThousandEntities(benchmark::State& state) {
    auto drawing = NewViewDrawing();
    for (int i = 0; i < 100000; ++i) {
        drawing->AddLine(1, true, i, 0, i + 0.5, 10.25, true);
    }
    for (auto _ : state) {
        std::ostringstream out;
        TDxfExportState export_state;
        SaveToDXF(*drawing, export_state, out);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_DxfOfHundredThousandEntities)->Unit(benchmark::kMillisecond);

// The hydrograph plot of a 48-hour run at 0.001 h (48,000 report rows): reading the report
// back, building the drawing and one redraw, as the window does after the scale dialog.
void BM_HydrographPlotOfALongRun(benchmark::State& state) {
    Project project;
    NewProject(project);
    ReadProjectFile("examples/oyster-creek.brv", project);
    project.Inputs.TimeStep = "0.001";
    ReportWriter report;
    ReportInfo info;
    RunCommand(project, false, info, report);
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        const HydrographSeries series = ReadHydrographSeries(report.Lines(), project.Data, false);
        auto drawing = NewViewDrawing();
        DrawHydrographs(*drawing, series, project.Data, "Long run", {10, 1000});
        TViewState view;
        SetClientSize(view, 1600, 1000);
        FitAll(view, *drawing);
        image.fill(Qt::black);
        QPainter painter(&image);
        TQPainterCanvas canvas(painter);
        RedrawAll(*drawing, view, canvas);
    }
    state.counters["rows"] = static_cast<double>(report.Lines().size());
}
BENCHMARK(BM_HydrographPlotOfALongRun)->Unit(benchmark::kMillisecond);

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
