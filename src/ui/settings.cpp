#include "ui/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "engine/report_header.h"

namespace brenvale {

namespace {

// An unquoted value holding commas reads as a list: give the text back as it stood. Only a
// regular file is read: a FIFO or a device in its place would hold the start-up forever.
QString TextValue(const QString& settingsFile, const QString& key, const QString& fallback) {
    if (!QFileInfo(settingsFile).isFile()) {
        return fallback;
    }
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QVariant value = settings.value(key, fallback);
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(", ");
    }
    return value.toString();
}

}  // namespace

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
