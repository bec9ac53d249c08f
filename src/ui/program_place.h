#pragma once

#include <QString>

namespace brenvale {

// Where the running program lives: its folder (the open and save dialogs start there), its
// name (the message boxes' title), its settings file and its help pages.
struct TProgramPlace {
    QString ApplicationFolder;  // ends with a '/'
    QString ExecutableName;     // the executable's file name without its extension
    QString SettingsFile;
    QString HelpFolder;  // the "help" folder beside the executable, ends with a '/'
};

// The settings file is named like the executable with ".INI" for its extension and lives in
// the program's folder. An installed program cannot write there, so then the same name in the
// user's configuration folder is used for reading and writing, and no recent file is lost.
QString ChooseSettingsFile(const QString& programFolder, const QString& executableFile,
                           const QString& userConfigFolder);

// The help pages: the "help" folder beside the program (a build), else the installed
// share/brenvale/help next to its bin folder; the folder beside it when neither exists, so the
// missing page is named where a build puts it.
QString ChooseHelpFolder(const QString& programFolder);

// The place of the running executable (QCoreApplication must exist).
TProgramPlace ThisProgramPlace();

}  // namespace brenvale
