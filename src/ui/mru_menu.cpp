#include "ui/mru_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "ui/settings.h"

namespace brenvale {

TMruMenu::TMruMenu(QMenu* fileMenu, const QString& ownerName, QObject* parent)
    : QObject(parent), menu_(fileMenu), ownerName_(ownerName) {}

void TMruMenu::AddFile(const QString& fileName) {
    files_.removeAll(fileName);
    files_.prepend(fileName);
    while (files_.size() > maxFiles_) {
        files_.removeLast();
    }
    Rebuild();
}

void TMruMenu::Load(const QString& settingsFile) {
    files_.clear();
    // A FIFO or a device in the settings file's place would hold the start-up forever.
    if (!SettingsFileUsable(settingsFile)) {
        Rebuild();
        return;
    }
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(SectionName());
    const int count = std::min(settings.value("Count", 0).toInt(), maxFiles_);
    for (int i = 0; i < count; ++i) {
        files_.append(settings.value("File_" + QString::number(i)).toString());
    }
    Rebuild();
}

bool TMruMenu::Save(const QString& settingsFile) const {
    if (!SettingsFileUsable(settingsFile)) {
        return false;
    }
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.beginGroup(SectionName());
    settings.setValue("Count", static_cast<int>(files_.size()));
    for (int i = 0; i < files_.size(); ++i) {
        settings.setValue("File_" + QString::number(i), files_[i]);
    }
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void TMruMenu::Rebuild() {
    // An item may be rebuilt away from inside its own triggered signal: delete it later.
    for (QAction* item : items_) {
        menu_->removeAction(item);
        item->deleteLater();
    }
    items_.clear();
    if (files_.isEmpty()) {
        return;
    }
    items_.append(menu_->addSeparator());
    for (int i = 0; i < files_.size(); ++i) {
        // A '&' in a path is doubled so that it shows instead of becoming an accelerator.
        QString path = files_[i];
        path.replace("&", "&&");
        QAction* item = menu_->addAction("&" + QString::number(i + 1) + " " + path);
        connect(item, &QAction::triggered, this, [this, i] { ItemChosen(i); });
        items_.append(item);
    }
}

void TMruMenu::ItemChosen(int position) {
    if (position >= files_.size()) {
        return;
    }
    const QString fileName = files_[position];
    emit SelectFile(fileName);
    AddFile(fileName);
}

}  // namespace brenvale
