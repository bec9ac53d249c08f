#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

#include "project/project_data.h"

namespace brenvale {

// The value cells of a grid's rows, as typed.
using GridCells = std::vector<std::vector<std::string>>;

// The texts of one data grid: column 0 is the row number (fixed, not editable), the other
// columns (one per heading after the first) the table's values as typed. Rows are numbered
// from 1 by their position, so inserting or removing a row renumbers every row.
class TGridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    TGridModel(const QStringList& headings, int rows, int capacity, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int Capacity() const { return capacity_; }
    // The rows of a grid of two value columns.
    std::vector<GridRow> Rows() const;
    void SetRows(const std::vector<GridRow>& rows);
    // The value cells of every row: element j of a row is column j + 1.
    const std::vector<std::vector<std::string>>& Cells() const { return rows_; }
    // Replaces every row; a row's missing cells are empty.
    void SetCells(const std::vector<std::vector<std::string>>& cells);
    void SetHeadings(const QStringList& headings);
    // Empties every row (the number of rows stays).
    void ClearRows();
    // Text of a value column (1, 2, ...) of a row.
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    void InsertEmptyRow(int row);
    void RemoveRowAt(int row);
    void AppendEmptyRows(int count);

  private:
    std::string& Cell(int row, int column);

    QStringList headings_;
    int valueColumns_;
    std::vector<std::vector<std::string>> rows_;
    int capacity_;
};

}  // namespace brenvale
