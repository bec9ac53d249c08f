// The main window's "Graphic" tab: the rating curves and the result plots of the Draw menu, the
// tool bar of the drawing view, the coordinate read-out and the export of the plot.

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "graphics/qt/drawing_export.h"
#include "graphics/qt/gpanel.h"
#include "project/collect_inputs.h"
#include "ui/brenvale_main.h"
#include "ui/drawing_page.h"
#include "ui/main_fields.h"
#include "ui/output_page.h"
#include "ui/scale_form.h"

namespace brenvale {

namespace {

const QString PlotFilter =
    "PNG image (*.png);;SVG picture (*.svg);;PDF document (*.pdf);;dxf files (*.dxf)";

}  // namespace

void TBrenvaleMain::BuildDrawMenu() {
    // Alt+D belongs to the D50 field's label.
    QMenu* draw = menuBar()->addMenu("D&raw");
    draw->setObjectName("Draw1");
    pausedMenus_.push_back(draw);
    const auto addItem = [this](QMenu* menu, const char* name, const char* text, auto handler) {
        QAction* item = menu->addAction(text);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, handler);
    };
    addItem(draw, "idalBasinRatingCurve1", "&Tidal Basin Rating Curve", [this] {
        PlotRatingCurveOf(&ProjectData::BasinTable, "The tidal basin table needs at least 2 rows",
                          "Basin Surface Area", "Basin Surface Area: ");
    });
    addItem(draw, "BridgeOpeningRatingCurve1", "&Bridge Opening Rating Curve", [this] {
        PlotRatingCurveOf(&ProjectData::BridgeAreaTable,
                          "The bridge opening table needs at least 2 rows", "Bridge Opening Area",
                          "Bridge Opening Area: ");
    });
    QMenu* results = draw->addMenu("&Plot Results");
    results->setObjectName("PlotResults1");
    addItem(results, "Hydrograph1", "&Hydrograph", [this] { PlotReport(false); });
    addItem(results, "ailwaterHeadwater1", "&Tailwater/Headwater", [this] { PlotReport(true); });
    addItem(draw, "ScourAtThePiers1", "&Scour at the Piers", [this] { PlotPierScour(); });

    // File > "Export Results as CSV...", enabled while the page holds a whole run's report.
    exportCsvAction_ = new QAction("Export Results as &CSV...", this);
    exportCsvAction_->setObjectName("ExportResultsCsv1");
    exportCsvAction_->setEnabled(false);
    connect(exportCsvAction_, &QAction::triggered, this, &TBrenvaleMain::ExportResultsCsv);
    fileMenu_->insertAction(exitAction_, exportCsvAction_);

    // File > "Export Plot...", just above Exit, enabled while the tab holds a drawing.
    exportPlotAction_ = new QAction("&Export Plot...", this);
    exportPlotAction_->setObjectName("ExportPlot1");
    exportPlotAction_->setEnabled(false);
    connect(exportPlotAction_, &QAction::triggered, this, [this] {
        Guarded([this] {
            if (GPanel().Drawing().Empty()) {
                return;
            }
            const QString chosen = AskFileName(this, FileDialogKind::Save, PlotFilter);
            if (!chosen.isEmpty()) {
                ExportDrawing(GPanel().Drawing(), chosen.toStdString());
                statusBar()->showMessage("Plot written to " + chosen);
            }
        });
    });
    fileMenu_->insertAction(exitAction_, exportPlotAction_);
}

