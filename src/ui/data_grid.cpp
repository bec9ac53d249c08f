/*
 * Turns Qt's table view into an editable grid, with the row numbers in column 0 and the values
 * from column 1 on. Typing, pasting, cutting, deleting, the row commands and generated tables run
 * through RecordChange, which compares the cells before and after and pushes one undo step when
 * they differ. Undo and redo put the kept cells straight back into the model through RestoreCells,
 * so they record no steps of their own. Errors from the edit commands end in Edit, which reports
 * them by the Failed signal; the other methods let them pass to their caller.
 */
#include "ui/data_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>

#include "common/error.h"
#include "common/number_parse.h"
#include "ui/help.h"

namespace brenvale {

namespace {

bool IsEmptyRow(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        if (!IsBlank(cell)) {
            return false;
        }
    }
    return true;
}

// Tab-separated lines as a spreadsheet puts them on the clipboard (any line end, an optional
// final line end).
std::vector<QStringList> ParseTabText(QString text) {
    // The pair goes first: replacing single '\r' before it would turn each "\r\n" into two line
    // ends and put an empty row between the pasted rows.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    if (text.endsWith('\n')) {
        text.chop(1);
    }
    std::vector<QStringList> lines;
    // Splitting an empty text would give one empty line, and pasting that would blank the current
    // cell. With no lines, PasteText changes nothing.
    if (text.isEmpty()) {
        return lines;
    }
    for (const QString& line : text.split('\n')) {
        lines.push_back(line.split('\t'));
    }
    return lines;
}

// One change of a grid: its cells and cursor before and after. The change is made before the
// step is pushed, so the first redo has nothing to do. Whole tables are kept: a table holds at
// most 1000 short rows.
class TGridChange : public QUndoCommand {
  public:
    // The after state is read from the grid here, so a step must be made after its change, with
    // the cells and cursor of before handed in.
    TGridChange(TDataGrid& grid, const QString& text, GridCells before, QModelIndex beforeCursor)
        : QUndoCommand(text),
          grid_(grid),
          before_(std::move(before)),
          after_(grid.Cells()),
          beforeRow_(beforeCursor.row()),
          beforeColumn_(beforeCursor.column()),
          afterRow_(grid.currentIndex().row()),
          afterColumn_(grid.currentIndex().column()) {}

    void undo() override { grid_.RestoreCells(before_, beforeRow_, beforeColumn_); }
    void redo() override {
        if (done_) {
            done_ = false;
            return;
        }
        grid_.RestoreCells(after_, afterRow_, afterColumn_);
    }

  private:
    // Held by reference: the grid must live as long as a step that may still be undone or redone.
    TDataGrid& grid_;
    GridCells before_;
    GridCells after_;
    int beforeRow_, beforeColumn_, afterRow_, afterColumn_;
    bool done_ = true;
};

}  // namespace

// Runs the change and records it as one step under the given text. A change that leaves the cells
// as they were, such as an edit ended with the same text, adds no step. Without an undo stack the
// change is simply made.
void TDataGrid::RecordChange(const QString& text, const std::function<void()>& change) {
    if (undoStack_ == nullptr) {
        change();
        return;
    }
    GridCells before = model_.Cells();
    // Taken before the change, which may move the cursor; undo brings the cursor back here.
    const QModelIndex cursor = currentIndex();
    try {
        change();
    } catch (...) {
        // A change that failed part way is still a change the user may take back.
        if (model_.Cells() != before) {
            undoStack_->push(new TGridChange(*this, text, std::move(before), cursor));
        }
        throw;
    }
    if (model_.Cells() != before) {
        undoStack_->push(new TGridChange(*this, text, std::move(before), cursor));
    }
}

// Puts back a whole table for undo and redo. A row of -1, from a step made while there was no
// cursor, leaves the cursor alone, and a cursor in the row number column goes to column 1.
void TDataGrid::RestoreCells(const GridCells& cells, int row, int column) {
    model_.SetCells(cells);
    if (row >= 0 && row < model_.rowCount()) {
        setCurrentIndex(model_.index(row, std::max(1, column)));
        scrollTo(currentIndex());
    }
    emit Restored();
}

