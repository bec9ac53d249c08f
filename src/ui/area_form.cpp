#include "ui/area_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/brenvale_main.h"
#include "ui/form_tools.h"

namespace brenvale {

TAreaForm::TAreaForm(TBrenvaleMain& main) : QDialog(&main), main_(main) {
    setObjectName("AreaForm");
    setWindowTitle("Bridge Opening Area");
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    auto* note = new QLabel(
        "Input one of the two data and find the other one by linear "
        "interpolation");
    note->setWordWrap(true);
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    outer->addWidget(note);

    auto* grid = new QGridLayout;
    elevation_ = MakeNumberField("ELEd");
    area_ = MakeNumberField("AreaEd");
    areaLabel_ = MakeLabel("Bridge Opening Area (sf/sm): ", area_);
    areaLabel_->setObjectName("AreaLabel");
    grid->addWidget(MakeLabel("Elevation (ft/m):", elevation_), 0, 0);
    grid->addWidget(elevation_, 0, 1);
    grid->addWidget(areaLabel_, 1, 0);
    grid->addWidget(area_, 1, 1);
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* compute = MakeButton("Button1", "Compute");
    QPushButton* cancel = MakeButton("Button2", "Cancel");
    QPushButton* clear = MakeButton("Button3", "Clear");
    // Enter in either field computes.
    compute->setDefault(true);
    connect(compute, &QPushButton::clicked, this, &TAreaForm::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TAreaForm::Button2Click);
    connect(clear, &QPushButton::clicked, this, &TAreaForm::Button3Click);
    buttons->addWidget(compute);
    buttons->addWidget(cancel);
    buttons->addWidget(clear);
    outer->addLayout(buttons);
}

void TAreaForm::Open(AreaCalculatorMode mode) {
    mode_ = mode;
    areaLabel_->setText(mode == AreaCalculatorMode::BridgeOpening ? "Bridge Opening Area (sf/sm): "
                                                                  : "Basin Surface Area (sf/sm): ");
    elevation_->clear();
    area_->clear();
    ShowModeless(this);
    elevation_->setFocus();
}

void TAreaForm::Button1Click() {
    AreaCalculatorResult result;
    const bool done = main_.ComputeForDialog(this, [&](Project& project) {
        result = ComputeAreaCalculator(mode_, elevation_->text().toStdString(),
                                       area_->text().toStdString(), project.Inputs, project.Data);
    });
    if (done) {
        elevation_->setText(QString::fromStdString(result.ElevationText));
        area_->setText(QString::fromStdString(result.AreaText));
    }
}

void TAreaForm::Button2Click() {
    close();
}

void TAreaForm::Button3Click() {
    elevation_->clear();
    area_->clear();
    elevation_->setFocus();
}

}  // namespace brenvale
