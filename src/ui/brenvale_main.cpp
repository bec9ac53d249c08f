#include "ui/brenvale_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QUndoStack>

#include "engine/report_header.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"
#include "ui/form_tools.h"
#include "ui/main_fields.h"
#include "ui/mru_menu.h"
#include "ui/run_job.h"
#include "ui/sensitivity_form.h"
#include "ui/settings.h"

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
      fields_(MainFields.size()) {
    setObjectName("BrenvaleMain");
    undoStack_ = new QUndoStack(this);
    undoStack_->setUndoLimit(UndoSteps);
    BuildMenus();
    BuildTabs();
    statusBar()->setObjectName("StatusBar1");
    BuildRunStatus();
    recentFiles_ = new TMruMenu(fileMenu_, objectName(), this);
    connect(recentFiles_, &TMruMenu::SelectFile, this, &TBrenvaleMain::AddFileMenuSelectFile);
    connect(overrideVc_, &QCheckBox::toggled, this, &TBrenvaleMain::chkBridgeVcChange);
    InstallHelpKey(this, [this](const QString& keyword) { ShowHelpPage(keyword); });

    // A fresh window: the default texts, English units, constant discharge, no override.
    englishUnits_->setChecked(true);
    constantFlow_->setChecked(true);
    InputsToWindow();
    FieldEdit(InputField::VcSoil)->setEnabled(false);
    UpdateFlowInputs();

    // The first size fits the screen's free area, leaving room for the window's frame.
    const QRect screen = this->screen()->availableGeometry();
    PlaceWindow(this, QSize(980, 720), screen.center(), screen);
}

TBrenvaleMain::~TBrenvaleMain() {
    // The recent files go back to the settings file at the end of the program; a window
    // that never loaded them (disclaimer declined) leaves the file alone.
    if (initialised_) {
        recentFiles_->Save(place_.SettingsFile);
    }
}

bool TBrenvaleMain::FormCreate() {
    const QString external = ExternalSetting(place_.SettingsFile);
    project_.Data.ScourMode = false;
    project_.Data.LastRunWasScour = false;
    if (DisclaimerRequired(external) && !dialogs_.AskYesNo(this, TDialogs::QuestionKind::Warning,
                                                           place_.ExecutableName, DisclaimerText)) {
        return false;
    }
    Initialise();
    return true;
}

void TBrenvaleMain::Initialise() {
    recentFiles_->Load(place_.SettingsFile);
    LoadViewSettings();
    project_.FileName = "NONAME";
    WriteHeadings();
    pages_->setCurrentWidget(projectTab_);
    SetCaption("BRENVALE2 " + QString::fromStdString(VersionText.substr(10)));
    initialised_ = true;
}

void TBrenvaleMain::WriteHeadings() {
    for (TDataGrid* grid : {hydrographGrid_, basinGrid_, bridgeGrid_, roadwayGrid_}) {
        grid->WriteHeadings();
    }
}

void TBrenvaleMain::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void TBrenvaleMain::Guarded(const std::function<void()>& command) {
    RunGuarded(command, [this](const QString& message) { ShowCommandError(message); });
}

void TBrenvaleMain::ShowCommandError(const QString& message) {
    ShowError(message);
    ShowOffendingInput(message);
}

void TBrenvaleMain::ShowError(const QString& message) {
    ShowErrorOver(this, message);
}

bool TBrenvaleMain::Ask(const QString& question) {
    return dialogs_.AskYesNo(this, TDialogs::QuestionKind::Confirmation, place_.ExecutableName,
                             question);
}

void TBrenvaleMain::Exit1Click() {
    close();
}

void TBrenvaleMain::BuildRunStatus() {
    runMessageCount_ = new QLabel;
    runMessageCount_->setObjectName("RunMessageCount");
    statusBar()->addPermanentWidget(runMessageCount_);
    runProgress_ = new QProgressBar;
    runProgress_->setObjectName("RunProgress");
    runProgress_->setMaximumWidth(200);
    runProgress_->hide();
    statusBar()->addPermanentWidget(runProgress_);
    runCancel_ = new QPushButton("Cancel");
    runCancel_->setObjectName("RunCancel");
    runCancel_->hide();
    connect(runCancel_, &QPushButton::clicked, this, &TBrenvaleMain::CancelRun);
    statusBar()->addPermanentWidget(runCancel_);
}

void TBrenvaleMain::closeEvent(QCloseEvent* event) {
    // A run stops first; the window closes once it has, asking as it always does.
    if (runJob_ != nullptr) {
        closeAfterRun_ = true;
        runJob_->Cancel();
        event->ignore();
        return;
    }
    if (sensitivityForm_ != nullptr && sensitivityForm_->Running()) {
        connect(sensitivityForm_, &TSensitivityForm::SweepEnded, this, &QWidget::close,
                static_cast<Qt::ConnectionType>(Qt::SingleShotConnection | Qt::QueuedConnection));
        sensitivityForm_->CancelButtonClick();
        event->ignore();
        return;
    }
    closeAfterRun_ = false;
    // The bridge/roadway data first: when they must stay, the project is not touched.
    if ((bridgeForm_ == nullptr || bridgeForm_->ConfirmLeavingData()) && ConfirmLeavingProject()) {
        event->accept();
    } else {
        event->ignore();
    }
}

QLineEdit* TBrenvaleMain::FieldEdit(InputField field) const {
    return fields_[MainFieldPosition(field)];
}

void TBrenvaleMain::Button14Click() {
    QLineEdit* cd = FieldEdit(InputField::DischargeCoefficient);
    cd->setText("0.8");
    cd->setModified(true);
}

void TBrenvaleMain::Button8Click() {
    QLineEdit* cw = FieldEdit(InputField::WeirCoefficient);
    const QString value = englishUnits_->isChecked() ? "2.6" : "1.44";
    // A button press is the user's edit: the close check must see it.
    if (cw->text() != value) {
        cw->setText(value);
        cw->setModified(true);
    }
}

void TBrenvaleMain::chkBridgeVcChange(bool checked) {
    QLineEdit* vcSoil = FieldEdit(InputField::VcSoil);
    vcSoil->setEnabled(checked);
    QLineEdit* cleared = checked ? FieldEdit(InputField::D50Size) : vcSoil;
    // Clearing a typed text follows the user's click, so the close check must see it.
    if (!cleared->text().isEmpty()) {
        cleared->clear();
        cleared->setModified(true);
    }
}

}  // namespace brenvale
