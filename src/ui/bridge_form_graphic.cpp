// The bridge/roadway window's "Graphic" page: the drawing of the crossing and its DXF file.

#include <QDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "graphics/bridge_drawing.h"
#include "graphics/qt/gpanel.h"
#include "project/file_names.h"
#include "ui/bridge_form.h"
#include "ui/drawing_page.h"
#include "ui/scale_form.h"

namespace brenvale {

namespace {

const QString DxfFilter = "dxf files(*.dxf)";

}  // namespace

// The drawing page with Save To DXF after the view's commands.
QWidget* TBridgeForm::BuildGraphicPage() {
    graphicPage_ = new TDrawingPage(
        "TabSheet3", "Panel3", "Bridge crossing drawing",
        {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5"});
    graphicPage_->SetReadoutLabels("Station: ", "Elevation: ");
    connect(graphicPage_->AddTool("SpeedButton6", "Save To DXF"), &QToolButton::clicked, this,
            &TBridgeForm::SpeedButton6Click);
    connect(graphicPage_, &TDrawingPage::ReadoutChanged, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
    connect(graphicPage_, &TDrawingPage::Failed, this, &TBridgeForm::ShowError);
    return graphicPage_;
}

void TBridgeForm::GraphicView1Click() {
    Guarded([this] {
        const BridgeData data = CollectBridgeData(GridTexts());
        CheckCrossingRows(data);
        // The scales are proposed for the view's size, which a page only has while it is
        // shown; a cancelled dialog brings the page the engineer was on back.
        QWidget* previousPage = pages_->currentWidget();
        pages_->setCurrentWidget(graphicPage_);
        graphicPage_->ActivateLayout();
        TGPanel& panel = GPanel();
        const DrawingScales proposed =
            ProposedCrossingScales(data, panel.width(), panel.height(), logicalDpiX());
        TScaleForm& scaleForm = WindowScaleForm(dialogs_, place_.ExecutableName, this);
        scaleForm.Propose(proposed.Horizontal, proposed.Vertical);
        if (dialogs_.RunModal(scaleForm) != QDialog::Accepted) {
            pages_->setCurrentWidget(previousPage);
            return;
        }
        const double exaggeration = scaleForm.HorizontalScale() / scaleForm.VerticalScale();
        panel.ClearDrawing();
        panel.SetVerticalFactor(exaggeration);
        DrawCrossing(panel.Drawing(), data, exaggeration);
        panel.FitAll();
    });
}

TGPanel& TBridgeForm::GPanel() {
    return graphicPage_->Panel();
}

void TBridgeForm::SpeedButton6Click() {
    Guarded([this] {
        const QString chosen = AskFile(FileDialogKind::Save, QString(), DxfFilter);
        if (chosen.isEmpty()) {
            return;
        }
        const QString name = QString::fromStdString(EnsureExtension(chosen.toStdString(), "dxf"));
        // The dialog asked about the name as typed; the extension may name another file.
        if (name != chosen && QFileInfo::exists(name) &&
            !Ask(name + " already exists. Do you want to replace it?")) {
            return;
        }
        GPanel().SaveToDXF(name.toStdString());
        statusBar()->showMessage("Drawing written as DXF to " + name);
    });
}

}  // namespace brenvale
