/*
 * Drives the undo history through the actions, buttons and keys a user has, and reads grid cells
 * after each move. A test makes a known series of table changes, walks back and forth through them
 * with Undo() and Redo(), and checks the result with Cell(). The order of the changes matters,
 * since an undo is checked against the table as it stood before the change it takes back. The last
 * test sets the main window's history against that of the bridge/roadway window.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest/QTest>

#include "bridge_form_fixture.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"

namespace brenvale {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The undo history as the user drives it: Edit > Undo and Edit > Redo of the main window or
// of the bridge/roadway window.
class UndoTest : public BridgeFormTest {
  protected:
    void Undo() { Action("Undo1")->trigger(); }
    void Redo() { Action("Redo1")->trigger(); }
    QString Cell(const char* grid, int row, int column) {
        return Grid(grid)->Model().CellText(row, column);
    }
};

TEST_F(UndoTest, EachTableChangeIsOneStepBackAndForth) {
    TDataGrid* basin = Grid("StringGrid1");
    TypeIntoCell(basin, 0, 1, "2.5");
    TypeIntoCell(basin, 0, 2, "1000");
    EXPECT_EQ(Cell("StringGrid1", 0, 1), "2.5");
    basin->setCurrentIndex(basin->Model().index(1, 1));
    // Tabs part the cells and newlines the rows: this puts 3 and 2000 in row index 1, 4 and 3000
    // in row index 2, and counts as one step though it sets four cells.
    basin->Paste("3\t2000\n4\t3000\n");
    basin->setCurrentIndex(basin->Model().index(0, 1));
    Button("Button1")->click();  // Insert row above row 1
    EXPECT_EQ(Cell("StringGrid1", 1, 1), "2.5");
    EXPECT_EQ(basin->Model().rowCount(), 200);  // a full grid drops its empty last row
    basin->selectAll();
    QTest::keyClick(basin, Qt::Key_Delete);
    EXPECT_EQ(Cell("StringGrid1", 2, 1), "");

    // Row 1's two cells and row 2's first after each of the five changes.
    const QString states[][3] = {{"", "", ""},         {"2.5", "", ""}, {"2.5", "1000", ""},
                                 {"2.5", "1000", "3"}, {"", "", "2.5"}, {"", "", ""}};
    // Each Undo takes back one change, newest first, and shows the table's page.
    for (int step = 5; step > 0; --step) {
        // Moves off the table's page first, so that finding TabSheet3 afterwards proves the undo
        // brought it up.
        Pages()->setCurrentIndex(0);
        Undo();
        EXPECT_EQ(Pages()->currentWidget()->objectName(), "TabSheet3") << step;
        // states[n] is the table after n changes, so the pass that undoes change number step must
        // find states[step - 1]: undoing the row insertion (step 4) gives states[3], with 2.5 back
        // in the first row and 3 below it.
        EXPECT_EQ(Cell("StringGrid1", 0, 1), states[step - 1][0]) << step;
        EXPECT_EQ(Cell("StringGrid1", 0, 2), states[step - 1][1]) << step;
        EXPECT_EQ(Cell("StringGrid1", 1, 1), states[step - 1][2]) << step;
    }
    EXPECT_FALSE(Action("Undo1")->isEnabled());

    for (int step = 0; step < 5; ++step) {
        Redo();
    }
    EXPECT_EQ(Cell("StringGrid1", 1, 1), "");
    EXPECT_FALSE(Action("Redo1")->isEnabled());
    // Only the clearing is taken back here. The inserted row is in place again, so the 3000 that
    // was pasted into row index 2 now stands at index 3.
    Undo();
    EXPECT_EQ(Cell("StringGrid1", 1, 1), "2.5");
    EXPECT_EQ(Cell("StringGrid1", 3, 2), "3000");
}

// Ctrl+Y and Ctrl+Shift+Z both redo, from the grid that has the focus.
TEST_F(UndoTest, BothRedoKeysRedo) {
    ShowActive();
    TDataGrid* basin = Grid("StringGrid1");
    Pages()->setCurrentWidget(Pages()->findChild<QWidget*>("TabSheet3"));
    basin->setCurrentIndex(basin->Model().index(0, 1));
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
        basin->Paste("7\t700\n");
        Undo();
        ASSERT_EQ(Cell("StringGrid1", 0, 1), "");
        basin->setFocus();
        QTest::keyClick(basin, keys.key(), keys.keyboardModifiers());
        EXPECT_EQ(Cell("StringGrid1", 0, 1), "7") << keys.toCombined();
        // Blanks the row for the next key. If the 7 stayed, the next pass would paste 7 over 7 and
        // its undo could not give the empty cell the ASSERT asks for.
        basin->Paste("\t\n");
    }
}

TEST_F(UndoTest, DeleteRowAndCutComeBackWhole) {
    ShowActive();
    TDataGrid* roadway = Grid("StringGrid4");
    Pages()->setCurrentIndex(4);
    roadway->SetRows({{"0", "10"}, {"5", "12"}, {"20", "10"}});
    roadway->setCurrentIndex(roadway->Model().index(1, 1));
    Button("Button12")->click();  // Delete Row
    EXPECT_EQ(roadway->Model().rowCount(), 2);
    roadway->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), roadway);
    roadway->selectAll();
    Action("Cut1")->trigger();  // the Edit menu acts on the focused grid
    EXPECT_EQ(QApplication::clipboard()->text(), "0\t10\n20\t10\n");
    EXPECT_EQ(Cell("StringGrid4", 0, 1), "");
    Undo();
    EXPECT_EQ(Cell("StringGrid4", 1, 1), "20");
    // The second undo reaches past the cut to Delete Row and brings back the middle row, known by
    // its 12.
    Undo();
    EXPECT_EQ(roadway->Model().rowCount(), 3);
    EXPECT_EQ(Cell("StringGrid4", 1, 2), "12");
}

TEST_F(UndoTest, AGeneratedHydrographIsTakenBackInOneStepAndNewForgetsTheHistory) {
    Button("RadioButton4")->click();  // the generator fills the given hydrograph
    Button("Button5")->click();
    auto* form = Window().findChild<QWidget*>("TR20Form");
    ASSERT_NE(form, nullptr);
    const char* names[] = {"DAEd", "RainEd", "RCNEd", "TcEd", "dtEd", "BaseQEd"};
    const QString texts[] = {"1", "5", "100", "1", "0.1", "0"};
    for (int i = 0; i < 6; ++i) {
        form->findChild<QLineEdit*>(names[i])->setText(texts[i]);
    }
    // Looked up in the generator's form and not through Button(), because the main window has a
    // Button1 of its own, which inserts a basin row.
    form->findChild<QAbstractButton*>("Button1")->click();
    EXPECT_EQ(Cell("StringGrid3", 266, 1), "27.500");
    Undo();
    EXPECT_EQ(Cell("StringGrid3", 0, 1), "");
    EXPECT_EQ(Cell("StringGrid3", 266, 1), "");
    Redo();
    EXPECT_EQ(Cell("StringGrid3", 266, 1), "27.500");

    Action("New1")->trigger();
    EXPECT_FALSE(Action("Undo1")->isEnabled());
    EXPECT_FALSE(Action("Redo1")->isEnabled());
}

TEST_F(UndoTest, BrenvaleInputDataIsOneStepOfTheMainWindow) {
    FormGrid("StringGrid1")->Paste("0\t10\n10\t0\n20\t10\n");
    FormGrid("StringGrid2")->Paste("5\t12\t8\n");
    FormGrid("StringGrid2")->setCurrentIndex(FormGrid("StringGrid2")->Model().index(1, 1));
    FormGrid("StringGrid2")->Paste("15\t12\t8\n");
    Grid("StringGrid4")->SetRows({{"old", "1"}});
    Grid("StringGrid2")->SetRows({{"old", "2"}});
    dialogs_.InputTexts.push_back("3");
    FormAction("ideRoutData1")->trigger();
    ASSERT_TRUE(dialogs_.Messages.empty());
    EXPECT_EQ(Cell("StringGrid4", 0, 1), "0");
    EXPECT_EQ(Cell("StringGrid2", 0, 1), "0.000");
    Undo();
    EXPECT_EQ(Cell("StringGrid4", 0, 1), "old");
    EXPECT_EQ(Cell("StringGrid2", 0, 1), "old");
    // One undo has put both tables back and emptied the history, so the action counts as a single
    // step and the two SetRows calls above left none of their own.
    EXPECT_FALSE(Action("Undo1")->isEnabled());

    // The bridge/roadway window keeps its own history: its typed rows, not the main window's.
    FormAction("Undo1")->trigger();
    // This undo takes back the window's own latest change, the pasted 15 row, and leaves the 5 row
    // and the three rows of StringGrid1.
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")), (Rows{{"5", "12", "8"}}));
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid1")).size(), 3u);
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};
    FormAction("New1")->trigger();
    EXPECT_FALSE(FormAction("Undo1")->isEnabled());
}

}  // namespace
}  // namespace brenvale
