/*
 * Builds a small calculator dialog and shows its result in place. Compute hands the two elevation
 * texts to ComputeOrificeCalculator from inside TBrenvaleMain::ComputeForDialog, which supplies
 * the Project whose Inputs and Data the calculation reads. The result fields are written only when
 * that call reports success.
 */
#include "ui/orifice_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/calculators.h"
#include "ui/brenvale_main.h"
#include "ui/form_tools.h"

namespace brenvale {

TOrificeForm::TOrificeForm(TBrenvaleMain& main) : QDialog(&main), main_(main) {
    setObjectName("OrificeForm");
    setWindowTitle("Bridge Orifice Flow");
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    tailwater_ = MakeNumberField("TWEd");
    headwater_ = MakeNumberField("HWEd");
    discharge_ = MakeResultField("QOEd");
    grid->addWidget(MakeLabel("Tail water elevation (ft/m):", tailwater_), 0, 0);
    grid->addWidget(tailwater_, 0, 1);
    grid->addWidget(MakeLabel("Headwater elevation (ft/m):", headwater_), 1, 0);
    grid->addWidget(headwater_, 1, 1);
    grid->addWidget(MakeLabel("Bridge orifice flow (cms/cfs):", discharge_), 2, 0);
    grid->addWidget(discharge_, 2, 1);
    flowType_ = new QLabel;
    flowType_->setObjectName("FlowTypeLabel");
    grid->addWidget(flowType_, 3, 0, 1, 2);
    // The empty third column takes any extra width, so labels and fields stay together in a wider
    // dialog.
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* compute = MakeButton("Button1", "Compute");
    QPushButton* cancel = MakeButton("Button2", "Cancel");
    // Enter in one of the fields then computes.
    compute->setDefault(true);
    connect(compute, &QPushButton::clicked, this, &TOrificeForm::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TOrificeForm::Button2Click);
    buttons->addWidget(compute);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
}

void TOrificeForm::Button1Click() {
    OrificeCalculatorResult result;
    const bool done = main_.ComputeForDialog(this, [&](Project& project) {
        // Both elevations are plain strings, so a swapped order would still compile: the tailwater
        // goes first.
        result = ComputeOrificeCalculator(tailwater_->text().toStdString(),
                                          headwater_->text().toStdString(), project.Inputs,
                                          project.Data);
    });
    // After a failure the previous flow and flow type stay on the form.
    if (done) {
        discharge_->setText(QString::fromStdString(result.DischargeText));
        flowType_->setText(QString::fromStdString(result.FlowTypeText));
    }
}

void TOrificeForm::Button2Click() {
    // Closing only hides the dialog, which is not set to delete itself.
    close();
}

}  // namespace brenvale