// Qt calls this when a cell editor hands over its text, and CommitEdit calls it too, so both ways
// of ending an edit become a "Typing" step.
void TDataGrid::commitData(QWidget* editor) {
    RecordChange("Typing", [&] { QTableView::commitData(editor); });
}

void TDataGrid::ReplaceRows(const std::vector<GridRow>& rows) {
    RecordChange("Generated table", [&] {
        // The table keeps its row count when the new one is shorter, and the rows below are
        // emptied: with 20 rows held and 8 given, 12 default rows follow the 8, so no old values
        // remain under the new table.
        std::vector<GridRow> all(std::max(model_.Rows().size(), rows.size()));
        std::copy(rows.begin(), rows.end(), all.begin());
        model_.SetRows(all);
    });
}

TDataGrid::TDataGrid(const TGridSpec& spec, QWidget* parent)
    : QTableView(parent), spec_(spec), model_(spec.Headings, spec.Rows, spec.Capacity, this) {
    setObjectName(spec.ObjectName);
    setAccessibleName(spec.AccessibleName);
    if (!spec.Hint.isEmpty()) {
        setStatusTip(spec.Hint);
    }
    if (!spec.HelpKeyword.isEmpty()) {
        SetHelpKeyword(this, spec.HelpKeyword);
    }
    setModel(&model_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setTabKeyNavigation(true);
    // Without tracking, mouse moves arrive just while a button is held, and the column hints would
    // not follow the pointer.
    setMouseTracking(true);
    // Comes after setModel, since the header ignores widths for columns it does not have yet.
    SetFillsWidth(true);
}

int TDataGrid::SpecColumnWidth(int column) const {
    return column < static_cast<int>(spec_.ColumnWidths.size()) ? spec_.ColumnWidths[column] : 100;
}

// A filling grid takes the width it is offered and may shrink to the row number column's width
// times the number of columns; otherwise its width is fixed at the sum of its columns, scroll bar
// and frame.
void TDataGrid::SetFillsWidth(bool fills) {
    fillsWidth_ = fills;
    // Wide enough for the columns and the vertical scroll bar.
    int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth() + 2;
    for (int column = 0; column < model_.columnCount(); ++column) {
        setColumnWidth(column, SpecColumnWidth(column));
        width += SpecColumnWidth(column);
    }
    setMinimumWidth(fills ? SpecColumnWidth(0) * model_.columnCount() : width);
    setMaximumWidth(fills ? QWIDGETSIZE_MAX : width);
    setSizePolicy(fills ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Expanding);
    SpreadColumns();
}

// The value columns share the width beside the row numbers in the ratio of their own widths;
// the user may still drag a column wider until the grid's width changes.
void TDataGrid::SpreadColumns() {
    if (!fillsWidth_) {
        return;
    }
    const int free = viewport()->width() - SpecColumnWidth(0);
    int total = 0;
    for (int column = 1; column < model_.columnCount(); ++column) {
        total += SpecColumnWidth(column);
    }
    // Columns are widened here but not narrowed: in a view too small for their own widths they
    // keep what they have.
    if (free <= total) {
        return;
    }
    int given = 0;
    for (int column = 1; column < model_.columnCount(); ++column) {
        // The last column takes what the integer divisions left over. With 200 pixels free and
        // three columns of 50, the shares are 66, 66 and 68.
        const int share = column + 1 == model_.columnCount()
                              ? free - given
                              : free * SpecColumnWidth(column) / total;
        setColumnWidth(column, share);
        given += share;
    }
}

void TDataGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    SpreadColumns();
}

void TDataGrid::WriteHeadings() {
    model_.SetHeadings(spec_.Headings);
}

// Stores the text of a cell still being edited, so that a caller reading the cells afterwards sees
// it. The cursor stays where it is.
void TDataGrid::CommitEdit() {
    if (state() != QAbstractItemView::EditingState) {
        return;
    }
    // The cell editor lives on the viewport, whether or not it holds the focus.
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Qt hides a closed editor and deletes it later, so a hidden one has no text waiting.
        if (!editor->isHidden()) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
}

// Without a cursor the first row counts as current, so inserting, deleting and pasting work from
// the top.
int TDataGrid::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : 0;
}

