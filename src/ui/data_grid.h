#pragma once

#include <QString>
#include <QStringList>
#include <QTableView>
#include <vector>

#include "project/project_data.h"
#include "ui/grid_model.h"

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
// (as a spreadsheet copies them) from the current cell, and clears the selected cells.
class TDataGrid : public QTableView {
    Q_OBJECT

  public:
    explicit TDataGrid(const TGridSpec& spec, QWidget* parent = nullptr);

    TGridModel& Model() { return model_; }
    const TGridModel& Model() const { return model_; }
    std::vector<GridRow> Rows() const { return model_.Rows(); }
    void SetRows(const std::vector<GridRow>& rows) { model_.SetRows(rows); }
    // Every data row is emptied, then the rows are written from row 1; the grid keeps its
    // number of rows, or grows to take them all (a grid shortened by Delete row gets back the
    // rows they need).
    void ReplaceRows(const std::vector<GridRow>& rows);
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
    void Paste(const QString& text);
    void PasteFromClipboard();
    void ClearSelectedCells();

    // The status-bar hint of a column; empty for the row-number column.
    QString ColumnHint(int column) const;

  signals:
    void HintChanged(const QString& hint);
    // A keyboard command failed; the window shows the message.
    void Failed(const QString& message);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    int CurrentRow() const;
    int CurrentValueColumn() const;
    void ShowHintOf(const QModelIndex& index);

    TGridSpec spec_;
    TGridModel model_;
};

}  // namespace brenvale
