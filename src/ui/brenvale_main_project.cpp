// The main window's project: its texts between the controls and the project, and the New,
// Open, Save, Save as and recent-file commands with the check for unsaved changes.

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QUndoStack>
#include <initializer_list>

#include "graphics/qt/gpanel.h"
#include "project/collect_inputs.h"
#include "project/data_snapshot.h"
#include "project/file_names.h"
#include "project/project_file.h"
#include "ui/brenvale_main.h"
#include "ui/data_grid.h"
#include "ui/drawing_page.h"
#include "ui/form_tools.h"
#include "ui/grid_model.h"
#include "ui/main_fields.h"
#include "ui/mru_menu.h"
#include "ui/output_page.h"
#include "ui/pier_page.h"
#include "ui/tide_page.h"

namespace brenvale {

namespace {

const char* const FileFilter = "Brenvale file *.brv (*.brv)";
const QString CaptionPrefix = "BRENVALE2SCOUR:";

void CollectProject(Project& project) {
    CollectInputs(project.Inputs, project.Data);
}

}  // namespace

void TBrenvaleMain::WindowToInputs() {
    ProjectInputs& inputs = document_.Current().Inputs;
    for (size_t i = 0; i < MainFields.size(); ++i) {
        inputs.*MainFields[i].Text = inputs_.Fields[i]->text().toStdString();
    }
    inputs.OverrideVc = inputs_.OverrideVc->isChecked();
    inputs.Units = inputs_.EnglishUnits->isChecked() ? UnitSystem::English : UnitSystem::Metric;
    inputs.FlowOption = inputs_.ConstantFlow->isChecked() ? StreamFlowOption::ConstantDischarge
                                                          : StreamFlowOption::GivenHydrograph;
    for (TDataGrid* grid : {inputs_.Hydrograph, inputs_.Basin, inputs_.Bridge, inputs_.Roadway,
                            &inputs_.Piers->Grid()}) {
        grid->CommitEdit();
    }
    inputs.StreamHydrograph = inputs_.Hydrograph->Rows();
    inputs.BasinTable = inputs_.Basin->Rows();
    inputs.BridgeAreaTable = inputs_.Bridge->Rows();
    inputs.RoadwayProfile = inputs_.Roadway->Rows();
    inputs.Tide = inputs_.Tide->Inputs();
    inputs.Piers = inputs_.Piers->Piers();
    inputs.ScourBothDirections = inputs_.Piers->BothDirections()->isChecked();
}

// Setting a text clears its modified mark: what the program puts there is not an edit.
void TBrenvaleMain::InputsToWindow() {
    const ProjectInputs& inputs = document_.Current().Inputs;
    // The override box first: its change handler clears the D50 or the Vc soil text.
    inputs_.OverrideVc->setChecked(inputs.OverrideVc);
    for (size_t i = 0; i < MainFields.size(); ++i) {
        inputs_.Fields[i]->setText(QString::fromStdString(inputs.*MainFields[i].Text));
    }
    (inputs.Units == UnitSystem::English ? inputs_.EnglishUnits : inputs_.MetricUnits)
        ->setChecked(true);
    (inputs.FlowOption == StreamFlowOption::ConstantDischarge ? inputs_.ConstantFlow
                                                              : inputs_.GivenHydrograph)
        ->setChecked(true);
    inputs_.Hydrograph->SetRows(inputs.StreamHydrograph);
    inputs_.Basin->SetRows(inputs.BasinTable);
    inputs_.Bridge->SetRows(inputs.BridgeAreaTable);
    inputs_.Roadway->SetRows(inputs.RoadwayProfile);
    inputs_.Tide->SetInputs(inputs.Tide);
    inputs_.Piers->SetPiers(inputs.Piers);
    inputs_.Piers->BothDirections()->setChecked(inputs.ScourBothDirections);
}

// Collection gives blank Cd and Cw fields their defaults, shown however compute ends. The user's
// modified mark stays as it was: a default filled in is not a reason to forget an edit.
void TBrenvaleMain::ComputeOnWindowProject(const std::function<void(Project&)>& compute) {
    WindowToInputs();
    const auto showDefaults = [this] {
        for (InputField field : {InputField::DischargeCoefficient, InputField::WeirCoefficient}) {
            QLineEdit* edit = FieldEdit(field);
            const std::string ProjectInputs::*input = MainFields[MainFieldPosition(field)].Text;
            const QString text = QString::fromStdString(document_.Current().Inputs.*input);
            if (edit->text() != text) {
                const bool modified = edit->isModified();
                edit->setText(text);
                edit->setModified(modified);
            }
        }
    };
    try {
        compute(document_.Current());
    } catch (...) {
        showDefaults();
        throw;
    }
    showDefaults();
}

void TBrenvaleMain::MarkUnchanged() {
    for (size_t i = 0; i < MainFields.size(); ++i) {
        if (MainFields[i].Watched) {
            inputs_.Fields[i]->setModified(false);
        }
    }
    document_.Current().Snapshot = TakeSnapshot(document_.Current().Data);
    setWindowModified(false);
}

void TBrenvaleMain::WatchChanges() {
    const auto changed = [this] { setWindowModified(true); };
    for (size_t i = 0; i < MainFields.size(); ++i) {
        if (MainFields[i].Watched) {
            connect(inputs_.Fields[i], &QLineEdit::textEdited, this, changed);
        }
    }
    for (TDataGrid* grid : {inputs_.Hydrograph, inputs_.Basin, inputs_.Bridge, inputs_.Roadway}) {
        const TGridModel* model = &grid->Model();
        connect(model, &TGridModel::dataChanged, this, changed);
        connect(model, &TGridModel::rowsInserted, this, changed);
        connect(model, &TGridModel::rowsRemoved, this, changed);
    }
    for (QAbstractButton* choice : std::initializer_list<QAbstractButton*>{
             inputs_.EnglishUnits, inputs_.MetricUnits, inputs_.ConstantFlow,
             inputs_.GivenHydrograph, inputs_.OverrideVc}) {
        connect(choice, &QAbstractButton::clicked, this, changed);
    }
    connect(inputs_.Tide, &TTidePage::Changed, this, changed);
}

// The check before the project is closed (and before New or Open replaces it): true when the
// window may let it go.
bool TBrenvaleMain::ConfirmLeavingProject() {
    try {
        bool changed = false;
        for (size_t i = 0; i < MainFields.size(); ++i) {
            changed = changed || (MainFields[i].Watched && inputs_.Fields[i]->isModified());
        }
        if (!changed && !document_.Unnamed()) {
            ComputeOnWindowProject([&changed](Project& project) {
                changed = DataChanged(project.Inputs, project.Data, project.Snapshot);
            });
        }
        if (changed) {
            const TDialogs::SaveChoice choice = dialogs_.AskSaveChanges(
                this, place_.ExecutableName, ProjectFileName() + " has changed, save?");
            // Cancel, a cancelled save dialog or a failed write keep the project and its edits.
            // Discard leaves the edits marked: the project stays changed until it is replaced.
            if (choice == TDialogs::SaveChoice::Cancel ||
                (choice == TDialogs::SaveChoice::Save && SaveProject() != SaveOutcome::Saved)) {
                return false;
            }
        }
        return true;
    } catch (const std::exception&) {
        const std::string field = InputFieldName(document_.Current().Data.CurrentField);
        return Ask("Error: " + QString::fromStdString(field) + ", exist without save?");
    }
}

// The document's project shown as a new one: its texts, a history of its own, no report and no
// plot.
void TBrenvaleMain::ShowReplacedProject() {
    InputsToWindow();
    outputPage_->ClearReport();
    ClearRunResults();
    outputPage_->MarkCurrent(true);
    GPanel().ClearAndRefresh();
    graphicPage_->SetBanner(QString());
    exportPlotAction_->setEnabled(false);
    setWindowTitle(CaptionPrefix + ProjectFileName() + "[*]");
    setWindowModified(false);
    for (TDataGrid* grid : {inputs_.Hydrograph, inputs_.Basin, inputs_.Bridge, inputs_.Roadway}) {
        grid->WriteHeadings();
    }
    pages_->setCurrentIndex(0);
}

void TBrenvaleMain::New1Click() {
    Guarded([this] {
        if (ConfirmLeavingProject()) {
            // The grids keep their number of rows and the unit and flow choices their selection.
            WindowToInputs();
            document_.New();
            ShowReplacedProject();
        }
    });
}

// The project is read whole before it replaces the window's: a file that is not a project, or
// not all of one, leaves the window, its project and its history as they were.
void TBrenvaleMain::OpenProject(const QString& fileName) {
    WindowToInputs();
    document_.Open(fileName.toStdString());
    ShowReplacedProject();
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

TBrenvaleMain::SaveOutcome TBrenvaleMain::SaveProject() {
    if (document_.Unnamed()) {
        return SaveProjectAs();
    }
    ComputeOnWindowProject(CollectProject);
    const std::string fileName = document_.Current().FileName;
    if (!MayReplaceFile(dialogs_, this, place_.ExecutableName, fileName, document_.Stamp())) {
        return SaveOutcome::Cancelled;
    }
    return WriteProject(fileName) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

TBrenvaleMain::SaveOutcome TBrenvaleMain::SaveProjectAs() {
    ComputeOnWindowProject(CollectProject);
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
    setWindowTitle(qname + "[*]");
    recentFiles_->AddFile(qname);
    return SaveOutcome::Saved;
}

// The write is safe (a temporary file renamed over the old one); after a failure the project
// stays marked changed.
bool TBrenvaleMain::WriteProject(const std::string& fileName) {
    try {
        WriteProjectFile(fileName, document_.Current());
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
        return false;
    }
    document_.Written(fileName);
    MarkUnchanged();
    return true;
}

QString TBrenvaleMain::AskFileName(QWidget* over, FileDialogKind kind, const QString& filter) {
    return brenvale::AskFileName(dialogs_, over, kind, {ProjectFileName(), place_.SettingsFile},
                                 QString(), filter);
}

}  // namespace brenvale
