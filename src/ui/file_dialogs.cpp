/*
 * Chooses the folder for a file dialog, shows the dialog and stores the folder of the chosen file.
 * StartFolder reads the setting that AskFileName writes, so one dialog's choice reaches the next.
 */
#include "ui/file_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/settings.h"

namespace brenvale {

namespace {

const char* const LastFolderKey = "Folders/Last";

QString ExistingFolder(const QString& folder) {
    // A remembered folder may have been deleted or its drive removed; an empty result sends
    // StartFolder on to its next candidate.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

}  // namespace

QString StartFolder(const TFileDialogPlace& place) {
    if (!place.CurrentFile.isEmpty() && place.CurrentFile != "NONAME") {
        const QString folder = ExistingFolder(QFileInfo(place.CurrentFile).absolutePath());
        if (!folder.isEmpty()) {
            return folder;
        }
    }
    const QString last =
        ExistingFolder(ReadSetting(place.SettingsFile, LastFolderKey, QString()).toString());
    if (!last.isEmpty()) {
        return last;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

QString AskFileName(TDialogs& dialogs, QWidget* parent, FileDialogKind kind,
                    const TFileDialogPlace& place, const QString& title, const QString& filter) {
    const QString folder = StartFolder(place);
    const QString chosen = kind == FileDialogKind::Open
                               ? dialogs.OpenFileName(parent, title, folder, filter)
                               : dialogs.SaveFileName(parent, title, folder, filter);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!chosen.isEmpty()) {
        WriteSetting(place.SettingsFile, LastFolderKey, QFileInfo(chosen).absolutePath());
    }
    return chosen;
}

QString WithDefaultSuffix(const QString& name, const QString& extension) {
    // With ".csv", "survey" becomes "survey.csv" and "survey.txt" stays. The extension must bring
    // its own dot, and an empty name should be handled before the call, since it would become
    // ".csv".
    return QFileInfo(name).suffix().isEmpty() ? name + extension : name;
}

}  // namespace brenvale
