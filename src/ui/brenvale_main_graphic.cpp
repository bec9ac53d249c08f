// The main window's "Graphic" tab: the rating curves and the result plots of the Draw menu, the
// tool bar of the drawing view, the coordinate read-out and the export of the plot.

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "common/number_format.h"
#include "graphics/qt/drawing_export.h"
#include "graphics/qt/gpanel.h"
#include "ui/brenvale_main.h"
#include "ui/main_fields.h"
#include "ui/scale_form.h"

namespace brenvale {

namespace {

const QString PlotFilter =
    "PNG image (*.png);;SVG picture (*.svg);;PDF document (*.pdf);;dxf files (*.dxf)";

QToolButton* ToolButton(const char* name, const char* text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

void TBrenvaleMain::BuildDrawMenu() {
    // Alt+D belongs to the D50 field's label.
    QMenu* draw = menuBar()->addMenu("D&raw");
    draw->setObjectName("Draw1");
    drawMenu_ = draw;
    const auto addItem = [this](QMenu* menu, const char* name, const char* text,
                                void (TBrenvaleMain::*handler)()) {
        QAction* item = menu->addAction(text);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, handler);
    };
    addItem(draw, "idalBasinRatingCurve1", "&Tidal Basin Rating Curve",
            &TBrenvaleMain::idalBasinRatingCurve1Click);
    addItem(draw, "BridgeOpeningRatingCurve1", "&Bridge Opening Rating Curve",
            &TBrenvaleMain::BridgeOpeningRatingCurve1Click);
    QMenu* results = draw->addMenu("&Plot Results");
    results->setObjectName("PlotResults1");
    addItem(results, "Hydrograph1", "&Hydrograph", &TBrenvaleMain::Hydrograph1Click);
    addItem(results, "ailwaterHeadwater1", "&Tailwater/Headwater",
            &TBrenvaleMain::ailwaterHeadwater1Click);

    // File > "Export Results as CSV...", enabled while the page holds a whole run's report.
    exportCsvAction_ = new QAction("Export Results as &CSV...", this);
    exportCsvAction_->setObjectName("ExportResultsCsv1");
    exportCsvAction_->setEnabled(false);
    connect(exportCsvAction_, &QAction::triggered, this, &TBrenvaleMain::ExportResultsCsv1Click);
    fileMenu_->insertAction(exitAction_, exportCsvAction_);

    // File > "Export Plot...", just above Exit, enabled while the tab holds a drawing.
    exportPlotAction_ = new QAction("&Export Plot...", this);
    exportPlotAction_->setObjectName("ExportPlot1");
    exportPlotAction_->setEnabled(false);
    connect(exportPlotAction_, &QAction::triggered, this, &TBrenvaleMain::ExportPlot1Click);
    fileMenu_->insertAction(exitAction_, exportPlotAction_);
}

// The tool bar above the black panel that the view fills.
QWidget* TBrenvaleMain::BuildGraphicTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabSheet7");
    auto* bar = new QToolBar;
    bar->setObjectName("ToolBar1");
    const auto add = [this, bar](const char* name, const char* text,
                                 void (TBrenvaleMain::*handler)()) {
        QToolButton* button = ToolButton(name, text);
        connect(button, &QToolButton::clicked, this, handler);
        bar->addWidget(button);
    };
    add("SpeedButton1", "Zoom In", &TBrenvaleMain::SpeedButton1Click);
    add("SpeedButton2", "Zoom Out", &TBrenvaleMain::SpeedButton2Click);
    add("BitBtn1", "Zoom Window", &TBrenvaleMain::BitBtn1Click);
    add("SpeedButton3", "Pan", &TBrenvaleMain::SpeedButton3Click);
    add("SpeedButton4", "Fit All", &TBrenvaleMain::SpeedButton4Click);
    add("SpeedButton5", "Plot", &TBrenvaleMain::SpeedButton5Click);

