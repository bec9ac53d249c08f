#include "ui/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "engine/report_header.h"

namespace brenvale {

namespace {

// An unquoted value holding commas reads as a list: give the text back as it stood. Only a
// regular file is read: a FIFO or a device in its place would hold the start-up forever.
QString TextValue(const QString& settingsFile, const QString& key, const QString& fallback) {
    const QVariant value = ReadSetting(settingsFile, key, fallback);
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(", ");
    }
    return value.toString();
}

}  // namespace

bool SettingsFileUsable(const QString& settingsFile) {
    // QFileInfo follows a symbolic link to what it names.
    const QFileInfo info(settingsFile);
    return !info.exists() || info.isFile();
}

QVariant ReadSetting(const QString& settingsFile, const QString& key, const QVariant& fallback) {
    if (!SettingsFileUsable(settingsFile)) {
        return fallback;
    }
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(key, fallback);
}

void WriteSetting(const QString& settingsFile, const QString& key, const QVariant& value) {
    if (!SettingsFileUsable(settingsFile)) {
        return;
    }
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(key, value);
}

bool ViewSetting(const QString& settingsFile, const QString& key) {
    return ReadSetting(settingsFile, "View/" + key, true).toBool();
}

void SaveViewSetting(const QString& settingsFile, const QString& key, bool shown) {
    WriteSetting(settingsFile, "View/" + key, shown);
}

QString ExternalSetting(const QString& settingsFile) {
    return TextValue(settingsFile, "Brenvale_External/External", "false");
}

bool DisclaimerRequired(const QString& externalValue) {
    return externalValue.toUpper() == "TRUE";
}

std::string OrganisationSetting(const QString& settingsFile) {
    return TextValue(settingsFile, "Brenvale_Report/Organisation",
                     QString::fromStdString(DefaultOrganisation))
        .toStdString();
}

}  // namespace brenvale
