#include "ui/hecras_station_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "common/number_parse.h"
#include "geometry/hecras_import.h"

namespace brenvale {

THecRasStaForm::THecRasStaForm(TDialogs& dialogs, const QString& messageTitle, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), messageTitle_(messageTitle) {
    setObjectName("HecRasStaForm");
    setWindowTitle(StationDialogCaption);
    setModal(true);

    label_ = new QLabel;
    label_->setObjectName("Label1");
    stations_ = new QComboBox;
    stations_->setObjectName("ComboBox1");
    stations_->setMinimumWidth(160);
    label_->setBuddy(stations_);
    auto* apply = new QPushButton("Apply");
    apply->setObjectName("Button1");
    apply->setDefault(true);
    auto* cancel = new QPushButton("Cancel");
    cancel->setObjectName("Button2");
    connect(apply, &QPushButton::clicked, this, &THecRasStaForm::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &THecRasStaForm::Button2Click);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label_, 0, 0);
    layout->addWidget(stations_, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void THecRasStaForm::SetChoices(const QString& label, const std::vector<std::string>& stations) {
    label_->setText(label);
    stations_->clear();
    for (const std::string& station : stations) {
        stations_->addItem(QString::fromStdString(station));
    }
    stations_->setCurrentIndex(-1);
}

void THecRasStaForm::Button1Click() {
    const std::string text = stations_->currentText().toStdString();
    const std::optional<double> station =
        stations_->currentIndex() < 0 || IsBlank(text) ? std::nullopt : TryParseDouble(text);
    if (!station) {
        // The dialog stays open for another choice.
        dialogs_.ShowMessage(this, TDialogs::MessageKind::Error, messageTitle_, "Input error");
        return;
    }
    RiverStation = *station;
    accept();
}

void THecRasStaForm::Button2Click() {
    reject();
}

}  // namespace brenvale
