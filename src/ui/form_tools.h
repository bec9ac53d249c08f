#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <utility>

#include "common/file_stamp.h"
#include "ui/dialogs.h"

class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QPoint;
class QPushButton;
class QRect;
class QSize;
class QStatusBar;
class QTabWidget;
class QUndoStack;
class QWidget;

namespace brenvale {

class TDataGrid;

// Small pieces the windows share.

// The width of a field that holds a number.
constexpr int NumberFieldWidth = 120;

// The undo steps a window keeps of its tables.
constexpr int UndoSteps = 200;

// Runs a window command and hands the message of the error it raises to showError: one place
// per command shows the error box, and the window stays as the command left it.
void RunGuarded(const std::function<void()>& command,
                const std::function<void(const QString&)>& showError);

QPushButton* MakeButton(const char* name, const char* text);

// A field that shows a result: read-only, right-aligned and highlighted, so that it does not
// look like an input.
QLineEdit* MakeResultField(const char* name);

// A field for a number, right-aligned like the results written into it.
QLineEdit* MakeNumberField(const char* name);

// A label whose buddy is the field, so that a click on it or its accelerator reaches the field.
QLabel* MakeLabel(const char* text, QWidget* buddy);

// The field's hint stands in the status bar while the field has the keyboard focus and is
// cleared when the focus leaves it.
void ShowHintWhileFocused(QWidget* field, QStatusBar* bar);

// A checked item of a View menu that shows or hides a part of a window: checked as the
// settings file says; the user's choice calls show and is written back.
QAction* AddViewChoice(QMenu* menu, const char* name, const char* text, const QString& settingsFile,
                       const QString& key, const std::function<void(bool)>& show);

// Before a save replaces a file that changed on disk since the window read or wrote it
// (another program or another copy of this one saved it meanwhile), the user is asked; false
// when the other version must stay. A file gone from the disk is simply written again.
bool MayReplaceFile(TDialogs& dialogs, QWidget* parent, const QString& title,
                    const std::string& fileName, const FileStamp& stamp);

// A window's first place: the size bounded by the screen's free area (leaving room for the
// window's frame), centred on the point and kept inside that area.
void PlaceWindow(QWidget* window, const QSize& size, const QPoint& centre, const QRect& screen);

// Brings to the front the tab of tabs that holds the widget; nothing when none does.
void ShowTabOf(QTabWidget* tabs, QWidget* widget);

// A table grid of a window's tabs: its changes are steps of the window's history, an undone
// step shows the grid's tab, and the grid's hint stands in the window's status bar.
void JoinGrid(TDataGrid* grid, QUndoStack* history, QTabWidget* tabs, QStatusBar* bar);

// A dialog or window of the owner, created with the arguments on first use and kept as its
// child.
template <class Form, class... Arguments>
Form& KeptChild(QObject* owner, Arguments&&... arguments) {
    auto* form = owner->findChild<Form*>(QString(), Qt::FindDirectChildrenOnly);
    return form != nullptr ? *form : *new Form(std::forward<Arguments>(arguments)...);
}

// Shows a kept modeless dialog (again) and brings it to the front.
void ShowModeless(QWidget* dialog);

}  // namespace brenvale