// The drawing page with "Plot" (to the printer) after the view's commands.
QWidget* TBrenvaleMain::BuildGraphicTab() {
    graphicPage_ = new TDrawingPage(
        "TabSheet7", "Panel1", "Plot",
        {"SpeedButton1", "SpeedButton2", "BitBtn1", "SpeedButton3", "SpeedButton4"});
    connect(graphicPage_->AddTool("SpeedButton5", "Plot"), &QToolButton::clicked, this,
            &TBrenvaleMain::PrintPlot);
    connect(graphicPage_, &TDrawingPage::ReadoutChanged, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(graphicPage_, &TDrawingPage::Failed, this, &TBrenvaleMain::ShowError);
    return graphicPage_;
}

// The scales are proposed for the view's size, which the tab only has while it is shown; a
// cancelled dialog brings the tab the engineer was on back.
bool TBrenvaleMain::AskPlotScales(const PlotBox& box, DrawingScales& scales) {
    QWidget* previous = pages_->currentWidget();
    pages_->setCurrentWidget(graphicPage_);
    graphicPage_->ActivateLayout();
    const DrawingScales proposed = ProposedPlotScales(
        box, GPanel().width(), GPanel().height(), logicalDpiX(), document_.Current().Data.Units);
    TScaleForm& form = WindowScaleForm(dialogs_, place_.ExecutableName, this);
    form.Propose(proposed.Horizontal, proposed.Vertical);
    if (dialogs_.RunModal(form) != QDialog::Accepted) {
        pages_->setCurrentWidget(previous);
        return false;
    }
    scales = {form.HorizontalScale(), form.VerticalScale()};
    return true;
}

// The read-out snaps to the rows of the curves (a result plot's series).
void TBrenvaleMain::ShowPlot(const DrawingScales& scales,
                             const std::function<PlotReadout(TDrawing&)>& draw,
                             const std::vector<TReadoutCurve>& curves) {
    TGPanel& panel = GPanel();
    panel.ClearDrawing();
    panel.SetVerticalFactor(scales.Horizontal / scales.Vertical);
    const PlotReadout readout = draw(panel.Drawing());
    graphicPage_->SetReadoutLabels(readout.XLabel, readout.YLabel);
    graphicPage_->SetReadoutCurves(curves);
    // A result plot of a report marked not current says so, as the report does.
    graphicPage_->SetBanner(!curves.empty() && !outputPage_->Current()
                                ? "Not current: the last run did not finish or failed. This plot "
                                  "is of the report on the Output page, not of the inputs."
                                : QString());
    exportPlotAction_->setEnabled(true);
    pages_->setCurrentWidget(graphicPage_);
    graphicPage_->ActivateLayout();
    panel.FitAll();
}

void TBrenvaleMain::PlotRatingCurveOf(const TableData ProjectData::*table,
                                      const char* tooShortMessage, const char* title,
                                      const char* readoutLabel) {
    Guarded([&] {
        ComputeOnWindowProject(
            [](Project& project) { CollectInputs(project.Inputs, project.Data); });
        const RatingCurve curve = RatingCurveOf(document_.Current().Data.*table, tooShortMessage);
        DrawingScales scales;
        if (!AskPlotScales(RatingCurveBox(curve), scales)) {
            return;
        }
        ShowPlot(scales,
                 [&](TDrawing& drawing) {
                     return DrawRatingCurve(drawing, curve, title, readoutLabel, scales,
                                            document_.Current().Data.Units);
                 },
                 {});
    });
}

// Draw > Plot Results: the hydrographs or the levels of the report on the "Output" page.
void TBrenvaleMain::PlotReport(bool levels) {
    Guarded([this, levels] {
        const std::vector<std::string> report = outputPage_->ReportLines();
        const ProjectData& data = document_.Current().Data;
        const std::string title = FieldEdit(InputField::ProjectTitle)->text().toStdString();
        DrawingScales scales;
        if (levels) {
            const WaterLevelSeries series = ReadWaterLevelSeries(report);
            if (AskPlotScales(SeriesBox(series.Tailwater, series.Headwater), scales)) {
                ShowPlot(scales,
                         [&](TDrawing& drawing) {
                             return DrawWaterLevels(drawing, series, title, scales, data.Units);
                         },
                         {{"TAILWATER EL", series.Tailwater}, {"HEADWATER EL", series.Headwater}});
            }
            return;
        }
        const HydrographSeries series = ReadHydrographSeries(report, data, data.LastRunWasScour);
        if (AskPlotScales(SeriesBox(series.Stream, series.Tidal), scales)) {
            ShowPlot(scales,
                     [&](TDrawing& drawing) {
                         return DrawHydrographs(drawing, series, data, title, scales);
                     },
                     {{"STREAM HYDROGRAPH", series.Stream}, {"TIDAL HYDROGRAPH", series.Tidal}});
        }
    });
}

}  // namespace brenvale
