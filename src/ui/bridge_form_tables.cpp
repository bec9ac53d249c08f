// The bridge/roadway window's two ways to and from other programs' data: the import of a
// bridge from a river model, and "Brenvale Input Data", which writes the main window's roadway
// and bridge opening grids.

#include <QDialog>
#include <QUndoStack>

#include "geometry/hecras_import.h"
#include "geometry/table_generation.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"
#include "ui/hecras_station_form.h"

namespace brenvale {

namespace {

// A filter "Description|*.ext" as the file dialogs take it: "Description (*.ext)". The
// upper-case pattern finds the model files named so on file systems that tell case apart.
QString DialogFilter(const QString& filter) {
    const QString description = filter.section('|', 0, 0).trimmed();
    const QString pattern = filter.section('|', 1).trimmed();
    return description + " (" + pattern + " " + pattern.toUpper() + ")";
}

}  // namespace

// The grids change only when the whole bridge was read: a cancelled dialog or a failed import
// leaves them as they were.
void TBridgeForm::ImportHECRAS1Click() {
    Guarded([this] {
        if (!ConfirmReplacingData()) {
            return;
        }
        const QString project = AskFile(FileDialogKind::Open, "Import HEC-RAS Project",
                                        DialogFilter(HecRasProjectFilter));
        if (project.isEmpty()) {
            return;
        }
        const THECRasGeometry geometry(project.toStdString());
        const int index = ChooseBridge(geometry);
        if (index == 0) {
            return;
        }
        SetGridTexts(ImportBridgeTexts(geometry, index));
        // The imported bridge belongs to no file yet, as after New: Save asks for a name.
        bridgeFileName_ = "NONAME";
        setWindowTitle(bridgeFileName_);
        ShowSectionPage();
    });
}

// The bridge to read (1-based): the only one, or the one picked in the station dialog; 0 when
// the dialog was cancelled.
int TBridgeForm::ChooseBridge(const THECRasGeometry& geometry) {
    if (const std::optional<int> only = BridgeWithoutChoice(geometry)) {
        return *only;
    }
    if (stationForm_ == nullptr) {
        stationForm_ = new THecRasStaForm(dialogs_, place_.ExecutableName, this);
    }
    stationForm_->SetChoices(StationDialogLabel, BridgeChoices(geometry));
    if (dialogs_.RunModal(*stationForm_) != QDialog::Accepted) {
        return 0;
    }
    return stationForm_->ChosenBridge;
}

void TBridgeForm::ideRoutData1Click() {
    Guarded([this] {
        const TableGeneration generation = PrepareTableGeneration(CollectBridgeData(GridTexts()));
        QString stepText = DefaultElevationStep;
        // Cancelling the box ends the command: the main window's tables stay as they are.
        if (!dialogs_.InputQuery(this, ElevationStepCaption, ElevationStepPrompt, stepText)) {
            return;
        }
        const double step = ParseElevationStep(stepText.toStdString());
        // Both tables are made before either grid changes: a step too small writes neither.
        const std::vector<GridRow> roadway = RoadwayRows(generation);
        const std::vector<GridRow> opening = BridgeOpeningRows(generation, step);
        // One step of the main window's history takes both tables back.
        QUndoStack* history = roadwayGrid_.UndoStack();
        if (history != nullptr) {
            history->beginMacro("Brenvale Input Data");
        }
        roadwayGrid_.ReplaceRows(roadway);
        openingGrid_.ReplaceRows(opening);
        if (history != nullptr) {
            history->endMacro();
        }
    });
}

}  // namespace brenvale
