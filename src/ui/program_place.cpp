/*
 * Works out where the program finds its help pages and keeps its settings, starting from the
 * executable's own path. Both choices prefer the program's folder and fall back to another place,
 * using checks of the file system made at the time of the call.
 */
#include "ui/program_place.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brenvale {

namespace {

QString WithSlash(const QString& folder) {
    return folder.endsWith('/') ? folder : folder + '/';
}

// A file that does not exist yet is accepted if its folder is writable; an existing one must be
// writable itself.
bool CanWriteSettings(const QString& folder, const QString& file) {
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isWritable()) {
        return false;
    }
    const QFileInfo fileInfo(file);
    return !fileInfo.exists() || fileInfo.isWritable();
}

}  // namespace

QString ChooseSettingsFile(const QString& programFolder, const QString& executableFile,
                           const QString& userConfigFolder) {
    // Only the last suffix is dropped, so tool.2.exe gives tool.2.INI.
    const QString name = QFileInfo(executableFile).completeBaseName() + ".INI";
    const QString beside = WithSlash(programFolder) + name;
    if (CanWriteSettings(programFolder, beside)) {
        return beside;
    }
    return WithSlash(userConfigFolder) + name;
}

QString ChooseHelpFolder(const QString& programFolder) {
    const QString beside = WithSlash(programFolder) + "help/";
    const QString installed = WithSlash(programFolder) + "../share/brenvale/help/";
    if (!QFileInfo(beside).isDir() && QFileInfo(installed).isDir()) {
        // Cleaning resolves the two dots and drops the final slash, which is added again:
        // /opt/bin/ leads to /opt/share/brenvale/help/.
        return QDir::cleanPath(installed) + "/";
    }
    return beside;
}

TProgramPlace ThisProgramPlace() {
    const QString executable = QCoreApplication::applicationFilePath();
    TProgramPlace place;
    place.ApplicationFolder = WithSlash(QCoreApplication::applicationDirPath());
    place.ExecutableName = QFileInfo(executable).completeBaseName();
    place.HelpFolder = ChooseHelpFolder(place.ApplicationFolder);
    place.SettingsFile =
        ChooseSettingsFile(place.ApplicationFolder, executable,
                           QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    return place;
}

}  // namespace brenvale
