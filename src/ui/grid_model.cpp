/*
 * Holds the value cells of a table as strings and presents them to Qt views, with a row-number
 * column that is computed and not stored. Model column c is therefore element c - 1 of a stored
 * row, and each stored row has valueColumns_ elements. Edits arrive through setData and end in
 * SetCellText; bulk loads end in SetCells. Each change is announced with the matching Qt signal or
 * begin/end pair, without which attached views would show old data or keep wrong indexes.
 */
#include "ui/grid_model.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>

namespace brenvale {

// Three headings give two value columns. valueColumns_ must stay declared before rows_, since
// members are initialised in declaration order and rows_ uses it. The capacity is only stored for
// callers; the model does not compare its row count with it.
TGridModel::TGridModel(const QStringList& headings, int rows, int capacity, QObject* parent)
    : QAbstractTableModel(parent),
      headings_(headings),
      valueColumns_(static_cast<int>(headings.size()) - 1),
      rows_(rows, std::vector<std::string>(valueColumns_)),
      capacity_(capacity) {}

int TGridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : valueColumns_ + 1;
}

QVariant TGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int row = index.row();
    if (index.column() == 0) {
        switch (role) {
            case Qt::DisplayRole:
                // Row 0 shows "1".
                return QString::number(row + 1);
            case Qt::BackgroundRole:
                return QGuiApplication::palette().button();
            case Qt::ForegroundRole:
                return QGuiApplication::palette().buttonText();
            default:
                return {};
        }
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return CellText(row, index.column());
    }
    // Numbers line up at their right end, as in a spreadsheet.
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

bool TGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() == 0 || role != Qt::EditRole) {
        return false;
    }
    // SetCellText also emits the dataChanged that Qt expects from a successful setData.
    SetCellText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const {
    // The row-number column is fixed: the cursor and the selection skip it.
    if (!index.isValid() || index.column() == 0) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0 &&
        section < headings_.size()) {
        return headings_[section];
    }
    if (role == Qt::DisplayRole && orientation == Qt::Vertical) {
        return section + 1;
    }
    return {};
}

// Takes the first two value cells; at() throws std::out_of_range when the grid has just one value
// column.
std::vector<GridRow> TGridModel::Rows() const {
    std::vector<GridRow> rows;
    rows.reserve(rows_.size());
    for (const std::vector<std::string>& cells : rows_) {
        rows.push_back({cells.at(0), cells.at(1)});
    }
    return rows;
}

void TGridModel::SetRows(const std::vector<GridRow>& rows) {
    std::vector<std::vector<std::string>> cells;
    cells.reserve(rows.size());
    for (const GridRow& row : rows) {
        cells.push_back({row.Col1, row.Col2});
    }
    SetCells(cells);
}

void TGridModel::SetCells(const std::vector<std::vector<std::string>>& cells) {
    beginResetModel();
    rows_ = cells;
    for (std::vector<std::string>& row : rows_) {
        // Brings rows to the common width: short ones gain empty cells, longer ones lose the
        // surplus.
        row.resize(valueColumns_);
    }
    endResetModel();
}

// The column count stays as constructed, so the new list should have as many headings as the old
// one.
void TGridModel::SetHeadings(const QStringList& headings) {
    headings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, valueColumns_);
}

void TGridModel::ClearRows() {
    for (std::vector<std::string>& row : rows_) {
        row.assign(valueColumns_, std::string());
    }
    // Without rows the last index would be row -1. The signal starts at column 1 because the row
    // numbers do not change.
    if (!rows_.empty()) {
        emit dataChanged(index(0, 1), index(rowCount() - 1, valueColumns_));
    }
}

QString TGridModel::CellText(int row, int column) const {
    return QString::fromStdString(rows_.at(row).at(column - 1));
}

void TGridModel::SetCellText(int row, int column, const QString& text) {
    Cell(row, column) = text.toStdString();
    emit dataChanged(index(row, column), index(row, column));
}

std::string& TGridModel::Cell(int row, int column) {
    // Column 1 is element 0. Column 0 becomes a huge unsigned index, so at() throws.
    return rows_.at(row).at(column - 1);
}

void TGridModel::InsertEmptyRow(int row) {
    // The row may equal rowCount(), which appends. Inserting at 1 in a grid of three rows makes
    // the old rows 2 and 3 show 3 and 4.
    beginInsertRows(QModelIndex(), row, row);
    rows_.insert(rows_.begin() + row, std::vector<std::string>(valueColumns_));
    endInsertRows();
    // The numbers of the rows below changed with their positions.
    emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
}

void TGridModel::RemoveRowAt(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    // Removing the last row leaves no row below it to renumber.
    if (row < rowCount()) {
        emit dataChanged(index(row, 0), index(rowCount() - 1, 0));
    }
}

void TGridModel::AppendEmptyRows(int count) {
    if (count <= 0) {
        return;
    }
    const int first = rowCount();
    // Qt takes an inclusive last row: three rows added to five are rows 5 to 7. No existing number
    // changes, so no dataChanged is needed.
    beginInsertRows(QModelIndex(), first, first + count - 1);
    rows_.resize(rows_.size() + count, std::vector<std::string>(valueColumns_));
    endInsertRows();
}

}  // namespace brenvale
