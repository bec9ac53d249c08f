// The main window's project: its texts between the controls and the project, and the New,
// Open, Save, Save as and recent-file commands with the check for unsaved changes.

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QUndoStack>

#include "graphics/qt/gpanel.h"
#include "project/collect_inputs.h"
#include "project/data_snapshot.h"
#include "project/file_names.h"
#include "project/project_file.h"
#include "ui/brenvale_main.h"
#include "ui/data_grid.h"
#include "ui/form_tools.h"
#include "ui/main_fields.h"
#include "ui/mru_menu.h"
#include "ui/tide_page.h"

namespace brenvale {

namespace {

const char* const FileFilter = "Brenvale file *.brv (*.brv)";
const QString CaptionPrefix = "BRENVALE2SCOUR:";

}  // namespace

void TBrenvaleMain::WindowToInputs() {
    ProjectInputs& inputs = project_.Inputs;
    for (size_t i = 0; i < MainFields.size(); ++i) {
        inputs.*MainFields[i].Text = fields_[i]->text().toStdString();
    }
    inputs.OverrideVc = overrideVc_->isChecked();
    inputs.Units = englishUnits_->isChecked() ? UnitSystem::English : UnitSystem::Metric;
    inputs.FlowOption = constantFlow_->isChecked() ? StreamFlowOption::ConstantDischarge
                                                   : StreamFlowOption::GivenHydrograph;
    for (TDataGrid* grid : {hydrographGrid_, basinGrid_, bridgeGrid_, roadwayGrid_}) {
        grid->CommitEdit();
    }
    inputs.StreamHydrograph = hydrographGrid_->Rows();
    inputs.BasinTable = basinGrid_->Rows();
    inputs.BridgeAreaTable = bridgeGrid_->Rows();
    inputs.RoadwayProfile = roadwayGrid_->Rows();
    inputs.Tide = tidePage_->Inputs();
}

// Setting a text clears its modified mark: what the program puts there is not an edit.
void TBrenvaleMain::InputsToWindow() {
    const ProjectInputs& inputs = project_.Inputs;
    // The override box first: its change handler clears the D50 or the Vc soil text.
    overrideVc_->setChecked(inputs.OverrideVc);
    for (size_t i = 0; i < MainFields.size(); ++i) {
        fields_[i]->setText(QString::fromStdString(inputs.*MainFields[i].Text));
    }
    (inputs.Units == UnitSystem::English ? englishUnits_ : metricUnits_)->setChecked(true);
    (inputs.FlowOption == StreamFlowOption::ConstantDischarge ? constantFlow_ : givenHydrograph_)
        ->setChecked(true);
    hydrographGrid_->SetRows(inputs.StreamHydrograph);
    basinGrid_->SetRows(inputs.BasinTable);
    bridgeGrid_->SetRows(inputs.BridgeAreaTable);
    roadwayGrid_->SetRows(inputs.RoadwayProfile);
    tidePage_->SetInputs(inputs.Tide);
}

// Collection gives blank Cd and Cw fields their defaults. The user's modified mark stays as it
// was: a default filled in is not a reason to forget an edit.
void TBrenvaleMain::ShowCoefficientDefaults() {
    for (InputField field : {InputField::DischargeCoefficient, InputField::WeirCoefficient}) {
        QLineEdit* edit = FieldEdit(field);
        const std::string ProjectInputs::*input = MainFields[MainFieldPosition(field)].Text;
        const QString text = QString::fromStdString(project_.Inputs.*input);
        if (edit->text() != text) {
            const bool modified = edit->isModified();
            edit->setText(text);
            edit->setModified(modified);
        }
    }
}

void TBrenvaleMain::ComputeOnWindowProject(const std::function<void(Project&)>& compute) {
    WindowToInputs();
    try {
        compute(project_);
    } catch (...) {
        ShowCoefficientDefaults();
        throw;
    }
    ShowCoefficientDefaults();
}

void TBrenvaleMain::CollectFromWindow() {
    ComputeOnWindowProject([](Project& project) { CollectInputs(project.Inputs, project.Data); });
}

bool TBrenvaleMain::AnyWatchedFieldModified() const {
    for (size_t i = 0; i < MainFields.size(); ++i) {
        if (MainFields[i].Watched && fields_[i]->isModified()) {
            return true;
        }
    }
    return false;
}

void TBrenvaleMain::MarkUnchanged() {
    for (size_t i = 0; i < MainFields.size(); ++i) {
        if (MainFields[i].Watched) {
            fields_[i]->setModified(false);
        }
    }
    project_.Snapshot = TakeSnapshot(project_.Data);
}

// The check before the project is closed (and before New or Open replaces it): true when the
// window may let it go.
bool TBrenvaleMain::ConfirmLeavingProject() {
    try {
        bool changed = AnyWatchedFieldModified();
        if (!changed && project_.FileName != "NONAME") {
            ComputeOnWindowProject([&changed](Project& project) {
                changed = DataChanged(project.Inputs, project.Data, project.Snapshot);
            });
        }
        if (changed) {
            const TDialogs::SaveChoice choice = dialogs_.AskSaveChanges(
                this, place_.ExecutableName, ProjectFileName() + " has changed, save?");
            // Cancel, a cancelled save dialog or a failed write keep the project and its edits.
            if (choice == TDialogs::SaveChoice::Cancel ||
                (choice == TDialogs::SaveChoice::Save && SaveProject() != SaveOutcome::Saved)) {
                return false;
            }
            MarkUnchanged();
        }
        return true;
    } catch (const std::exception&) {
        const std::string field = InputFieldName(project_.Data.CurrentField);
        return Ask("Error: " + QString::fromStdString(field) + ", exist without save?");
    }
}

void TBrenvaleMain::ClearWindowProject() {
    // The grids keep their number of rows and the unit and flow choices their selection.
    WindowToInputs();
    NewProject(project_);
    InputsToWindow();
    // A new or opened project starts a history of its own.
    undoStack_->clear();
    output_->clear();
    ClearRunResults();
    MarkReportCurrent(true);
    SetCaption(CaptionPrefix + ProjectFileName());
    WriteHeadings();
    pages_->setCurrentWidget(projectTab_);
}

void TBrenvaleMain::New1Click() {
    Guarded([this] {
        if (ConfirmLeavingProject()) {
            ClearWindowProject();
            gpanel_->ClearAndRefresh();
            exportPlotAction_->setEnabled(false);
        }
    });
}

// What was read before a failure stays in the window, but the project is not named after a
// file it could not read, so that Save cannot overwrite that file with the part read.
void TBrenvaleMain::OpenProject(const QString& fileName) {
    ClearWindowProject();
    project_.FileName = fileName.toStdString();
    try {
        ReadProjectFile(project_.FileName, project_);
    } catch (...) {
        InputsToWindow();
        project_.FileName = "NONAME";
        throw;
    }
    InputsToWindow();
    fileStamp_ = StampOf(project_.FileName);
    SetCaption(CaptionPrefix + fileName);
    pages_->setCurrentWidget(projectTab_);
    recentFiles_->AddFile(fileName);
}

void TBrenvaleMain::OpenProjectCommand(const QString& fileName) {
    Guarded([this, fileName] {
        const std::string absolute = QFileInfo(fileName).absoluteFilePath().toStdString();
        OpenProject(QString::fromStdString(EnsureExtension(absolute)));
    });
}

void TBrenvaleMain::Open1Click() {
    Guarded([this] {
        if (!ConfirmLeavingProject()) {
            return;
        }
        const QString name = AskFileName(this, FileDialogKind::Open, FileFilter);
        if (!name.isEmpty()) {
            OpenProject(QString::fromStdString(EnsureExtension(name.toStdString())));
        }
    });
}

void TBrenvaleMain::AddFileMenuSelectFile(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) {
        return;
    }
    Guarded([this, fileName] {
        if (ConfirmLeavingProject()) {
            OpenProject(fileName);
        }
    });
}

