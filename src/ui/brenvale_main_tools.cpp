// The main window's Tools and Help menus, the hydrograph generator and disclaimer buttons, and
// what the dialogs use of the window.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "ui/about_form.h"
#include "ui/area_form.h"
#include "ui/brenvale_main.h"
#include "ui/disclaimer_form.h"
#include "ui/form_tools.h"
#include "ui/orifice_form.h"
#include "ui/pier_scour_form.h"
#include "ui/probabilistic_form.h"
#include "ui/sensitivity_form.h"
#include "ui/tr20_form.h"

namespace brenvale {

namespace {

QAction* AddItem(QMenu* menu, const char* name, const char* text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

}  // namespace

void TBrenvaleMain::BuildToolsMenu() {
    // Alt+T belongs to the time step's label.
    toolsMenu_ = menuBar()->addMenu("Too&ls");
    toolsMenu_->setObjectName("Tools1");
    connect(AddItem(toolsMenu_, "BridgeOpeningArea1", "&Bridge Opening Area"), &QAction::triggered,
            this, &TBrenvaleMain::BridgeOpeningArea1Click);
    connect(AddItem(toolsMenu_, "BasinSurfaceArea1", "Basin &Surface Area"), &QAction::triggered,
            this, &TBrenvaleMain::BasinSurfaceArea1Click);
    connect(AddItem(toolsMenu_, "BridgeOrificeFlow1", "Bridge &Orifice Flow"), &QAction::triggered,
            this, &TBrenvaleMain::BridgeOrificeFlow1Click);
    connect(AddItem(toolsMenu_, "PierScour1", "&Pier Scour"), &QAction::triggered, this,
            [this] { ShowPierScourForm(*this); });
    connect(AddItem(toolsMenu_, "ImportBridgeDatafromHECRAS1", "&Generate Bridge/Roadway Data"),
            &QAction::triggered, this, &TBrenvaleMain::ImportBridgeDatafromHECRAS1Click);
    toolsMenu_->addSeparator();
    connect(AddItem(toolsMenu_, "Sensitivity1", "Se&nsitivity..."), &QAction::triggered, this,
            &TBrenvaleMain::Sensitivity1Click);
    connect(AddItem(toolsMenu_, "Probabilistic1", "&Probabilistic..."), &QAction::triggered, this,
            [this] {
                auto* form = findChild<TProbabilisticForm*>("ProbabilisticForm");
                ShowModeless(form != nullptr ? form : new TProbabilisticForm(*this));
            });
}

void TBrenvaleMain::BuildHelpMenu() {
    helpMenu_ = menuBar()->addMenu("&Help");
    helpMenu_->setObjectName("Help1");
    connect(AddItem(helpMenu_, "Howtousehelp1", "&How to use help"), &QAction::triggered, this,
            &TBrenvaleMain::Howtousehelp1Click);
    connect(AddItem(helpMenu_, "Glossary1", "&Glossary"), &QAction::triggered, this,
            &TBrenvaleMain::Glossary1Click);
    QMenu* introduction = helpMenu_->addMenu("&Introduction");
    introduction->setObjectName("Introduction1");
    connect(AddItem(introduction, "mnuBrenvaleIntro", "Brenvale2"), &QAction::triggered, this,
            &TBrenvaleMain::mnuBrenvaleIntroClick);
    connect(AddItem(introduction, "mnuBrenvaleScourIntro", "Brenvale2 Scour"), &QAction::triggered,
            this, &TBrenvaleMain::mnuBrenvaleScourIntroClick);
    connect(AddItem(helpMenu_, "Summary1", "Feature &Summary"), &QAction::triggered, this,
            &TBrenvaleMain::Summary1Click);
    connect(AddItem(helpMenu_, "About1", "&About..."), &QAction::triggered, this,
            &TBrenvaleMain::About1Click);
    connect(AddItem(helpMenu_, "RevisionHistory1", "&Revision History"), &QAction::triggered, this,
            &TBrenvaleMain::RevisionHistory1Click);
}

void TBrenvaleMain::BridgeOpeningArea1Click() {
    if (areaForm_ == nullptr) {
        areaForm_ = new TAreaForm(*this);
    }
    areaForm_->Open(AreaCalculatorMode::BridgeOpening);
}

void TBrenvaleMain::BasinSurfaceArea1Click() {
    if (areaForm_ == nullptr) {
        areaForm_ = new TAreaForm(*this);
    }
    areaForm_->Open(AreaCalculatorMode::BasinSurface);
}

void TBrenvaleMain::BridgeOrificeFlow1Click() {
    if (orificeForm_ == nullptr) {
        orificeForm_ = new TOrificeForm(*this);
    }
    ShowModeless(orificeForm_);
}

void TBrenvaleMain::Sensitivity1Click() {
    if (sensitivityForm_ == nullptr) {
        sensitivityForm_ = new TSensitivityForm(*this);
    }
    ShowModeless(sensitivityForm_);
}

void TBrenvaleMain::Howtousehelp1Click() {
    ShowHelpPage("HTML/onhelp.html");
}

void TBrenvaleMain::Glossary1Click() {
    ShowHelpPage("HTML/glossary.html");
}

void TBrenvaleMain::mnuBrenvaleIntroClick() {
    ShowHelpPage("HTML/intro.html");
}

void TBrenvaleMain::mnuBrenvaleScourIntroClick() {
    ShowHelpPage("HTML/intro_scour.html");
}

void TBrenvaleMain::Summary1Click() {
    ShowHelpPage("HTML/description.html");
}

void TBrenvaleMain::RevisionHistory1Click() {
    ShowHelpPage("HTML/revisions.html");
}

void TBrenvaleMain::About1Click() {
    if (aboutForm_ == nullptr) {
        aboutForm_ = new TAboutForm(this);
    }
    aboutForm_->ShowAbout();
}

void TBrenvaleMain::Button5Click() {
    if (tr20Form_ == nullptr) {
        tr20Form_ = new TTR20Form(*this);
    }
    ShowModeless(tr20Form_);
}

void TBrenvaleMain::Button13Click() {
    if (disclaimerForm_ == nullptr) {
        disclaimerForm_ = new TDisclaimerForm(this);
    }
    ShowModeless(disclaimerForm_);
}

bool TBrenvaleMain::EnglishUnitsSelected() const {
    return englishUnits_->isChecked();
}

bool TBrenvaleMain::ComputeForDialog(QWidget* dialog,
                                     const std::function<void(Project&)>& compute) {
    bool done = false;
    RunGuarded(
        [&] {
            ComputeOnWindowProject(compute);
            done = true;
        },
        [&](const QString& message) { ShowErrorOver(dialog, message); });
    return done;
}

void TBrenvaleMain::ShowErrorOver(QWidget* window, const QString& message) {
    dialogs_.ShowMessage(window, TDialogs::MessageKind::Error, place_.ExecutableName, message);
}

void TBrenvaleMain::ShowInformationOver(QWidget* window, const QString& title,
                                        const QString& text) {
    dialogs_.ShowMessage(window, TDialogs::MessageKind::Information, title, text);
}

void TBrenvaleMain::ShowHelpPage(const QString& keyword, QWidget* over) {
    try {
        OpenHelpPage(help_, place_.HelpFolder, keyword);
    } catch (const std::exception& e) {
        ShowErrorOver(over != nullptr ? over : this, QString::fromStdString(e.what()));
    }
}

}  // namespace brenvale
