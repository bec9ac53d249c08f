#pragma once

#include <QString>

#include "ui/dialogs.h"

class QWidget;

namespace brenvale {

// What a window's file dialog needs to know besides its own texts: the file in hand (empty or
// "NONAME" when there is none) and the settings file that remembers the last folder used.
struct TFileDialogPlace {
    QString CurrentFile;
    QString SettingsFile;
};

enum class FileDialogKind { Open, Save };

// The folder a file dialog starts in: the current file's folder, else the last folder a file
// was chosen in, else the user's documents folder. Never the program's own folder, which an
// installation makes read-only.
QString StartFolder(const TFileDialogPlace& place);

// Shows the open or save dialog in StartFolder; a chosen file's folder is remembered for the
// next dialog. Empty when the user cancelled.
QString AskFileName(TDialogs& dialogs, QWidget* parent, FileDialogKind kind,
                    const TFileDialogPlace& place, const QString& title, const QString& filter);

// A name chosen to save into, with the extension (".csv") added when it has none.
QString WithDefaultSuffix(const QString& name, const QString& extension);

}  // namespace brenvale
