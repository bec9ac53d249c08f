/*
 * Checks that the small plots beside the tables follow their data, and that pointing at a plot
 * leads back to the right table row. A test changes a grid, calls Settle so that the preview's
 * delayed redraw can run, and then reads the plot's points or its note. Rows are numbered from 1
 * in points and notes but from 0 in the grid's model, so row 2 of a plot is index 1 of its table.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include "bridge_form_fixture.h"
#include "graphics/view_state.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"
#include "ui/table_preview.h"

namespace brenvale {
namespace {

class TablePreviewsTest : public BridgeFormTest {
  protected:
    // The window shown on the tab of the grid, so its preview is drawn.
    TTablePreview* ShownPreview(const char* grid, int tab) {
        Window().show();
        Pages()->setCurrentIndex(tab);
        auto* preview = Window().findChild<TTablePreview*>(QString(grid) + "Preview");
        EXPECT_NE(preview, nullptr) << grid;
        return preview;
    }
    // Lets the preview's timer run.
    static void Settle() { QApplication::processEvents(); }
    // The table rows that have a point, in the plot's order.
    static std::vector<int> RowsDrawn(TTablePreview* preview) {
        std::vector<int> rows;
        for (const PreviewPoint& p : preview->Plot().Preview().Points) {
            rows.push_back(p.Row);
        }
        return rows;
    }
    // The pixel of a row's point in the plot.
    static QPoint PixelOf(TTablePreview* preview, int row) {
        const TViewState& view = preview->Plot().View();
        // Taking row - 1 as the index holds only while every row before it has a point too; at()
        // throws if there are too few. Call it after Settle, when the points and the view are up
        // to date.
        const PreviewPoint& p = preview->Plot().Preview().Points.at(row - 1);
        return {WorldToScreenX(view, p.X), WorldToScreenY(view, p.Y)};
    }
};

TEST_F(TablePreviewsTest, FollowsEveryChangeOfItsTable) {
    TTablePreview* preview = ShownPreview("StringGrid1", 2);
    TDataGrid* basin = Grid("StringGrid1");
    Settle();
    EXPECT_TRUE(RowsDrawn(preview).empty());

    basin->setCurrentIndex(basin->Model().index(0, 1));
    // Tabs separate cells and line ends separate rows, so this fills three rows from the current
    // cell on.
    basin->Paste("0\t100\n1\t200\n2\t400\n");
    Settle();
    EXPECT_EQ(RowsDrawn(preview), (std::vector<int>{1, 2, 3}));

    // Deletes the middle row; the remaining two are then numbered 1 and 2, not 1 and 3.
    basin->setCurrentIndex(basin->Model().index(1, 1));
    Button("Button2")->click();  // Delete row
    Settle();
    EXPECT_EQ(RowsDrawn(preview), (std::vector<int>{1, 2}));
    Action("Undo1")->trigger();
    Settle();
    EXPECT_EQ(RowsDrawn(preview), (std::vector<int>{1, 2, 3}));

    basin->ReplaceRows({{"5", "1"}, {"4", "2"}});  // a generated table, say
    Settle();
    // The first column has to rise: 4 after 5 is noted against row 2.
    EXPECT_EQ(preview->NoteText(), "row 2: 4 is below row 1");
    // One undo takes back the whole replacement, so the three rising rows return and the note
    // goes.
    Action("Undo1")->trigger();
    Settle();
    EXPECT_EQ(preview->NoteText(), "");
}

TEST_F(TablePreviewsTest, HoverShowsARowAndAClickSelectsIt) {
    TTablePreview* preview = ShownPreview("StringGrid4", 4);
    Grid("StringGrid4")->SetRows({{"0", "10"}, {"50", "12.5"}, {"100", "10"}});
    Settle();
    QWidget* plot = &preview->Plot();
    // Worked out only after Settle, because the pixel depends on the view fitted to the new rows.
    const QPoint second = PixelOf(preview, 2);
    QTest::mouseMove(plot, second);
    EXPECT_EQ(Window().findChild<QStatusBar*>("StatusBar1")->currentMessage(), "Row 2: 50   12.5");
    QTest::mouseClick(plot, Qt::LeftButton, {}, second);
    EXPECT_EQ(Grid("StringGrid4")->currentIndex().row(), 1);
    // The click selects both cells of the row, not just one.
    EXPECT_EQ(Grid("StringGrid4")->selectionModel()->selectedIndexes().size(), 2);
}

TEST_F(TablePreviewsTest, TheViewMenuHidesThemAcrossStarts) {
    TTablePreview* preview = ShownPreview("StringGrid3", 1);
    EXPECT_TRUE(Action("TablePreviews1")->isChecked());
    EXPECT_FALSE(preview->isHidden());
    Action("TablePreviews1")->trigger();
    EXPECT_TRUE(preview->isHidden());
    // With the preview hidden, the grid takes over the width it had used.
    EXPECT_TRUE(Grid("StringGrid3")->FillsWidth());

    Restart();
    EXPECT_FALSE(Action("TablePreviews1")->isChecked());
    // Looked up by name again, since the pointer above was taken before the restart.
    EXPECT_TRUE(Window().findChild<TTablePreview*>("StringGrid3Preview")->isHidden());
    // The bridge/roadway window's choice is its own.
    EXPECT_FALSE(Form().findChild<TTablePreview*>("StringGrid1Preview")->isHidden());
}

TEST_F(TablePreviewsTest, TheCrossingPreviewMarksItsPagesRow) {
    Form().show();
    Form().findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    FormGrid("StringGrid1")->SetCells({{"0", "10"}, {"10", "0"}, {"20", "10"}});
    // The third deck row starts at 12, before the 15 of the second. It is noted as out of order
    // but still drawn, so it can be clicked below.
    FormGrid("StringGrid2")->SetCells({{"5", "12", "8"}, {"15", "12", "8"}, {"12", "12", "8"}});
    auto* deck = Form().findChild<TTablePreview*>("StringGrid2Preview");
    Settle();
    EXPECT_EQ(deck->NoteText(), "deck row 3: 12 is below deck row 2");
    EXPECT_EQ(RowsDrawn(deck), (std::vector<int>{1, 2, 3}));
    QTest::mouseClick(&deck->Plot(), Qt::LeftButton, {}, PixelOf(deck, 3));
    // Row 3 of the plot is index 2 in the deck's grid.
    EXPECT_EQ(FormGrid("StringGrid2")->currentIndex().row(), 2);
}

}  // namespace
}  // namespace brenvale
