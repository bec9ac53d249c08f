/*
 * Builds the dialog that asks for a plot's scale and rotation angle, and keeps the printer page
 * the scale was proposed for. PrepareScale reads the page and the view and writes the proposal
 * into the two fields; Printer Setup runs it again with the orientation the printer then has. The
 * fields go back to the caller as plain text, so parsing and range checks are left to whoever
 * reads them.
 */
#include "ui/gplot_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "graphics/qt/gpanel.h"
#include "graphics/view_commands.h"
#include "printing/plot_page.h"
#include "printing/qt/printer_access.h"
#include "ui/form_tools.h"

namespace brenvale {

namespace {

// The label starts without a parent; the dialog owns it once it is added to the dialog's layout.
QLabel* RedNote(const char* name, const char* text) {
    auto* note = new QLabel(text);
    note->setObjectName(name);
    note->setStyleSheet("color: red;");
    return note;
}

}  // namespace

TGPlot2Form::TGPlot2Form(TDialogs& dialogs, TPrinterAccess& printers, TGPanel& view,
                         QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), printers_(printers), view_(view) {
    setObjectName("GPlot2Form");
    setWindowTitle("Plot info");
    scaleEd_ = new QLineEdit;
    scaleEd_->setObjectName("ScaleEd");
    angleEd_ = new QLineEdit;
    angleEd_->setObjectName("AngleEd");
    QPushButton* ok = MakeButton("BitBtn1", "OK");
    QPushButton* cancel = MakeButton("BitBtn2", "Cancel");
    QPushButton* setup = MakeButton("Button1", "Printer Setup");
    ok->setDefault(true);
    // OK accepts whatever text stands in the fields.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(setup, &QPushButton::clicked, this, &TGPlot2Form::Button1Click);

    auto* layout = new QVBoxLayout(this);
    auto* scaleLabel = new QLabel("Plotting scale (1\"=? ):");
    scaleLabel->setObjectName("Label1");
    layout->addWidget(scaleLabel);
    layout->addWidget(scaleEd_);
    auto* angleLabel = new QLabel("Rotation angle (from east counterclockwise in degree):");
    angleLabel->setObjectName("Label2");
    layout->addWidget(angleLabel);
    layout->addWidget(angleEd_);
    layout->addWidget(
        RedNote("Label3", "Note: Program will use center of screen as the center of rotation,."));
    layout->addWidget(
        RedNote("Label4", "Position your drawing properly before doing rotation plotting!"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setup);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void TGPlot2Form::PrepareScale(int orientation) {
    // Only 1 means landscape; other values count as portrait.
    const bool landscape = orientation == 1;
    page_ = PageSetupOf(printers_, landscape);
    TViewState& view = view_.View();
    // The view state must hold the panel's present size before the scale is worked out from it.
    SetClientSize(view, view_.width(), view_.height());
    const double scale = ProposedPlotScale(view, page_, landscape);
    scaleEd_->setText(QString::fromStdString(PlotScaleText(scale)));
    // A repeated call also replaces an angle typed earlier.
    angleEd_->setText("0");
}

QString TGPlot2Form::ScaleText() const {
    return scaleEd_->text();
}

QString TGPlot2Form::AngleText() const {
    return angleEd_->text();
}

void TGPlot2Form::Button1Click() {
    if (dialogs_.PrinterSetupDialog(this, printers_.Printer())) {
        // The orientation is read back from the printer, because the set-up may have changed it.
        // When the dialog returns false, the page and both texts stay.
        PrepareScale(IsLandscape(printers_.Printer()) ? 1 : 0);
    }
}

}  // namespace brenvale