int TDataGrid::CurrentValueColumn() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? std::max(1, current.column()) : 1;
}

void TDataGrid::InsertRow() {
    RecordChange("Insert row", [this] { InsertEmptyRow(); });
}

// Inserts above the current row. At capacity, an empty last row is given up to make room; a filled
// one raises the message before anything is changed.
void TDataGrid::InsertEmptyRow() {
    const int capacity = model_.Capacity();
    // Read before the removal below, which can move the cursor.
    const int column = CurrentValueColumn();
    int row = std::min(CurrentRow(), model_.rowCount());
    if (model_.rowCount() >= capacity) {
        if (!IsEmptyRow(model_.Cells().back())) {
            RaiseMessage("The table is full: at most " + std::to_string(capacity) + " rows");
        }
        model_.RemoveRowAt(model_.rowCount() - 1);
        row = std::min(row, model_.rowCount());
    }
    model_.InsertEmptyRow(row);
    setCurrentIndex(model_.index(row, column));
}

void TDataGrid::DeleteRow() {
    RecordChange("Delete row", [this] { RemoveCurrentRow(); });
}

void TDataGrid::RemoveCurrentRow() {
    if (model_.rowCount() == 0) {
        return;
    }
    const int column = CurrentValueColumn();
    const int row = CurrentRow();
    model_.RemoveRowAt(row);
    if (model_.rowCount() > 0) {
        // The cursor keeps its row number and so lands on the row that moved up. After deleting
        // the last of 5 rows, index 4, it goes to index 3.
        setCurrentIndex(model_.index(std::min(row, model_.rowCount() - 1), column));
    }
}

// The selected cells as tab-separated lines, or the current cell when nothing is selected. Row
// numbers are left out.
QString TDataGrid::CopyText() const {
    QModelIndexList cells = selectionModel()->selectedIndexes();
    const bool onlyCurrent = cells.isEmpty();
    if (onlyCurrent && currentIndex().isValid()) {
        cells.append(currentIndex());
    }
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [](const QModelIndex& cell) { return cell.column() == 0; }),
                cells.end());
    if (cells.isEmpty()) {
        return {};
    }
    int top = cells[0].row(), bottom = top, left = cells[0].column(), right = left;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    // The rectangle around the selection; cells inside it that are not selected stay empty.
    QString text;
    // With "a" selected at row 2, column 1 and "b" at row 3, column 2, the text is "a\t\n\tb\n".
    // ParseTabText takes the final line end off again.
    for (int row = top; row <= bottom; ++row) {
        QStringList fields;
        for (int column = left; column <= right; ++column) {
            const QModelIndex cell = model_.index(row, column);
            const bool selected = onlyCurrent || selectionModel()->isSelected(cell);
            fields.append(selected ? model_.CellText(row, column) : QString());
        }
        text += fields.join('\t') + '\n';
    }
    return text;
}

void TDataGrid::CopySelection() const {
    const QString text = CopyText();
    if (!text.isEmpty()) {
        QApplication::clipboard()->setText(text);
    }
}

void TDataGrid::CutSelection() {
    // Copied first, as clearing removes the text.
    CopySelection();
    RecordChange("Cut", [this] { ClearCells(); });
}

void TDataGrid::Paste(const QString& text) {
    RecordChange("Paste", [&] { PasteText(text); });
}

// Writes the lines from the current cell down and to the right, adding rows where the table is too
// short. The capacity is checked before the first write, so a block that does not fit leaves the
// table whole.
void TDataGrid::PasteText(const QString& text) {
    const std::vector<QStringList> lines = ParseTabText(text);
    if (lines.empty()) {
        return;
    }
    const int top = CurrentRow();
    const int left = CurrentValueColumn();
    const int bottom = top + static_cast<int>(lines.size()) - 1;
    // With a capacity of 1000 and the cursor at row index 998, two lines end at 999 and fit; three
    // would end at 1000 and are refused.
    if (bottom >= model_.Capacity()) {
        RaiseMessage("The pasted rows do not fit: the table holds at most " +
                     std::to_string(model_.Capacity()) + " rows");
    }
    // The number of missing rows, zero or negative when the table is already long enough.
    model_.AppendEmptyRows(bottom + 1 - model_.rowCount());
    int right = left;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Fields past the last column are dropped, and a line shorter than the others leaves the
        // cells beyond its end untouched.
        for (int j = 0; j < lines[i].size() && left + j < model_.columnCount(); ++j) {
            model_.SetCellText(top + static_cast<int>(i), left + j, lines[i][j]);
            right = std::max(right, left + j);
        }
    }
    setCurrentIndex(model_.index(top, left));
    // Selected after the cursor is set, because setting the cursor replaces the selection.
    selectionModel()->select(QItemSelection(model_.index(top, left), model_.index(bottom, right)),
                             QItemSelectionModel::ClearAndSelect);
}

