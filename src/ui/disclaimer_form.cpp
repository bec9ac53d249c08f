/*
 * Builds a modeless window from one fixed text and one OK button, whose click closes it. The
 * layouts make the label and the button children of the dialog, so they go with it.
 */
#include "ui/disclaimer_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/form_tools.h"

namespace brenvale {

namespace {

const char* const DisclaimerText =
    "The methods and the material of Brenvale and its help pages have been researched and "
    "evaluated with care. Even so, no warranty, expressed or implied, is made on the program "
    "or its help: not on their accuracy, nor on their fitness for any particular purpose.\n\n"
    "The developers and the contributors take no responsibility for omissions, errors or "
    "misrepresentations in the program, in its help or in the results it produces, nor for "
    "their use. Every result must be checked by a qualified engineer before it is relied on.";

}  // namespace

TDisclaimerForm::TDisclaimerForm(QWidget* parent) : QDialog(parent) {
    setObjectName("DisclaimerForm");
    setWindowTitle("DISCLAIMER");
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    auto* text = new QLabel(DisclaimerText);
    text->setObjectName("Label1");
    text->setWordWrap(true);
    // The user can mark the text with the mouse and copy it, though not edit it.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setFixedWidth(440);
    outer->addWidget(text);

    // Equal stretches on both sides of the button keep it centred at whatever width the dialog
    // has.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = MakeButton("Button1", "OK");
    // MakeButton turns auto-default off, so without this line Enter would not press OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TDisclaimerForm::Button1Click);
    buttons->addWidget(ok);
    buttons->addStretch(1);
    outer->addLayout(buttons);
}

void TDisclaimerForm::Button1Click() {
    close();
}

}  // namespace brenvale
