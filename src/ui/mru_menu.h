#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

namespace brenvale {

// The recently used project files, newest first, shown as numbered items at the end of the
// File menu and kept in section "History_Files_" + the owner's name of the settings file.
class TMruMenu : public QObject {
    Q_OBJECT

  public:
    TMruMenu(QMenu* fileMenu, const QString& ownerName, QObject* parent = nullptr);

    // Moves the name to the top (adding it when new), drops names beyond the maximum and
    // rebuilds the menu.
    void AddFile(const QString& fileName);
    const QStringList& Files() const { return files_; }
    int MaxFiles() const { return maxFiles_; }
    QString SectionName() const { return "History_Files_" + ownerName_; }

    // Reads "Count" and the "File_" keys; a missing or unreadable file gives an empty list.
    void Load(const QString& settingsFile);
    // Writes "Count" and "File_0" to "File_" + (Count - 1); false when the file could not be
    // written.
    bool Save(const QString& settingsFile) const;

  signals:
    // A recent file's item was chosen; the name moves to the top afterwards.
    void SelectFile(const QString& fileName);

  private:
    void Rebuild();
    void ItemChosen(int position);

    QMenu* menu_;
    QString ownerName_;
    int maxFiles_ = 6;
    QStringList files_;
    QList<QAction*> items_;
};

}  // namespace brenvale
