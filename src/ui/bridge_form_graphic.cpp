// The bridge/roadway window's "Graphic" page: the drawing of the crossing, its tool bar and
// its DXF file.

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "common/number_format.h"
#include "graphics/bridge_drawing.h"
#include "graphics/qt/gpanel.h"
#include "project/file_names.h"
#include "ui/bridge_form.h"
#include "ui/scale_form.h"

namespace brenvale {

namespace {

const QString DxfFilter = "dxf files(*.dxf)";

}  // namespace

void TBridgeForm::AddToolButton(QToolBar* bar, const char* name, const char* text,
                                void (TBridgeForm::*handler)()) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(button, &QToolButton::clicked, this, handler);
    bar->addWidget(button);
}

// The tool bar above the black panel that the view fills.
QWidget* TBridgeForm::BuildGraphicPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet3");
    auto* bar = new QToolBar;
    bar->setObjectName("ToolBar1");
    AddToolButton(bar, "SpeedButton1", "Zoom In", &TBridgeForm::SpeedButton1Click);
    AddToolButton(bar, "SpeedButton2", "Zoom Out", &TBridgeForm::SpeedButton2Click);
    AddToolButton(bar, "SpeedButton3", "Zoom Window", &TBridgeForm::SpeedButton3Click);
    AddToolButton(bar, "SpeedButton4", "Pan", &TBridgeForm::SpeedButton4Click);
    AddToolButton(bar, "SpeedButton5", "Fit All", &TBridgeForm::SpeedButton5Click);
    AddToolButton(bar, "SpeedButton6", "Save To DXF", &TBridgeForm::SpeedButton6Click);

    auto* panel = new QFrame;
    panel->setObjectName("Panel3");
    panel->setStyleSheet("QFrame#Panel3 { background: black; }");
    gpanel_ = new TGPanel(panel);
    gpanel_->setAccessibleName("Bridge crossing drawing");
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(gpanel_);
    connect(gpanel_, &TGPanel::MouseMoved, this, &TBridgeForm::GPanel1MouseMove);
    connect(gpanel_, &TGPanel::Failed, this, &TBridgeForm::ShowError);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(panel, 1);
    return page;
}

void TBridgeForm::GraphicView1Click() {
    Guarded([this] {
        const BridgeData data = CollectBridgeData(GridTexts());
        CheckCrossingRows(data);
        // The scales are proposed for the view's size, which a page only has while it is
        // shown; a cancelled dialog brings the page the engineer was on back.
        QWidget* previousPage = pages_->currentWidget();
        pages_->setCurrentWidget(graphicPage_);
        QApplication::sendPostedEvents();
        graphicPage_->layout()->activate();
        const DrawingScales proposed =
            ProposedCrossingScales(data, gpanel_->width(), gpanel_->height(), logicalDpiX());
        TScaleForm& scaleForm = SharedScaleForm(dialogs_, place_.ExecutableName, this);
        scaleForm.Propose(proposed.Horizontal, proposed.Vertical);
        if (dialogs_.RunModal(scaleForm) != QDialog::Accepted) {
            pages_->setCurrentWidget(previousPage);
            return;
        }
        const double exaggeration = scaleForm.HorizontalScale() / scaleForm.VerticalScale();
        gpanel_->ClearDrawing();
        gpanel_->SetVerticalFactor(exaggeration);
        DrawCrossing(gpanel_->Drawing(), data, exaggeration);
        gpanel_->FitAll();
    });
}

void TBridgeForm::SpeedButton1Click() {
    Guarded([this] { gpanel_->ZoomIn(); });
}

void TBridgeForm::SpeedButton2Click() {
    Guarded([this] { gpanel_->ZoomOut(); });
}

void TBridgeForm::SpeedButton3Click() {
    gpanel_->StartZoomWindow();
}

void TBridgeForm::SpeedButton4Click() {
    gpanel_->StartPan();
}

void TBridgeForm::SpeedButton5Click() {
    Guarded([this] { gpanel_->FitAll(); });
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
        gpanel_->SaveToDXF(name.toStdString());
    });
}

void TBridgeForm::GPanel1MouseMove() {
    statusBar()->showMessage(
        QString::fromStdString("Station: " + FormatNumber(10, 2, gpanel_->DisplayMouseX()) + "  " +
                               "Elevation: " + FormatNumber(10, 2, gpanel_->DisplayMouseY())));
}

}  // namespace brenvale
