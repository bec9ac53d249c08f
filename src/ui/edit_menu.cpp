/*
 * Builds the Edit menu and sends its commands to whatever widget has the focus. A menu item calls
 * EditFocusedWidget, which looks up the focus when the command runs and hands it to a line, a
 * text, the report or a grid. EditCommandOf reads the same table as the menu, so a widget that
 * handles its own key presses recognises the same shortcuts.
 */
#include "ui/edit_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QUndoStack>

#include "ui/data_grid.h"
#include "ui/report_view.h"

namespace brenvale {

namespace {

void EditLine(QLineEdit* line, EditCommand command) {
    switch (command) {
        case EditCommand::Cut:
            line->cut();
            break;
        case EditCommand::Copy:
            line->copy();
            break;
        case EditCommand::Paste:
            line->paste();
            break;
        case EditCommand::Delete:
            // With nothing selected, this deletes the character to the right of the cursor.
            line->del();
            break;
    }
}

void EditText(QPlainTextEdit* text, EditCommand command) {
    switch (command) {
        case EditCommand::Cut:
            text->cut();
            break;
        case EditCommand::Copy:
            text->copy();
            break;
        case EditCommand::Paste:
            text->paste();
            break;
        case EditCommand::Delete:
            // A text cursor changes the document directly, whatever the widget's read-only state,
            // so the state is tested here. With nothing selected, nothing is removed.
            if (!text->isReadOnly()) {
                text->textCursor().removeSelectedText();
            }
            break;
    }
}

// The grid of a widget: the grid itself or the editor of one of its cells.
TDataGrid* GridOf(QWidget* widget) {
    // Climbing the parents is needed because the focus can be on a widget inside the grid. The
    // result is null when no ancestor is a grid.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* grid = qobject_cast<TDataGrid*>(widget)) {
            return grid;
        }
    }
    return nullptr;
}

// The edit commands, as the menu shows them and with their standard shortcuts.
const struct {
    // The order of the entries is the order of the menu.
    const char* Name;
    const char* Text;
    QKeySequence::StandardKey Keys;
    EditCommand Command;
} EditItems[] = {{"Cut1", "Cu&t", QKeySequence::Cut, EditCommand::Cut},
                 {"Copy1", "&Copy", QKeySequence::Copy, EditCommand::Copy},
                 {"Paste1", "&Paste", QKeySequence::Paste, EditCommand::Paste},
                 {"Delete1", "&Delete", QKeySequence::Delete, EditCommand::Delete}};

QAction* AddItem(QMenu* menu, const char* name, const char* text, QKeySequence keys) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    item->setShortcut(keys);
    return item;
}

}  // namespace

std::optional<EditCommand> EditCommandOf(const QKeyEvent* event) {
    for (const auto& item : EditItems) {
        // A standard key can stand for several key combinations on a platform; matches accepts
        // them all, not just the one a menu displays.
        if (event->matches(item.Keys)) {
            return item.Command;
        }
    }
    return std::nullopt;
}

void EditFocusedWidget(QWidget* window, EditCommand command) {
    QWidget* focus = QApplication::focusWidget();
    // The focus may be in another window of the program, such as a modeless dialog; its widgets
    // must not be changed from this menu.
    if (focus == nullptr || focus->window() != window) {
        return;
    }
    // The line editor is tested before the grid: while a cell is being edited, Cut takes the
    // marked characters of its text, not the grid's selected cells.
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        EditLine(line, command);  // a field, or the editor of a grid's cell
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        EditText(text, command);
    } else if (auto* report = qobject_cast<TReportView*>(focus)) {
        if (command == EditCommand::Copy) {
            report->Copy();  // the report is read only: nothing else applies
        }
    } else if (TDataGrid* grid = GridOf(focus)) {
        grid->Edit(command);
    }
}

QMenu* AddEditMenu(QMenuBar* bar, QUndoStack& history, QWidget* window) {
    QMenu* menu = bar->addMenu("&Edit");
    menu->setObjectName("Edit1");
    // Actions made by the stack enable and disable themselves with it, and add the name of the
    // next step to the text given here.
    QAction* undo = history.createUndoAction(menu, "&Undo");
    undo->setObjectName("Undo1");
    undo->setShortcut(QKeySequence::Undo);
    menu->addAction(undo);
    QAction* redo = history.createRedoAction(menu, "&Redo");
    redo->setObjectName("Redo1");
    // Both keys that desktop programs use for redo.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    menu->addAction(redo);
    menu->addSeparator();
    for (const auto& item : EditItems) {
        const EditCommand command = item.Command;
        // The window is the connection's context, so the connection ends with it and the captured
        // pointer is not used afterwards.
        QObject::connect(AddItem(menu, item.Name, item.Text, item.Keys), &QAction::triggered,
                         window, [window, command] { EditFocusedWidget(window, command); });
    }
    return menu;
}

}  // namespace brenvale
