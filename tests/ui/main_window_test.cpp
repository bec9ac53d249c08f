/*
 * Checks the main window outside a run: its starting state, labels and hints, menus, default
 * buttons, grid buttons, status bar and start-up question. Widgets are looked up by object name
 * through the helpers of WindowTest, and the MainFields table drives the checks that cover all the
 * input fields. Questions and errors go to the scripted dialogs_, whose answers are set before the
 * action that asks for them. Tests that depend on brenvale.INI write it before Restart, as the
 * settings decide how the start goes.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest/QTest>
#include <stdexcept>

#include "ui/data_grid.h"
#include "ui/main_fields.h"
#include "ui/mru_menu.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

using MainWindowTest = WindowTest;

TEST_F(MainWindowTest, AFreshWindowShowsTheDefaultProject) {
    TBrenvaleMain& window = Window();
    EXPECT_EQ(window.objectName(), "BrenvaleMain");
    EXPECT_EQ(window.windowTitle(), "BRENVALE2 Build 1.24.0, July, 2017[*]");
    EXPECT_EQ(window.ProjectFileName(), "NONAME");
    // A field not named here is expected to be blank, so a new entry in MainFields with a starting
    // value has to be added to this choice.
    for (const TFieldSpec& field : MainFields) {
        const QString expected = QString(field.Name) == "TidePEd"   ? "24"
                                 : QString(field.Name) == "PeakTEd" ? "0"
                                 : QString(field.Name) == "txtYSM"  ? "2"
                                                                    : "";
        EXPECT_EQ(Field(field.Name)->text(), expected) << field.Name;
    }
    EXPECT_TRUE(Button("RadioButton1")->isChecked());
    EXPECT_TRUE(Button("RadioButton3")->isChecked());
    EXPECT_FALSE(Button("chkBridgeVc")->isChecked());
    EXPECT_FALSE(Field("txtVcSoil")->isEnabled());
    const struct {
        const char* name;
        int rows;
    } grids[] = {
        {"StringGrid3", 1000}, {"StringGrid1", 200}, {"StringGrid2", 200}, {"StringGrid4", 200}};
    for (const auto& grid : grids) {
        EXPECT_EQ(Grid(grid.name)->Model().rowCount(), grid.rows) << grid.name;
    }
    // The value columns share the window's width, never narrower than their own widths.
    EXPECT_GE(Grid("StringGrid3")->columnWidth(1), 148);
    EXPECT_GE(Grid("StringGrid1")->columnWidth(2), 213);
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i) {
        tabs.append(pages->tabText(i));
    }
    // The order matters as well as the names, since tests select pages by index; index 1 is
    // "Stream Flow data".
    EXPECT_EQ(tabs, QStringList({"Project Data", "Stream Flow data", "Tidal Basin Data",
                                 "Bridge Opening Data", "Roadway Data", "Output", "Graphic", "Tide",
                                 "Piers"}));
    EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(MainWindowTest, EveryFieldIsTheBuddyOfItsLabelAndHasItsHint) {
    Window();
    for (const TFieldSpec& field : MainFields) {
        QLabel* label = nullptr;
        // A label knows its buddy but a field does not know its label, so the labels are searched
        // for the one pointing at this field.
        for (QLabel* candidate : Window().findChildren<QLabel*>()) {
            if (candidate->buddy() == Field(field.Name)) {
                label = candidate;
            }
        }
        ASSERT_NE(label, nullptr) << field.Name;
        EXPECT_EQ(label->text(), field.Label);
        EXPECT_EQ(Field(field.Name)->statusTip(), field.Hint);
    }
    // The loop compares the window with the table; this literal also notices a hint changed in the
    // table itself.
    EXPECT_EQ(Field("STimeEd")->statusTip(),
              "Starting time of the calculation with known headwater elevation");
    EXPECT_EQ(Output()->accessibleName(), "Output");
    EXPECT_FALSE(Grid("StringGrid1")->accessibleName().isEmpty());
    EXPECT_EQ(Output()->font().pixelSize(), 15);
    EXPECT_EQ(Output()->font().family(), "Courier New");
}

// Each input has one field, found by the input it holds; a table column has none.
TEST(MainFieldsTest, EachInputHasOneField) {
    // The lookup must lead back to the same position. If two entries held the same input, it could
    // return just one position for both, and the other entry would fail.
    for (size_t i = 0; i < MainFields.size(); ++i) {
        EXPECT_EQ(MainFieldPosition(MainFields[i].Field), i) << MainFields[i].Name;
    }
    EXPECT_THROW(MainFieldPosition(InputField::BasinArea), std::out_of_range);
}

TEST_F(MainWindowTest, MenusCarryTheStandardShortcuts) {
    Window();
    EXPECT_EQ(Action("New1")->text(), "&New");
    EXPECT_EQ(Action("New1")->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(Action("Open1")->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(Action("Save1")->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(Action("Saveas1")->text(), "Save &as");
    EXPECT_EQ(Action("Saveas1")->shortcut(), QKeySequence("Ctrl+Shift+S"));
    EXPECT_EQ(Action("Exit1")->text(), "E&xit");
    EXPECT_EQ(VisibleText(Action("Run1Click")->text()), "Brenvale");
    EXPECT_EQ(VisibleText(Action("Run2Click")->text()), "Brenvale Scour");
}

TEST_F(MainWindowTest, DefaultButtonsFillTheCoefficients) {
    Window();
    Button("Button14")->click();
    EXPECT_EQ(Field("CdEd")->text(), "0.8");
    Button("Button8")->click();
    EXPECT_EQ(Field("CwEd")->text(), "2.6");
    // The default of CwEd depends on this choice: 2.6 with RadioButton1, which is checked at the
    // start, and 1.44 with RadioButton2. Button8 is clicked again to fetch the second value.
    Button("RadioButton2")->click();
    Button("Button8")->click();
    EXPECT_EQ(Field("CwEd")->text(), "1.44");
}

TEST_F(MainWindowTest, OverrideBoxSwitchesBetweenD50AndVcSoil) {
    Window();
    TypeInto("D50Size", "0.003");
    // Each switch clears the field that goes out of use, so a stale D50Size or txtVcSoil does not
    // stay behind the other choice.
    Button("chkBridgeVc")->click();
    EXPECT_EQ(Field("D50Size")->text(), "");
    EXPECT_TRUE(Field("txtVcSoil")->isEnabled());
    TypeInto("txtVcSoil", "3.5");
    Button("chkBridgeVc")->click();
    EXPECT_EQ(Field("txtVcSoil")->text(), "");
    EXPECT_FALSE(Field("txtVcSoil")->isEnabled());
}

TEST_F(MainWindowTest, GridButtonsInsertAndDeleteRows) {
    Window();
    TDataGrid* basin = Grid("StringGrid1");
    basin->Model().SetCellText(0, 1, "1");
    basin->Model().SetCellText(1, 1, "2");
    // The buttons act on the current row, so row 0 is made current before the insert.
    basin->setCurrentIndex(basin->Model().index(0, 1));
    Button("Button1")->click();
    // The blank row went in at row 0 and pushed "1" down to row 1.
    EXPECT_EQ(basin->Model().CellText(1, 1), "1");
    EXPECT_EQ(basin->Model().rowCount(), 200);  // the empty last row made room
    // This removes the blank row again and "1" returns to row 0. The insert had used up an empty
    // row at the end, so the count drops from 200 to 199 and not back to 200.
    Button("Button2")->click();
    EXPECT_EQ(basin->Model().CellText(0, 1), "1");
    EXPECT_EQ(basin->Model().rowCount(), 199);

    TDataGrid* roadway = Grid("StringGrid4");
    // With text in all 200 rows there is no empty last row to give up, so the insert must be
    // refused.
    for (int row = 0; row < 200; ++row) {
        roadway->Model().SetCellText(row, 1, QString::number(row));
    }
    Button("Button11")->click();
    ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u);
    EXPECT_EQ(dialogs_.ErrorTexts()[0], "The table is full: at most 200 rows");
    EXPECT_EQ(dialogs_.Messages[0].Title, "brenvale");
}

TEST_F(MainWindowTest, StatusBarShowsFieldAndColumnHints) {
    TBrenvaleMain& window = Window();
    window.show();
    TDataGrid* hydrograph = Grid("StringGrid3");
    hydrograph->setCurrentIndex(hydrograph->Model().index(3, 2));
    EXPECT_EQ(window.statusBar()->currentMessage(), "Hydrograph discharge at the given time");
    // Qt sends this event when the mouse enters a widget with a status tip. Sending it by hand
    // avoids moving the mouse, and sendEvent returns after it is handled, so the message can be
    // read at once.
    QStatusTipEvent tip(Field("ETimeEd")->statusTip());
    QApplication::sendEvent(&window, &tip);
    EXPECT_EQ(window.statusBar()->currentMessage(), "Ending time of the analysis");
}

TEST_F(MainWindowTest, ExternalTrueAsksTheDisclaimerFirst) {
    WriteText("brenvale.INI", "[Brenvale_External]\nExternal=True\n");
    dialogs_.Answers = {false};
    // Starts as the opposite of the expected result, so the check passes just when Restart has set
    // it.
    bool started = true;
    Restart(&started);
    EXPECT_FALSE(started);
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Kind, TDialogs::QuestionKind::Warning);
    EXPECT_EQ(dialogs_.Questions[0].Title, "brenvale");
    // The window is destroyed before the file is read, so anything written on closing would show
    // in the text.
    window_.reset();
    // A declined start writes nothing back.
    EXPECT_EQ(ReadText("brenvale.INI"), "[Brenvale_External]\nExternal=True\n");

    dialogs_.Answers = {true};
    Restart(&started);
    EXPECT_TRUE(started);
    EXPECT_EQ(window_->windowTitle(), "BRENVALE2 Build 1.24.0, July, 2017[*]");
}

TEST_F(MainWindowTest, NoSettingsFileStartsWithoutAQuestion) {
    bool started = false;
    Restart(&started);
    EXPECT_TRUE(started);
    EXPECT_TRUE(dialogs_.Questions.empty());
    EXPECT_TRUE(Window().RecentFiles().Files().isEmpty());
}

}  // namespace
}  // namespace brenvale
