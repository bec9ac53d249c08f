/*
 * Takes an elevation or an area, has the main window run the calculation on its project, and
 * writes both values back to the two fields. The mode given on opening selects the bridge opening
 * or the basin table. The form remembers which field held the result, so that typing a new input
 * can erase the outdated value. A note appears when the elevation lies beyond the table.
 */
#include "ui/area_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/number_parse.h"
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
    // The empty third column takes the spare width, so the fields stay beside their labels.
    grid->setColumnStretch(2, 1);
    outer->addLayout(grid);
    note_ = new QLabel;
    note_->setObjectName("NoteLabel");
    note_->setWordWrap(true);
    outer->addWidget(note_);
    // Typing a new input replaces the last result: the field it wrote is cleared.
    for (QLineEdit* field : {elevation_, area_}) {
        // textEdited reports typing but not setText or clear, so writing a result does not trigger
        // this handler. The field is captured by value because the loop variable changes.
        connect(field, &QLineEdit::textEdited, this, [this, field] {
            // After an area has been computed, typing an elevation clears the area. Typing in the
            // computed field itself erases nothing and makes it an ordinary input.
            if (computed_ != nullptr && computed_ != field) {
                computed_->clear();
            }
            computed_ = nullptr;
            note_->clear();
        });
    }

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
    // Results from the other table must not remain under the new label.
    Button3Click();
    ShowModeless(this);
    elevation_->setFocus();
}

// The lambda fills the two locals by reference, and they are used only when the calculation
// succeeded. After a failure the fields keep what was typed.
void TAreaForm::Button1Click() {
    AreaCalculatorResult result;
    bool aboveTable = false;
    const bool done = main_.ComputeForDialog(this, [&](Project& project) {
        result = ComputeAreaCalculator(mode_, elevation_->text().toStdString(),
                                       area_->text().toStdString(), project.Inputs, project.Data);
        const TableData& table = mode_ == AreaCalculatorMode::BridgeOpening
                                     ? project.Data.BridgeAreaTable
                                     : project.Data.BasinTable;
        const std::optional<double> typed =
            TryParseDouble(QString::fromStdString(result.ElevationText).trimmed().toStdString());
        // Applies only when the elevation was the input. The Count test protects the index of the
        // last row. With a last elevation of 12, 12.5 sets the note and 12 does not.
        aboveTable = !result.ElevationComputed && typed && table.Count > 0 &&
                     *typed > table.Col1[table.Count - 1];
    });
    if (done) {
        elevation_->setText(QString::fromStdString(result.ElevationText));
        area_->setText(QString::fromStdString(result.AreaText));
        computed_ = result.ElevationComputed ? elevation_ : area_;
        // The empty string removes a note left by an earlier calculation.
        note_->setText(aboveTable ? "The elevation is above the table's last elevation; the "
                                    "table's last area is used."
                                  : QString());
    }
}

void TAreaForm::Button2Click() {
    close();
}

// Also used by Open. Clearing the fields from code does not run the typing handler, so the note
// and computed_ are reset here; the mode is kept.
void TAreaForm::Button3Click() {
    elevation_->clear();
    area_->clear();
    note_->clear();
    computed_ = nullptr;
    elevation_->setFocus();
}

}  // namespace brenvale