    auto* panel = new QFrame;
    panel->setObjectName("Panel1");
    panel->setStyleSheet("QFrame#Panel1 { background: black; }");
    gpanel_ = new TGPanel(panel);
    gpanel_->setAccessibleName("Plot");
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(gpanel_);
    connect(gpanel_, &TGPanel::MouseMoved, this, &TBrenvaleMain::GPanel1MouseMove);
    connect(gpanel_, &TGPanel::Failed, this, &TBrenvaleMain::ShowError);

    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(panel, 1);
    graphicTab_ = tab;
    return tab;
}

void TBrenvaleMain::ShowGraphicTab() {
    pages_->setCurrentWidget(graphicTab_);
    QApplication::sendPostedEvents();
    graphicTab_->layout()->activate();
}

// The scales are proposed for the view's size, which the tab only has while it is shown; a
// cancelled dialog brings the tab the engineer was on back.
bool TBrenvaleMain::AskPlotScales(const PlotBox& box, DrawingScales& scales) {
    QWidget* previous = pages_->currentWidget();
    ShowGraphicTab();
    const DrawingScales proposed = ProposedPlotScales(box, gpanel_->width(), gpanel_->height(),
                                                      logicalDpiX(), project_.Data.Units);
    TScaleForm& form = SharedScaleForm(dialogs_, place_.ExecutableName, this);
    form.Propose(proposed.Horizontal, proposed.Vertical);
    if (dialogs_.RunModal(form) != QDialog::Accepted) {
        pages_->setCurrentWidget(previous);
        return false;
    }
    scales = {form.HorizontalScale(), form.VerticalScale()};
    return true;
}

void TBrenvaleMain::ShowPlot(const DrawingScales& scales,
                             const std::function<PlotReadout(TDrawing&)>& draw) {
    gpanel_->ClearDrawing();
    gpanel_->SetVerticalFactor(scales.Horizontal / scales.Vertical);
    const PlotReadout readout = draw(gpanel_->Drawing());
    xLabel_ = readout.XLabel;
    yLabel_ = readout.YLabel;
    exportPlotAction_->setEnabled(true);
    ShowGraphicTab();
    gpanel_->FitAll();
}

void TBrenvaleMain::PlotRatingCurveOf(const TableData ProjectData::*table,
                                      const char* tooShortMessage, const char* title,
                                      const char* readoutLabel) {
    Guarded([&] {
        CollectFromWindow();
        const RatingCurve curve = RatingCurveOf(project_.Data.*table, tooShortMessage);
        DrawingScales scales;
        if (!AskPlotScales(RatingCurveBox(curve), scales)) {
            return;
        }
        ShowPlot(scales, [&](TDrawing& drawing) {
            return DrawRatingCurve(drawing, curve, title, readoutLabel, scales);
        });
    });
}

void TBrenvaleMain::idalBasinRatingCurve1Click() {
    PlotRatingCurveOf(&ProjectData::BasinTable, "The tidal basin table needs at least 2 rows",
                      "Basin Surface Area", "Basin Surface Area: ");
}

void TBrenvaleMain::BridgeOpeningRatingCurve1Click() {
    PlotRatingCurveOf(&ProjectData::BridgeAreaTable,
                      "The bridge opening table needs at least 2 rows", "Bridge Opening Area",
                      "Bridge Opening Area: ");
}

std::vector<std::string> TBrenvaleMain::ReportLines() const {
    std::vector<std::string> lines;
    for (const QString& line : output_->toPlainText().split('\n')) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

void TBrenvaleMain::Hydrograph1Click() {
    Guarded([this] {
        const HydrographSeries series =
            ReadHydrographSeries(ReportLines(), project_.Data, project_.Data.LastRunWasScour);
        DrawingScales scales;
        if (!AskPlotScales(SeriesBox(series.Stream, series.Tidal), scales)) {
            return;
        }
        const std::string title = FieldEdit(InputField::ProjectTitle)->text().toStdString();
        ShowPlot(scales, [&](TDrawing& drawing) {
            return DrawHydrographs(drawing, series, project_.Data, title, scales);
        });
    });
}

void TBrenvaleMain::ailwaterHeadwater1Click() {
    Guarded([this] {
        const WaterLevelSeries series = ReadWaterLevelSeries(ReportLines());
        DrawingScales scales;
        if (!AskPlotScales(SeriesBox(series.Tailwater, series.Headwater), scales)) {
            return;
        }
        const std::string title = FieldEdit(InputField::ProjectTitle)->text().toStdString();
        ShowPlot(scales, [&](TDrawing& drawing) {
            return DrawWaterLevels(drawing, series, title, scales);
        });
    });
}

void TBrenvaleMain::ExportPlot1Click() {
    Guarded([this] {
        if (gpanel_->Drawing().Empty()) {
            return;
        }
        const QString chosen = AskFileName(this, FileDialogKind::Save, PlotFilter);
        if (chosen.isEmpty()) {
            return;
        }
        ExportDrawing(gpanel_->Drawing(), chosen.toStdString());
    });
}

void TBrenvaleMain::SpeedButton1Click() {
    Guarded([this] { gpanel_->ZoomIn(); });
}

void TBrenvaleMain::SpeedButton2Click() {
    Guarded([this] { gpanel_->ZoomOut(); });
}

void TBrenvaleMain::BitBtn1Click() {
    gpanel_->StartZoomWindow();
}

void TBrenvaleMain::SpeedButton3Click() {
    gpanel_->StartPan();
}

void TBrenvaleMain::SpeedButton4Click() {
    Guarded([this] { gpanel_->FitAll(); });
}

void TBrenvaleMain::GPanel1MouseMove() {
    statusBar()->showMessage(
        QString::fromStdString(xLabel_ + FormatNumber(10, 2, gpanel_->DisplayMouseX()) + "  " +
                               yLabel_ + FormatNumber(10, 2, gpanel_->DisplayMouseY())));
}

}  // namespace brenvale
