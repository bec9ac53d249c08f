// The main window's Tools and Help menus and what the dialogs use of the window.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "ui/about_form.h"
#include "ui/area_form.h"
#include "ui/brenvale_main.h"
#include "ui/form_tools.h"
#include "ui/orifice_form.h"
#include "ui/pier_scour_form.h"
#include "ui/probabilistic_form.h"
#include "ui/sensitivity_form.h"

namespace brenvale {

namespace {

// The menu owns the action it creates, so callers use the returned pointer only to connect it and
// never delete it.
QAction* AddItem(QMenu* menu, const char* name, const char* text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    return item;
}

}  // namespace

// Builds the Tools and Help menus and connects each item to its command. Only Tools is put in
// pausedMenus_, so PauseCommands disables its items during a run while the Help pages stay
// available.
void TBrenvaleMain::BuildToolsAndHelpMenus() {
    // Alt+T belongs to the time step's label.
    QMenu* tools = menuBar()->addMenu("Too&ls");
    tools->setObjectName("Tools1");
    pausedMenus_.push_back(tools);
    // The two area items ask for the same form type and differ only in the mode they pass to Open.
    connect(AddItem(tools, "BridgeOpeningArea1", "&Bridge Opening Area"), &QAction::triggered, this,
            [this] { KeptChild<TAreaForm>(this, *this).Open(AreaCalculatorMode::BridgeOpening); });
    connect(AddItem(tools, "BasinSurfaceArea1", "Basin &Surface Area"), &QAction::triggered, this,
            [this] { KeptChild<TAreaForm>(this, *this).Open(AreaCalculatorMode::BasinSurface); });
    connect(AddItem(tools, "BridgeOrificeFlow1", "Bridge &Orifice Flow"), &QAction::triggered, this,
            [this] { ShowModeless(&KeptChild<TOrificeForm>(this, *this)); });
    connect(AddItem(tools, "PierScour1", "Pier S&cour"), &QAction::triggered, this,
            [this] { ShowPierScourForm(*this); });
    connect(AddItem(tools, "ImportBridgeDatafromHECRAS1", "&Generate Bridge/Roadway Data"),
            &QAction::triggered, this, &TBrenvaleMain::ShowBridgeForm);
    tools->addSeparator();
    connect(AddItem(tools, "Sensitivity1", "Se&nsitivity..."), &QAction::triggered, this,
            [this] { ShowModeless(&KeptChild<TSensitivityForm>(this, *this)); });
    connect(AddItem(tools, "Probabilistic1", "&Probabilistic..."), &QAction::triggered, this,
            [this] {
                // The form is looked up by object name among this window's descendants and created
                // only when none is found. Reuse therefore depends on the form carrying exactly
                // this name and having this window as an ancestor.
                auto* form = findChild<TProbabilisticForm*>("ProbabilisticForm");
                ShowModeless(form != nullptr ? form : new TProbabilisticForm(*this));
            });

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("Help1");
    // The lambda keeps the keyword as a bare pointer until the item is triggered, so callers must
    // pass string literals; a temporary buffer would be gone by then.
    const auto addPage = [this](QMenu* menu, const char* name, const char* text,
                                const char* keyword) {
        connect(AddItem(menu, name, text), &QAction::triggered, this,
                [this, keyword] { ShowHelpPage(keyword); });
    };
    addPage(help, "Howtousehelp1", "&How to use help", "HTML/onhelp.html");
    addPage(help, "Glossary1", "&Glossary", "HTML/glossary.html");
    QMenu* introduction = help->addMenu("&Introduction");
    introduction->setObjectName("Introduction1");
    addPage(introduction, "mnuBrenvaleIntro", "Brenvale2", "HTML/intro.html");
    addPage(introduction, "mnuBrenvaleScourIntro", "Brenvale2 Scour", "HTML/intro_scour.html");
    addPage(help, "Summary1", "Feature &Summary", "HTML/description.html");
    connect(AddItem(help, "About1", "&About..."), &QAction::triggered, this,
            [this] { KeptChild<TAboutForm>(this, this).ShowAbout(); });
    addPage(help, "RevisionHistory1", "&Revision History", "HTML/revisions.html");
}

// Reads the radio button, not the project, so a choice counts before WindowToInputs has copied it.
bool TBrenvaleMain::EnglishUnitsSelected() const {
    return inputs_.EnglishUnits->isChecked();
}

// Runs a dialog's computation on the project after the window's texts have been copied into it.
// The result is true only when the computation finished; a failure is reported over the dialog,
// not over the main window.
bool TBrenvaleMain::ComputeForDialog(QWidget* dialog,
                                     const std::function<void(Project&)>& compute) {
    bool done = false;
    RunGuarded(
        [&] {
            ComputeOnWindowProject(compute);
            // Reached only when nothing was thrown, so done stays false after any failure.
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

// A page that cannot be opened ends in a message over the calling window, or over the main window
// when over is null.
void TBrenvaleMain::ShowHelpPage(const QString& keyword, QWidget* over) {
    try {
        OpenHelpPage(help_, place_.HelpFolder, keyword);
    } catch (const std::exception& e) {
        ShowErrorOver(over != nullptr ? over : this, QString::fromStdString(e.what()));
    }
}

}  // namespace brenvale
