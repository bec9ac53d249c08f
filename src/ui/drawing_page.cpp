/*
 * Lays out a drawing page and turns mouse positions on its panel into read-out text. A mouse move
 * on the panel makes the page call Readout and emit the text; the tool buttons run panel commands
 * and report failures through Failed. SetReadoutCurves prepares the curves in the view's stretched
 * world coordinates, which Readout then compares with the mouse, while the original rows supply
 * the values shown.
 */
#include "ui/drawing_page.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "common/number_format.h"
#include "graphics/objects.h"
#include "graphics/qt/gpanel.h"
#include "ui/form_tools.h"

namespace brenvale {

TDrawingPage::TDrawingPage(const char* pageName, const char* panelName, const QString& viewName,
                           const TDrawingToolNames& names) {
    setObjectName(pageName);
    bar_ = new QToolBar;
    bar_->setObjectName("ToolBar1");
    auto* frame = new QFrame;
    frame->setObjectName(panelName);
    // The selector names this one frame, so the black background does not spread to the widgets
    // inside it.
    frame->setStyleSheet(QString("QFrame#%1 { background: black; }").arg(panelName));
    panel_ = new TGPanel(frame);
    panel_->setAccessibleName(viewName);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(panel_);
    connect(panel_, &TGPanel::MouseMoved, this, [this] { emit ReadoutChanged(Readout()); });
    connect(panel_, &TGPanel::Failed, this, &TDrawingPage::Failed);

    const auto add = [this](const char* name, const char* text,
                            const std::function<void(TGPanel&)>& command) {
        // The command is captured by value: the parameter refers to a temporary that is gone long
        // before a click.
        connect(AddTool(name, text), &QToolButton::clicked, this, [this, command] {
            RunGuarded([this, command] { command(*panel_); },
                       [this](const QString& message) { emit Failed(message); });
        });
    };
    add(names.ZoomIn, "Zoom In", &TGPanel::ZoomIn);
    add(names.ZoomOut, "Zoom Out", &TGPanel::ZoomOut);
    add(names.ZoomWindow, "Zoom Window", &TGPanel::StartZoomWindow);
    add(names.Pan, "Pan", &TGPanel::StartPan);
    add(names.FitAll, "Fit All", &TGPanel::FitAll);

    banner_ = new QLabel;
    banner_->setObjectName("PlotNotCurrent");
    banner_->setWordWrap(true);
    banner_->setStyleSheet(
        "QLabel { background: #fff3cd; color: #664d03; border: 1px solid #e0c36c; padding: 4px; }");
    // An explicitly hidden widget stays hidden when the page is shown, and takes no room in the
    // layout until SetBanner shows it.
    banner_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(banner_);
    // The stretch gives the frame the height that the tool bar and the banner leave over.
    layout->addWidget(frame, 1);
}

QToolButton* TDrawingPage::AddTool(const char* name, const char* text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar_->addWidget(button);
    return button;
}

void TDrawingPage::SetReadoutLabels(const std::string& x, const std::string& y) {
    xLabel_ = x;
    yLabel_ = y;
}

// Defined here because the header only declares TPolyLine, and destroying the curves' unique_ptr
// needs the complete type.
TDrawingPage::~TDrawingPage() = default;

void TDrawingPage::SetReadoutCurves(const std::vector<TReadoutCurve>& curves) {
    curves_.clear();
    // The factor is read once per call, so the curves must be set again after it changes. With a
    // factor of 10, a row at Y 3 is stored at world Y 30 for the hit test and still reads as 3.
    const double factor = panel_->View().VerticalFactor;
    for (const TReadoutCurve& curve : curves) {
        TVertList world;
        for (const TVertix& row : curve.Rows.Vertices()) {
            world.AddPoint(row.X, row.Y * factor);
        }
        curves_.push_back(
            {curve.Name, curve.Rows, std::make_unique<TPolyLine>(0, true, true, world)});
    }
    // The marker may stand on a row of the curves just replaced.
    panel_->SetMarker(std::nullopt);
}

// The curves the mouse is within SnapPixels of are searched for their nearest row.
QString TDrawingPage::Readout() {
    const TViewState& view = panel_->View();
    // Scale turns pixels into world units: at 0.5 units per pixel, 10 pixels give a tolerance of
    // 5.
    const double tolerance = SnapPixels * view.Scale;
    const TSnapCurve* nearestCurve = nullptr;
    int nearestRow = -1;
    double nearest = tolerance;
    for (const TSnapCurve& curve : curves_) {
        // Passing this test only means that the line runs near the mouse. With a tolerance of 5
        // and the closest row 7 away, the curve passes here but the loop below finds no row, and
        // the plain coordinates are shown.
        if (!curve.Line->HitTest(tolerance, view.MouseX, view.MouseY)) {
            continue;
        }
        const std::vector<TVertix>& points = curve.Line->Vertices.Vertices();
        for (size_t i = 0; i < points.size(); ++i) {
            const double distance =
                std::hypot(points[i].X - view.MouseX, points[i].Y - view.MouseY);
            // The limit shrinks with each row accepted, across curves too. At equal distances the
            // later row wins, so of two curves sharing a point the one later in the list gives the
            // name.
            if (distance <= nearest) {
                nearest = distance;
                nearestCurve = &curve;
                nearestRow = static_cast<int>(i);
            }
        }
    }
    if (nearestCurve == nullptr) {
        if (panel_->Marker()) {
            panel_->SetMarker(std::nullopt);
        }
        return QString::fromStdString(xLabel_ + FormatNumber(10, 2, panel_->DisplayMouseX()) +
                                      "  " + yLabel_ +
                                      FormatNumber(10, 2, panel_->DisplayMouseY()));
    }
    const TVertix& world = nearestCurve->Line->Vertices.GetVertex(nearestRow);
    panel_->SetMarker(PlanePoint{world.X, world.Y});
    // Both lists were filled in the same order, so one index finds the marked point and its
    // unstretched values.
    const TVertix& row = nearestCurve->Rows.GetVertex(nearestRow);
    return QString::fromStdString(nearestCurve->Name + "  " + xLabel_ + FormatNumber(10, 2, row.X) +
                                  "  " + yLabel_ + FormatNumber(10, 2, row.Y));
}

void TDrawingPage::SetBanner(const QString& text) {
    banner_->setText(text);
    banner_->setVisible(!text.isEmpty());
}

void TDrawingPage::ActivateLayout() {
    // Pending events, layout requests among them, are delivered first; activate then lays the page
    // out at once instead of on a later turn of the event loop.
    QApplication::sendPostedEvents();
    layout()->activate();
}

}  // namespace brenvale
