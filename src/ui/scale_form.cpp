/*
 * Asks for two drawing scales and hands them back as numbers. Propose fills the fields, OK parses
 * them into horizontal_ and vertical_, and the caller reads these once the dialog was accepted.
 * Texts that do not parse bring up a message and keep the dialog open.
 */
#include "ui/scale_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "common/number_format.h"
#include "graphics/bridge_drawing.h"
#include "ui/form_tools.h"

namespace brenvale {

TScaleForm::TScaleForm(TDialogs& dialogs, const QString& errorTitle, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), errorTitle_(errorTitle) {
    setObjectName("ScaleForm");
    setWindowTitle("Plotting Scale");
    hScale_ = MakeNumberField("HScaleEd");
    vScale_ = MakeNumberField("VScaleEd");
    QPushButton* ok = MakeButton("BitBtn1", "OK");
    QPushButton* cancel = MakeButton("BitBtn2", "Cancel");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TScaleForm::BitBtn1Click);
    connect(cancel, &QPushButton::clicked, this, &TScaleForm::BitBtn2Click);

    auto* layout = new QGridLayout(this);
    layout->addWidget(MakeLabel("&Horizontal Scale:", hScale_), 0, 0);
    layout->addWidget(hScale_, 0, 1);
    layout->addWidget(MakeLabel("&Vertical Scale:", vScale_), 1, 0);
    layout->addWidget(vScale_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 2, 0, 1, 2);
}

// Writes only the fields: the stored scales change on OK alone. They are parsed back from these
// texts, so a proposal accepted untouched returns with four decimals at most.
void TScaleForm::Propose(double horizontal, double vertical) {
    hScale_->setText(QString::fromStdString(FormatNumberTrimmed(10, 4, horizontal)));
    vScale_->setText(QString::fromStdString(FormatNumberTrimmed(10, 4, vertical)));
}

void TScaleForm::BitBtn1Click() {
    try {
        // Both texts are parsed before either member is written, so a bad vertical scale does not
        // leave a new horizontal one beside an old vertical one.
        const double horizontal = ParseDrawingScale(hScale_->text().toStdString());
        const double vertical = ParseDrawingScale(vScale_->text().toStdString());
        horizontal_ = horizontal;
        vertical_ = vertical;
    } catch (const std::exception& e) {
        // The dialog stays open with the texts as they were.
        dialogs_.ShowMessage(this, TDialogs::MessageKind::Error, errorTitle_,
                             QString::fromStdString(e.what()));
        return;
    }
    accept();
}

void TScaleForm::BitBtn2Click() {
    reject();
}

TScaleForm& WindowScaleForm(TDialogs& dialogs, const QString& errorTitle, QWidget* caller) {
    // The top-level window is the key here, so callers inside the same window share one dialog.
    QWidget* window = caller->window();
    return KeptChild<TScaleForm>(window, dialogs, errorTitle, window);
}

}  // namespace brenvale
