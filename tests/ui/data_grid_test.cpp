/*
 * Drives a grid of two data columns behind a row-number column through inserting, deleting,
 * copying, pasting and clearing, and checks the rows it holds afterwards. Each test builds its own
 * grid from SmallSpec, moves the current cell or the selection, then acts through a method or a
 * key press. Fill loads known texts, and FirstColumn and ExpectNumbered read the result back. The
 * key tests for copy and paste share the application clipboard, so a paste test sets the clipboard
 * text just before it sends the key.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "common/error.h"
#include "ui/data_grid.h"

namespace brenvale {
namespace {

// rows is the starting count and capacity the ceiling for inserting and pasting. There are three
// headings but two hints, because the row-number column has none: the first hint goes with model
// column 1.
TGridSpec SmallSpec(int rows, int capacity) {
    TGridSpec spec;
    spec.ObjectName = "StringGrid1";
    spec.Headings = {"Data#", "Elevation (ft/m)", "Surface Area (sf/sm)"};
    spec.Rows = rows;
    spec.Capacity = capacity;
    spec.ColumnHints = {"first hint", "second hint"};
    return spec;
}

// Column 1 of every row, "" for an empty cell.
std::vector<std::string> FirstColumn(const TDataGrid& grid) {
    std::vector<std::string> cells;
    for (const GridRow& row : grid.Rows()) {
        cells.push_back(row.Col1);
    }
    return cells;
}

// Overwrites the first rows and keeps the others as they were, so col1 must not be longer than the
// grid. Column 2 gets the same text with a 0 appended: "1.5" is paired with "1.50".
void Fill(TDataGrid& grid, const std::vector<std::string>& col1) {
    std::vector<GridRow> rows = grid.Rows();
    for (size_t i = 0; i < col1.size(); ++i) {
        rows[i] = {col1[i], col1[i] + "0"};
    }
    grid.SetRows(rows);
}

// The expected number comes from the position alone, so a row that moved with its old number
// fails.
void ExpectNumbered(const TDataGrid& grid) {
    const TGridModel& model = grid.Model();
    for (int row = 0; row < model.rowCount(); ++row) {
        EXPECT_EQ(model.data(model.index(row, 0), Qt::DisplayRole).toString(),
                  QString::number(row + 1));
    }
}

TEST(DataGridTest, InsertMovesTheCurrentRowDownAndRenumbers) {
    TDataGrid grid(SmallSpec(7, 200));
    Fill(grid, {"1", "2", "3", "4", "5"});
    grid.setCurrentIndex(grid.Model().index(2, 1));
    grid.InsertRow();
    // Seven rows became eight: the blank one took index 2, and the two blanks at the end are the
    // rows Fill did not reach.
    EXPECT_EQ(FirstColumn(grid), std::vector<std::string>({"1", "2", "", "3", "4", "5", "", ""}));
    EXPECT_EQ(grid.currentIndex().row(), 2);
    ExpectNumbered(grid);
}

TEST(DataGridTest, DeleteMovesTheRowsBelowUpAndRenumbers) {
    TDataGrid grid(SmallSpec(3, 200));
    Fill(grid, {"1", "2", "3"});
    grid.setCurrentIndex(grid.Model().index(0, 2));
    grid.DeleteRow();
    EXPECT_EQ(FirstColumn(grid), std::vector<std::string>({"2", "3"}));
    ExpectNumbered(grid);
    // No current cell is set between the deletions, so the count reaching 0 shows that each
    // deletion finds a row by itself.
    grid.DeleteRow();
    grid.DeleteRow();
    EXPECT_EQ(grid.Model().rowCount(), 0);  // the heading row alone
    grid.DeleteRow();                       // nothing left to delete
    grid.InsertRow();
    EXPECT_EQ(grid.Model().rowCount(), 1);
}

TEST(DataGridTest, AFullGridDropsAnEmptyLastRowOrRefuses) {
    TDataGrid grid(SmallSpec(4, 4));
    Fill(grid, {"1", "2", "3"});
    grid.setCurrentIndex(grid.Model().index(1, 1));
    // At 4 of 4 rows this still succeeds, because the last row is blank and can be given up.
    grid.InsertRow();
    EXPECT_EQ(FirstColumn(grid), std::vector<std::string>({"1", "", "2", "3"}));
    try {
        // Now the last row holds 3, so making room would lose data and the call has to throw.
        grid.InsertRow();
        FAIL() << "a full grid took another row";
    } catch (const BrenvaleError& e) {
        EXPECT_STREQ(e.what(), "The table is full: at most 4 rows");
    }
    EXPECT_EQ(FirstColumn(grid), std::vector<std::string>({"1", "", "2", "3"}));
}

TEST(DataGridTest, CopiesTheSelectionAsTabSeparatedRows) {
    TDataGrid grid(SmallSpec(5, 200));
    Fill(grid, {"1.5", "2", "3"});
    grid.selectionModel()->select(
        QItemSelection(grid.Model().index(0, 1), grid.Model().index(1, 2)),
        QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(grid.CopyText(), "1.5\t1.50\n2\t20\n");
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1.5\t1.50\n2\t20\n");
}

TEST(DataGridTest, PastesSpreadsheetRowsFromTheCurrentCell) {
    TDataGrid grid(SmallSpec(3, 5));
    Fill(grid, {"a", "b", "c"});
    grid.setCurrentIndex(grid.Model().index(1, 1));
    // The closing line break must not count as a row. Three rows pasted at index 1 need 1 + 3 = 4
    // rows, one more than the grid has and within the capacity of 5.
    QApplication::clipboard()->setText("10\t100\r\n11\t110\r\n12\t120\t999\r\n");
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    // The grid grew to hold the pasted rows; a third column is beyond the table.
    ASSERT_EQ(grid.Model().rowCount(), 4);
    EXPECT_EQ(grid.Rows()[0].Col1, "a");
    EXPECT_EQ(grid.Rows()[1].Col1, "10");
    EXPECT_EQ(grid.Rows()[3].Col1, "12");
    EXPECT_EQ(grid.Rows()[3].Col2, "120");
    ExpectNumbered(grid);

    // A single column pasted into column 2 leaves column 1 alone.
    grid.setCurrentIndex(grid.Model().index(0, 2));
    grid.Paste("7\n8");
    EXPECT_EQ(grid.Rows()[0].Col1, "a");
    EXPECT_EQ(grid.Rows()[0].Col2, "7");
    EXPECT_EQ(grid.Rows()[1].Col2, "8");
}

TEST(DataGridTest, APasteBeyondTheCapacityIsRefusedWhole) {
    TDataGrid grid(SmallSpec(3, 3));
    grid.setCurrentIndex(grid.Model().index(1, 1));
    // On the key path the error arrives as this signal, with the message as its first argument,
    // where InsertRow called directly throws.
    QSignalSpy failed(&grid, &TDataGrid::Failed);
    // Three rows from index 1 need 4 rows. The first two would fit in the 3 allowed, but not even
    // those may be written.
    QApplication::clipboard()->setText("1\t2\n3\t4\n5\t6\n");
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].toString(),
              "The pasted rows do not fit: the table holds at most 3 rows");
    EXPECT_EQ(FirstColumn(grid), std::vector<std::string>({"", "", ""}));
}

TEST(DataGridTest, DeleteKeyClearsTheSelectedCells) {
    TDataGrid grid(SmallSpec(3, 200));
    Fill(grid, {"1", "2", "3"});
    // Column 1 alone is selected, so column 2 shows whether the key clears cells or whole rows.
    grid.selectionModel()->select(
        QItemSelection(grid.Model().index(1, 1), grid.Model().index(2, 1)),
        QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(FirstColumn(grid), std::vector<std::string>({"1", "", ""}));
    EXPECT_EQ(grid.Rows()[1].Col2, "20");
}

TEST(DataGridTest, ShowsTheHintOfTheFocusedOrPointedColumn) {
    TDataGrid grid(SmallSpec(3, 200));
    grid.resize(400, 200);
    // The pointer steps need laid-out cell rectangles, so the grid is sized and shown first.
    grid.show();
    QSignalSpy hints(&grid, &TDataGrid::HintChanged);
    grid.setCurrentIndex(grid.Model().index(0, 2));
    ASSERT_FALSE(hints.isEmpty());
    EXPECT_EQ(hints.last()[0].toString(), "second hint");
    hints.clear();
    const QRect first = grid.visualRect(grid.Model().index(1, 1));
    // The current cell is still in column 2, so this hint can come only from the pointer.
    QTest::mouseMove(grid.viewport(), first.center());
    ASSERT_FALSE(hints.isEmpty());
    EXPECT_EQ(hints.last()[0].toString(), "first hint");
    hints.clear();
    QTest::mouseMove(grid.viewport(), grid.visualRect(grid.Model().index(1, 0)).center());
    EXPECT_TRUE(hints.isEmpty());  // the row-number column has no hint
}

TEST(DataGridTest, TheRowNumberColumnIsFixed) {
    TDataGrid grid(SmallSpec(3, 200));
    const TGridModel& model = grid.Model();
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Data#");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Surface Area (sf/sm)");
}

}  // namespace
}  // namespace brenvale
