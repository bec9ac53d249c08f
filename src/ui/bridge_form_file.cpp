// The bridge/roadway window's New, Open, Save and Save as commands, and the check for data
// not yet saved.

#include <QFileInfo>
#include <QUndoStack>

#include "common/number_parse.h"
#include "geometry/bridge_file.h"
#include "project/file_names.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"
#include "ui/form_tools.h"

namespace brenvale {

namespace {

const char* const FileFilter = "Bridge/Roadway Data *.brf (*.brf)";

// The rows a .brf file keeps of a grid: those above its first blank station.
std::vector<std::vector<std::string>> TableRows(
    const std::vector<std::vector<std::string>>& cells) {
    std::vector<std::vector<std::string>> rows;
    for (const std::vector<std::string>& row : cells) {
        if (IsBlank(row[0])) {
            break;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

void TBridgeForm::New1Click() {
    Guarded([this] {
        if (!ConfirmReplacingData()) {
            return;
        }
        sectionGrid_->ClearAndRenumber();
        deckGrid_->ClearAndRenumber();
        undoStack_->clear();
        bridgeFileName_ = "NONAME";
        setWindowTitle(bridgeFileName_);
        InitGridHeadings();
        ShowSectionPage();
        MarkUnchanged();
    });
}

// The whole file is read before the grids change: a file that cannot be read leaves the grids
// and the file name as they were, so that Save cannot overwrite it with a part of it.
void TBridgeForm::Open1Click() {
    Guarded([this] {
        if (!ConfirmReplacingData()) {
            return;
        }
        const QString chosen = AskFile(FileDialogKind::Open, QString(), FileFilter);
        if (chosen.isEmpty()) {
            return;
        }
        const std::string name = EnsureExtension(chosen.toStdString(), "brf");
        const BridgeRoadwayTexts texts = ReadBridgeFile(name);
        SetGridTexts(texts);
        fileStamp_ = StampOf(name);
        bridgeFileName_ = QString::fromStdString(name);
        setWindowTitle(bridgeFileName_);
        MarkUnchanged();
    });
}

void TBridgeForm::Save1Click() {
    Guarded([this] { SaveData(); });
}

void TBridgeForm::Saveas1Click() {
    Guarded([this] { SaveDataAs(); });
}

// True when the data were written; false when the save dialog was cancelled. An input error or
// a failed write raises its message.
bool TBridgeForm::SaveData() {
    if (bridgeFileName_ == "NONAME") {
        return SaveDataAs();
    }
    const std::string name = bridgeFileName_.toStdString();
    if (!MayReplaceFile(dialogs_, this, place_.ExecutableName, name, fileStamp_)) {
        return false;
    }
    WriteBridgeFile(name, GridTexts());
    fileStamp_ = StampOf(name);
    MarkUnchanged();
    return true;
}

// The file is written safely (a temporary file renamed over the old one); the window takes the
// new name only once it is written.
bool TBridgeForm::SaveDataAs() {
    const BridgeRoadwayTexts texts = GridTexts();
    CollectBridgeData(texts);  // an input error ends the command before the dialog
    const QString chosen = AskFile(FileDialogKind::Save, QString(), FileFilter);
    if (chosen.isEmpty()) {
        return false;
    }
    const std::string name = EnsureExtension(chosen.toStdString(), "brf");
    const QString qname = QString::fromStdString(name);
    // The dialog asked about the name as typed; the extension may name another file.
    if (qname != chosen && QFileInfo::exists(qname) &&
        !Ask(qname + " already exists. Do you want to replace it?")) {
        return false;
    }
    WriteBridgeFile(name, texts);
    fileStamp_ = StampOf(name);
    bridgeFileName_ = qname;
    setWindowTitle(qname);
    MarkUnchanged();
    return true;
}

QString TBridgeForm::AskFile(FileDialogKind kind, const QString& title, const QString& filter) {
    return AskFileName(dialogs_, this, kind, {bridgeFileName_, place_.SettingsFile}, title, filter);
}

void TBridgeForm::MarkUnchanged() {
    sectionGrid_->CommitEdit();
    deckGrid_->CommitEdit();
    savedSection_ = TableRows(sectionGrid_->Cells());
    savedDeck_ = TableRows(deckGrid_->Cells());
}

bool TBridgeForm::DataChanged() {
    sectionGrid_->CommitEdit();
    deckGrid_->CommitEdit();
    return TableRows(sectionGrid_->Cells()) != savedSection_ ||
           TableRows(deckGrid_->Cells()) != savedDeck_;
}

// Before New, Open or an import replaces the grids, and before the program ends: data typed
// or imported since the last New, Open or Save are offered for saving. True when the grids may
// be replaced; a failed save raises its message.
bool TBridgeForm::ConfirmReplacingData() {
    if (!DataChanged()) {
        return true;
    }
    switch (
        dialogs_.AskSaveChanges(this, place_.ExecutableName,
                                "Bridge/roadway data " + bridgeFileName_ + " has changed, save?")) {
        case TDialogs::SaveChoice::Save:
            return SaveData();
        case TDialogs::SaveChoice::Discard:
            return true;
        case TDialogs::SaveChoice::Cancel:
            break;
    }
    return false;
}

bool TBridgeForm::ConfirmLeavingData() {
    try {
        if (DataChanged()) {
            ShowForm();  // the question is about this window's data
        }
        return ConfirmReplacingData();
    } catch (const std::exception& e) {
        ShowError(QString::fromStdString(e.what()));
        return false;
    }
}

}  // namespace brenvale
