#pragma once

#include <QString>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

#include "project/project_data.h"
#include "ui/edit_menu.h"
#include "ui/grid_model.h"

class QUndoStack;

namespace brenvale {

// The shape and texts of a data grid (the four project grids, the bridge/roadway window's two).
struct TGridSpec {
    QString ObjectName;    // "StringGrid1" ...
    QStringList Headings;  // columns 0, 1, 2 (3 for the bridge deck)
    int Rows = 0;          // data rows of a fresh window
    int Capacity = 0;      // the table's capacity in rows
    // Pixels, one per heading.
    std::vector<int> ColumnWidths = {64, 100, 100};
    QStringList ColumnHints;  // columns 1, 2, ...
    QString AccessibleName;   // what assistive technology reads for the grid
    QString Hint;             // the grid's own hint (empty when its group carries it)
    QString HelpKeyword;      // the page F1 opens ("HTML/TH2011.html")
};

// A table edited as text: a row-number column and the value columns. Besides the
// row operations it copies the selected cells as tab-separated text, pastes tab-separated rows
// (as a spreadsheet copies them) from the current cell, and clears the selected cells. Every
// change the user makes (a typed cell, paste, clear, cut, insert and delete row, a generated
// table) is one step of the window's undo stack; loading a file writes past it.
class TDataGrid : public QTableView {
    Q_OBJECT

  public:
    explicit TDataGrid(const TGridSpec& spec, QWidget* parent = nullptr);

    TGridModel& Model() { return model_; }
    const TGridModel& Model() const { return model_; }
    std::vector<GridRow> Rows() const { return model_.Rows(); }
    // Loading: the rows replace the grid's without an undo step.
    void SetRows(const std::vector<GridRow>& rows) { model_.SetRows(rows); }
    // A generated table, one undo step: every data row is emptied, then the rows are written
    // from row 1; the grid keeps its number of rows, or grows to take them all (a grid
    // shortened by Delete row gets back the rows they need).
    void ReplaceRows(const std::vector<GridRow>& rows);

    // The stack that takes the grid's undo steps (none: changes are not recorded).
    void SetUndoStack(QUndoStack* stack) { undoStack_ = stack; }
    QUndoStack* UndoStack() const { return undoStack_; }
    // Makes the change one undo step named text (none when nothing changed).
    void RecordChange(const QString& text, const std::function<void()>& change);
    // An undo or redo step puts the cells back and the cursor where it was.
    void RestoreCells(const std::vector<std::vector<std::string>>& cells, int row, int column);
    const std::vector<std::vector<std::string>>& Cells() const { return model_.Cells(); }
    void SetCells(const std::vector<std::vector<std::string>>& cells) { model_.SetCells(cells); }
    void WriteHeadings();
    // Empties every data row; the rows keep their numbers.
    void ClearAndRenumber() { model_.ClearRows(); }

    // Stores the text of a cell being edited, so that a command started from the keyboard or
    // the menu reads what the user typed.
    void CommitEdit();

    // The current row moves down with the rows below it and an empty row takes its place. A
    // full grid drops its last row when that is empty, and otherwise refuses with a message.
    void InsertRow();
    // Removes the current row; the rows below move up.
    void DeleteRow();

    QString CopyText() const;  // the selected cells as tab-separated lines
    void CopySelection() const;
    void CutSelection();
    void Paste(const QString& text);
    void PasteFromClipboard();
    void ClearSelectedCells();
    // An Edit menu command or its key; a failure is reported through Failed.
    void Edit(EditCommand command);

    // "Row N: " and the row's cells, for the status bar.
    QString RowDescription(int row) const;
    // Makes a row (from 1) current and selects its cells.
    void SelectRow(int row);

    // The status-bar hint of a column; empty for the row-number column.
    QString ColumnHint(int column) const;

    // Whether the value columns share the grid's whole width (the grid then takes the width
    // its window gives it), or keep their own widths in a grid just wide enough for them.
    void SetFillsWidth(bool fills);
    bool FillsWidth() const { return fillsWidth_; }

  signals:
    void HintChanged(const QString& hint);
    // A keyboard command failed; the window shows the message.
    void Failed(const QString& message);
    // An undo or redo step changed the grid.
    void Restored();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A typed cell: one undo step.
    void commitData(QWidget* editor) override;

  private:
    // The changes themselves; the public commands record them as undo steps.
    void InsertEmptyRow();
    void RemoveCurrentRow();
    void PasteText(const QString& text);
    void ClearCells();

    int CurrentRow() const;
    int CurrentValueColumn() const;
    void ShowHintOf(const QModelIndex& index);
    int SpecColumnWidth(int column) const;
    void SpreadColumns();

    TGridSpec spec_;
    TGridModel model_;
    QUndoStack* undoStack_ = nullptr;
    bool fillsWidth_ = false;
};

}  // namespace brenvale
