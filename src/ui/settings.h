#pragma once

#include <QString>
#include <QVariant>
#include <string>

namespace brenvale {

// Whether the settings file may be read and written: it does not exist yet, or it is a regular
// file (a FIFO or a device would block the program or never end).
bool SettingsFileUsable(const QString& settingsFile);

// One key ("Section/Key") of the settings file, the fallback when the file, the key or a usable
// file is missing; and writing one key, the file's folder made first. Neither reads nor writes
// a settings file that is not a regular file.
QVariant ReadSetting(const QString& settingsFile, const QString& key, const QVariant& fallback);
void WriteSetting(const QString& settingsFile, const QString& key, const QVariant& value);

// A View menu choice of section "View" (true when the file or key is missing), and writing it
// back; neither reads nor writes a settings file that is not a regular file.
bool ViewSetting(const QString& settingsFile, const QString& key);
void SaveViewSetting(const QString& settingsFile, const QString& key, bool shown);

// The "External" key of section "Brenvale_External"; "false" when the file or key is missing.
// The program never writes it.
QString ExternalSetting(const QString& settingsFile);

// "TRUE" in any letter case asks the disclaimer question at start-up.
bool DisclaimerRequired(const QString& externalValue);

// The organisation a report names: key "Organisation" of section "Brenvale_Report", the
// default organisation when missing. The program never writes it.
std::string OrganisationSetting(const QString& settingsFile);

}  // namespace brenvale
