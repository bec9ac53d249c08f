// Draw > "Scour at the Piers": the contraction, local and total scour of each pier type against
// time, from the rows of the last scour run, with the design values marked.

#include <QLineEdit>

#include "common/error.h"
#include "graphics/pier_scour_plot.h"
#include "ui/brenvale_main.h"
#include "ui/drawing_page.h"
#include "ui/main_fields.h"

namespace brenvale {

void TBrenvaleMain::PlotPierScour() {
    Guarded([this] {
        const TLastRun& run = document_.LastRun();
        if (!run.Data.LastRunWasScour || !run.Rows) {
            RaiseMessage(NoPierScourData);
        }
        const PierScourSeries series = PierScourSeriesOf(run.Rows->ScourRows(), run.Data.Piers);
        const std::string title = FieldEdit(InputField::ProjectTitle)->text().toStdString();
        DrawingScales scales;
        if (!AskPlotScales(PierScourBox(series), scales)) {
            return;
        }
        std::vector<TReadoutCurve> curves = {{"CONTRACTION SCOUR", series.Contraction}};
        for (const PierScourCurves& pier : series.Piers) {
            curves.push_back({pier.Name + " LOCAL", pier.Local});
            curves.push_back({pier.Name + " TOTAL", pier.Total});
        }
        ShowPlot(
            scales,
            [&](TDrawing& drawing) {
                return DrawPierScour(drawing, series, title, run.Data.Units, scales);
            },
            curves);
    });
}

}  // namespace brenvale
