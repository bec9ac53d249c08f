#include "ui/brenvale_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

#include "engine/report_header.h"
#include "graphics/qt/gpanel.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"
#include "ui/drawing_page.h"
#include "ui/form_tools.h"
#include "ui/mru_menu.h"
#include "ui/output_page.h"
#include "ui/run_controller.h"
#include "ui/settings.h"
#include "ui/summary_strip.h"

namespace brenvale {

namespace {

const char* const DisclaimerText =
    "Brenvale and its manual are provided as they are, without warranty of any kind.\n\n"
    "The authors accept no responsibility for omissions or errors in the program or its "
    "manual, nor for any misinterpretation of its results. Every result must be checked by a "
    "qualified engineer before it is relied on.\n\n"
    "Choose Yes if you agree to these terms; questions about them go to the Brenvale "
    "development team. Choose No to end the program.";

}  // namespace

TBrenvaleMain::TBrenvaleMain(TDialogs& dialogs, THelpOpener& help, const TProgramPlace& place,
                             TPrinterAccess& printers, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      help_(help),
      place_(place),
      printers_(printers),
      document_(this) {
    setObjectName("BrenvaleMain");
    jobs_ = new TRunController(this);
    statusBar()->setObjectName("StatusBar1");
    BuildMenus();
    BuildTabs();
    recentFiles_ = new TMruMenu(fileMenu_, objectName(), this);
    connect(recentFiles_, &TMruMenu::SelectFile, this, [this](const QString& fileName) {
        if (QFileInfo::exists(fileName)) {
            Guarded([this, fileName] {
                if (ConfirmLeavingProject()) {
                    OpenProject(fileName);
                }
            });
        }
    });
    InstallHelpKey(this, [this](const QString& keyword) { ShowHelpPage(keyword); });

    // A fresh window: the default texts, English units, constant discharge, no override.
    inputs_.EnglishUnits->setChecked(true);
    inputs_.ConstantFlow->setChecked(true);
    InputsToWindow();
    FieldEdit(InputField::VcSoil)->setEnabled(false);
    UpdateFlowInputs();
    WatchChanges();

    // The first size fits the screen's free area, leaving room for the window's frame.
    const QRect screen = this->screen()->availableGeometry();
    PlaceWindow(this, QSize(980, 720), screen.center(), screen);
}

TBrenvaleMain::~TBrenvaleMain() {
    // A job going on stops before the window's parts go; its busy cursor with it.
    if (jobs_->Busy()) {
        QApplication::restoreOverrideCursor();
    }
    delete jobs_;
    // The recent files go back to the settings file at the end of the program; a window
    // that never loaded them (disclaimer declined) leaves the file alone.
    if (initialised_) {
        recentFiles_->Save(place_.SettingsFile);
    }
}

bool TBrenvaleMain::FormCreate() {
    const QString external = ExternalSetting(place_.SettingsFile);
    document_.Current().Data.ScourMode = false;
    document_.Current().Data.LastRunWasScour = false;
    if (DisclaimerRequired(external) && !dialogs_.AskYesNo(this, TDialogs::QuestionKind::Warning,
                                                           place_.ExecutableName, DisclaimerText)) {
        return false;
    }
    recentFiles_->Load(place_.SettingsFile);
    ShowPreviews(previews_, previewsAction_->isChecked());
    outputPage_->Strip()->SetWanted(summaryAction_->isChecked());
    document_.Current().FileName = "NONAME";
    for (TDataGrid* grid : {inputs_.Hydrograph, inputs_.Basin, inputs_.Bridge, inputs_.Roadway}) {
        grid->WriteHeadings();
    }
    pages_->setCurrentIndex(0);
    setWindowTitle("BRENVALE2 " + QString::fromStdString(VersionText.substr(10)) + "[*]");
    initialised_ = true;
    return true;
}

TGPanel& TBrenvaleMain::GPanel() {
    return graphicPage_->Panel();
}

void TBrenvaleMain::Guarded(const std::function<void()>& command) {
    RunGuarded(command, [this](const QString& message) { ShowCommandError(message); });
}

void TBrenvaleMain::ShowCommandError(const QString& message) {
    ShowError(message);
    ShowOffendingInput(inputs_, pages_, message);
}

void TBrenvaleMain::ShowError(const QString& message) {
    ShowErrorOver(this, message);
}

bool TBrenvaleMain::Ask(const QString& question) {
    return dialogs_.AskYesNo(this, TDialogs::QuestionKind::Confirmation, place_.ExecutableName,
                             question);
}

void TBrenvaleMain::closeEvent(QCloseEvent* event) {
    // A run or a sweep stops first; the window closes once it has, asking as it always does.
    if (jobs_->Busy()) {
        if (!closeAfterJob_) {
            closeAfterJob_ = true;
            connect(
                jobs_, &TRunController::Ended, this, &QWidget::close,
                static_cast<Qt::ConnectionType>(Qt::SingleShotConnection | Qt::QueuedConnection));
        }
        jobs_->Cancel();
        event->ignore();
        return;
    }
    closeAfterJob_ = false;
    // The bridge/roadway data first: when they must stay, the project is not touched.
    auto* bridgeForm = findChild<TBridgeForm*>(QString(), Qt::FindDirectChildrenOnly);
    if ((bridgeForm == nullptr || bridgeForm->ConfirmLeavingData()) && ConfirmLeavingProject()) {
        event->accept();
    } else {
        event->ignore();
    }
}

QLineEdit* TBrenvaleMain::FieldEdit(InputField field) const {
    return inputs_.Fields[MainFieldPosition(field)];
}

}  // namespace brenvale