void TBrenvaleMain::Save1Click() {
    Guarded([this] { SaveProject(); });
}

void TBrenvaleMain::Saveas1Click() {
    Guarded([this] { SaveProjectAs(); });
}

TBrenvaleMain::SaveOutcome TBrenvaleMain::SaveProject() {
    if (project_.FileName == "NONAME") {
        return SaveProjectAs();
    }
    CollectFromWindow();
    if (!MayReplaceFile(dialogs_, this, place_.ExecutableName, project_.FileName, fileStamp_)) {
        return SaveOutcome::Cancelled;
    }
    return WriteProject(project_.FileName) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

TBrenvaleMain::SaveOutcome TBrenvaleMain::SaveProjectAs() {
    CollectFromWindow();
    const QString chosen = AskFileName(this, FileDialogKind::Save, FileFilter);
    if (chosen.isEmpty()) {
        return SaveOutcome::Cancelled;
    }
    const std::string name = EnsureExtension(chosen.toStdString());
    const QString qname = QString::fromStdString(name);
    // The dialog asked about the name as typed; the extension may name another file.
    if (qname != chosen && QFileInfo::exists(qname) &&
        !Ask(qname + " already exists. Do you want to replace it?")) {
        return SaveOutcome::Cancelled;
    }
    if (!WriteProject(name)) {
        return SaveOutcome::Failed;
    }
    project_.FileName = name;
    SetCaption(qname);
    recentFiles_->AddFile(qname);
    return SaveOutcome::Saved;
}

// The write is safe (a temporary file renamed over the old one); after a failure the project
// stays marked changed.
bool TBrenvaleMain::WriteProject(const std::string& fileName) {
    try {
        WriteProjectFile(fileName, project_);
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
        return false;
    }
    fileStamp_ = StampOf(fileName);
    MarkUnchanged();
    return true;
}

TFileDialogPlace TBrenvaleMain::FileDialogPlace() const {
    return {ProjectFileName(), place_.SettingsFile};
}

QString TBrenvaleMain::AskFileName(QWidget* over, FileDialogKind kind, const QString& filter) {
    return brenvale::AskFileName(dialogs_, over, kind, FileDialogPlace(), QString(), filter);
}

}  // namespace brenvale
