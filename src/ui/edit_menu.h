#pragma once

#include <optional>

class QKeyEvent;
class QMenu;
class QMenuBar;
class QUndoStack;
class QWidget;

namespace brenvale {

enum class EditCommand { Cut, Copy, Paste, Delete };

// The Edit menu of a window: Undo and Redo of its table history, then Cut, Copy, Paste and
// Delete, which act on the focused grid, field or report. Standard shortcuts throughout; a
// focused field keeps its own undo for its text.
QMenu* AddEditMenu(QMenuBar* bar, QUndoStack& history, QWidget* window);

// The edit command whose standard shortcut the key press is, if any.
std::optional<EditCommand> EditCommandOf(const QKeyEvent* event);

// Carries out an edit command on the focused widget of the window.
void EditFocusedWidget(QWidget* window, EditCommand command);

}  // namespace brenvale