void TDataGrid::PasteFromClipboard() {
    Paste(QApplication::clipboard()->text());
}

void TDataGrid::ClearSelectedCells() {
    RecordChange("Delete", [this] { ClearCells(); });
}

// Empties the selected cells but keeps their rows. Row numbers are skipped, so selecting them does
// no harm.
void TDataGrid::ClearCells() {
    for (const QModelIndex& cell : selectionModel()->selectedIndexes()) {
        if (cell.column() > 0) {
            model_.SetCellText(cell.row(), cell.column(), QString());
        }
    }
}

// Rows are counted from 1 here and in SelectRow, while the model counts from 0.
QString TDataGrid::RowDescription(int row) const {
    QStringList cells;
    for (int column = 1; column < model_.columnCount(); ++column) {
        cells.append(model_.CellText(row - 1, column).trimmed());
    }
    return "Row " + QString::number(row) + ": " + cells.join("   ");
}

void TDataGrid::SelectRow(int row) {
    // A row number outside the table is ignored, leaving cursor and selection alone.
    if (row < 1 || row > model_.rowCount()) {
        return;
    }
    const QModelIndex first = model_.index(row - 1, 1);
    setCurrentIndex(first);
    selectionModel()->select(QItemSelection(first, model_.index(row - 1, model_.columnCount() - 1)),
                             QItemSelectionModel::ClearAndSelect);
    scrollTo(first);
}

QString TDataGrid::ColumnHint(int column) const {
    if (column < 1 || column > spec_.ColumnHints.size()) {
        return {};
    }
    // The hints start with the first value column: column 1 has hint 0.
    return spec_.ColumnHints[column - 1];
}

// Errors stop here, since an exception must not pass through Qt's event handling, from which
// keyPressEvent calls this.
void TDataGrid::Edit(EditCommand command) {
    try {
        switch (command) {
            case EditCommand::Cut:
                CutSelection();
                break;
            case EditCommand::Copy:
                CopySelection();
                break;
            case EditCommand::Paste:
                PasteFromClipboard();
                break;
            case EditCommand::Delete:
                ClearSelectedCells();
                break;
        }
    } catch (const std::exception& e) {
        emit Failed(QString::fromStdString(e.what()));
    }
}

void TDataGrid::keyPressEvent(QKeyEvent* event) {
    // Looked at before Qt's own key handling, which would copy just the current cell.
    if (const std::optional<EditCommand> command = EditCommandOf(event)) {
        Edit(*command);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// A column without a hint sends nothing, so the hint shown last stays until another replaces it or
// the focus leaves the grid.
void TDataGrid::ShowHintOf(const QModelIndex& index) {
    const QString hint = index.isValid() ? ColumnHint(index.column()) : QString();
    if (!hint.isEmpty()) {
        emit HintChanged(hint);
    }
}

void TDataGrid::mouseMoveEvent(QMouseEvent* event) {
    QTableView::mouseMoveEvent(event);
    ShowHintOf(indexAt(event->position().toPoint()));
}

void TDataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    ShowHintOf(current);
}

void TDataGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Leaving the grid cleared the hint, so it is sent again on return even though the cursor has
    // not moved.
    ShowHintOf(currentIndex());
}

void TDataGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // The cell editor taking the focus is still this grid.
    if (!isAncestorOf(QApplication::focusWidget())) {
        emit HintChanged(QString());
    }
}

}  // namespace brenvale
