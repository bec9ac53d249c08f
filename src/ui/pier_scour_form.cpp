/*
 * Builds a small dialog whose text fields feed a pier scour computation and shows the answer in
 * result fields. Opening goes through one function, which reuses the dialog already owned by the
 * main window or makes the first one. Pressing Compute copies the field contents unparsed into one
 * struct, runs the calculation through the main window, and formats the result only if that
 * reports success. No calculation state is kept between presses apart from what the widgets hold.
 */
#include "ui/pier_scour_form.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/number_format.h"
#include "scour/pier_calculator.h"
#include "ui/brenvale_main.h"
#include "ui/form_tools.h"

namespace brenvale {

namespace {

// The list order is the order of the words given, and the first word starts as the selected one.
// The caller takes over the box, which has no parent until a layout places it.
QComboBox* MakeChoice(const char* name, const std::vector<std::string>& words) {
    auto* box = new QComboBox;
    box->setObjectName(name);
    for (const std::string& word : words) {
        box->addItem(QString::fromStdString(word));
    }
    return box;
}

}  // namespace

TPierScourForm::TPierScourForm(TBrenvaleMain& main) : QDialog(&main), main_(main) {
    setObjectName("PierScourForm");
    setWindowTitle("Pier Scour");
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    width_ = MakeNumberField("PierWidthEd");
    length_ = MakeNumberField("PierLengthEd");
    angle_ = MakeNumberField("PierAngleEd");
    depth_ = MakeNumberField("PierDepthEd");
    velocity_ = MakeNumberField("PierVelocityEd");
    d50_ = MakeNumberField("PierD50Ed");
    // An angle of zero and a round nose are preset, so only the remaining numbers have to be typed
    // for a pier in line with the flow.
    angle_->setText("0");
    shape_ = MakeChoice("PierShapeBox", PierShapeWords());
    shape_->setCurrentText("round");
    bed_ = MakeChoice("PierBedBox", BedConditionWords());
    metric_ = new QCheckBox("&Metric (m, m/s)");
    metric_->setObjectName("PierMetricBox");
    scour_ = MakeResultField("PierScourEd");
    factors_ = MakeResultField("PierFactorsEd");
    factors_->setMinimumWidth(360);
    const struct {
        const char* label;
        QWidget* field;
    } rows[] = {
        {"Pier &width a (ft/m):", width_},
        {"Pier &length L (ft/m), blank: a:", length_},
        {"&Nose shape:", shape_},
        {"&Angle to the flow (degrees):", angle_},
        {"&Bed condition:", bed_},
        {"Flow &depth y1 (ft/m):", depth_},
        {"&Velocity V1 (ft/s, m/s):", velocity_},
        {"D&50 for the wide-pier factor (ft/m), blank: none:", d50_},
    };
    // The table's order is the order on screen. Its eight entries fill grid rows 0 to 7, so the
    // check box lands in row 8, the scour in row 9 and the factors in row 10; a new entry moves
    // the later ones down by itself.
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(MakeLabel(r.label, r.field), row, 0);
        grid->addWidget(r.field, row++, 1);
    }
    grid->addWidget(metric_, row++, 1);
    // The row counter is not advanced here, because the result field on the next line shares this
    // row.
    grid->addWidget(MakeLabel("Local scour ys (ft/m):", scour_), row, 0);
    grid->addWidget(scour_, row++, 1);
    grid->addWidget(factors_, row++, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* compute = MakeButton("Button1", "Compute");
    QPushButton* cancel = MakeButton("Button2", "Cancel");
    compute->setDefault(true);
    connect(compute, &QPushButton::clicked, this, &TPierScourForm::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TPierScourForm::Button2Click);
    buttons->addWidget(compute);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
}

// The texts go over as typed, since the reading of numbers and blanks is left to the computation
// and its errors come back through ComputeForDialog.
void TPierScourForm::Button1Click() {
    PierCalculatorTexts texts;
    texts.Width = width_->text().toStdString();
    texts.Length = length_->text().toStdString();
    texts.Shape = shape_->currentText().toStdString();
    texts.Angle = angle_->text().toStdString();
    texts.Bed = bed_->currentText().toStdString();
    texts.Depth = depth_->text().toStdString();
    texts.Velocity = velocity_->text().toStdString();
    texts.D50 = d50_->text().toStdString();
    texts.Metric = metric_->isChecked();
    PierScourResult result;
    // When this is false the result fields keep what they showed before, so they can then belong
    // to earlier inputs.
    const bool done =
        main_.ComputeForDialog(this, [&](Project&) { result = ComputePierCalculator(texts); });
    if (done) {
        scour_->setText(QString::fromStdString(FormatNumber(10, 3, result.Scour)));
        factors_->setText(QString::fromStdString(
            "K1 " + FormatNumber(10, 3, result.K1) + "  K2 " + FormatNumber(10, 3, result.K2) +
            "  K3 " + FormatNumber(10, 2, result.K3) + "  Kw " + FormatNumber(10, 3, result.Kw) +
            "  Fr1 " + FormatNumber(10, 3, result.Froude) +
            (result.Capped ? "  (held at its ys/a limit)" : "")));
    }
}

void TPierScourForm::Button2Click() {
    close();
}

// The search works by object name among the main window's children, so it depends on the
// constructor setting this same name and passing the main window as parent. A mismatch would make
// a new dialog on each call.
void ShowPierScourForm(TBrenvaleMain& main) {
    auto* form = main.findChild<TPierScourForm*>("PierScourForm");
    if (form == nullptr) {
        form = new TPierScourForm(main);
    }
    ShowModeless(form);
}

}  // namespace brenvale
