/*
 * Drives the hydrograph generator dialog as a user would and checks the peak it shows and the rows
 * it writes to the main window's StringGrid3. Form opens the dialog on first use and finds the
 * same one later, and FormField, Regions and Generate go through it. FillInputs types one base
 * case, and a test then overwrites single fields, so the overwriting has to follow FillInputs.
 * Cell reads the result from the main window's grid, not from the dialog.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QtTest/QTest>

#include "ui/data_grid.h"
#include "ui/tr20_form.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

// The generator as the user reaches it: the "Generate Hydrograph..." button of the main window.
class HydrographFormTest : public WindowTest {
  protected:
    // A closed dialog stays a child of the main window, so it is found and returned still hidden.
    // A test that needs it visible again clicks the buttons itself.
    TTR20Form* Form() {
        if (Window().findChild<TTR20Form*>() == nullptr) {
            Button("RadioButton4")->click();  // the generator fills the given hydrograph
            Button("Button5")->click();
        }
        auto* form = Window().findChild<TTR20Form*>();
        EXPECT_NE(form, nullptr);
        return form;
    }
    QLineEdit* FormField(const char* name) {
        auto* edit = Form()->findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    QComboBox* Regions() { return Form()->findChild<QComboBox*>("ComboBox1"); }
    // 1 mi^2, 5 in, CN 100, tc 1 h, dt 0.1 h.
    void FillInputs(const QString& baseFlow) {
        // The two arrays run in parallel: a text goes to the field at the same index.
        const char* names[] = {"DAEd", "RainEd", "RCNEd", "TcEd", "dtEd", "BaseQEd"};
        const QString texts[] = {"1", "5", "100", "1", "0.1", baseFlow};
        for (int i = 0; i < 6; ++i) {
            FormField(names[i])->setText(texts[i]);
        }
    }
    void Generate() { Form()->findChild<QAbstractButton*>("Button1")->click(); }
    // Rows count from 0; column 1 holds the time and column 2 the discharge.
    QString Cell(int row, int column) { return Grid("StringGrid3")->Model().CellText(row, column); }
};

TEST_F(HydrographFormTest, OpensOnceWithBlankFieldsAndPiedmont) {
    Button("RadioButton4")->click();  // the generator fills the given hydrograph
    Button("Button5")->click();
    TTR20Form* form = Form();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->windowTitle(), "Hydrograph for TR20 single area modal");
    for (const char* name : {"DAEd", "RainEd", "RCNEd", "TcEd", "dtEd", "BaseQEd", "QpEd"}) {
        EXPECT_EQ(FormField(name)->text(), "") << name;
    }
    EXPECT_TRUE(FormField("QpEd")->isReadOnly());
    QStringList regions;
    for (int i = 0; i < Regions()->count(); ++i) {
        regions.append(Regions()->itemText(i));
    }
    EXPECT_EQ(regions, QStringList({"Eastern Coastal Plain", "Western Coastal Plain", "Piedmont",
                                    "Blue Ridge", "Appalachian"}));
    // Piedmont is the third entry, so it has to be chosen on purpose and is not just the first in
    // the list.
    EXPECT_EQ(Regions()->currentText(), "Piedmont");
    // Closed and opened again: the same dialog with what was typed.
    FormField("DAEd")->setText("3");
    form->findChild<QAbstractButton*>("Button2")->click();
    EXPECT_FALSE(form->isVisible());
    Button("RadioButton4")->click();  // the generator fills the given hydrograph
    Button("Button5")->click();
    // Opening again must reuse the hidden dialog; a second one would come up blank and lose the
    // typed 3.
    EXPECT_EQ(Window().findChildren<TTR20Form*>().size(), 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(FormField("DAEd")->text(), "3");
}

TEST_F(HydrographFormTest, GenerateFillsTheHydrographGrid) {
    // Old rows beyond the new hydrograph are cleared.
    Grid("StringGrid3")->Model().SetCellText(400, 1, "99");
    FillInputs("12.5");
    Generate();
    EXPECT_TRUE(dialogs_.Messages.empty());
    // The peak leaves out the base flow of 12.5: the runs with a base flow of 0 below rest on the
    // same 1479.89.
    EXPECT_EQ(FormField("QpEd")->text(), "1479.89");
    EXPECT_EQ(Cell(0, 1), "0.000");
    EXPECT_EQ(Cell(0, 2), "12.50");
    EXPECT_EQ(Cell(1, 1), "0.200");
    EXPECT_EQ(Cell(1, 2), "13.24");
    // The hydrograph has 267 rows, index 0 to 266. The row after it and the old text at 400 must
    // both be blank.
    EXPECT_EQ(Cell(266, 1), "27.500");
    EXPECT_EQ(Cell(267, 1), "");
    EXPECT_EQ(Cell(400, 1), "");
    // Clearing old rows empties their cells and does not remove them.
    EXPECT_EQ(Grid("StringGrid3")->Model().rowCount(), 1000);
    // Generate neither chooses the hydrograph option nor leaves the dialog.
    EXPECT_TRUE(Button("RadioButton4")->isChecked());
    EXPECT_TRUE(Form()->isVisible());
}

TEST_F(HydrographFormTest, AGridShortenedByTheUserGrowsToTheHydrograph) {
    TDataGrid* grid = Grid("StringGrid3");
    // 900 deletions leave 100 of the 1000 rows, too few for the 267 points. The grid then grows to
    // just 267 and not back to 1000.
    for (int i = 0; i < 900; ++i) {
        grid->DeleteRow();
    }
    ASSERT_EQ(grid->Model().rowCount(), 100);
    FillInputs("0");
    Generate();
    EXPECT_EQ(grid->Model().rowCount(), 267);
    EXPECT_EQ(Cell(266, 1), "27.500");
}

TEST_F(HydrographFormTest, RegionAndTypedRegionScaleThePeak) {
    FillInputs("0");
    Regions()->setCurrentIndex(4);  // Appalachian, 460 / 484 of Piedmont
    Generate();
    // The base peak scaled by the region: 1479.89 * 460 / 484 = 1406.51.
    EXPECT_EQ(FormField("QpEd")->text(), "1406.51");
    // A region typed in another letter case is that region.
    Regions()->setCurrentIndex(0);
    // setEditText changes the text but not the current index, which stays at 0. A peak taken from
    // the index would be that of the Eastern Coastal Plain.
    Regions()->setEditText("appalachian");
    Generate();
    EXPECT_EQ(FormField("QpEd")->text(), "1406.51");
    // A typed text that names no region: K = 284 as the coastal plains.
    Regions()->setEditText("Coastal");
    Generate();
    // Kept in a variable because the next Generate overwrites the field.
    const QString typed = FormField("QpEd")->text();
    Regions()->setCurrentIndex(0);
    Generate();
    EXPECT_EQ(typed, FormField("QpEd")->text());
    EXPECT_NE(typed, "1406.51");
}

TEST_F(HydrographFormTest, MetricUnitsOfTheMainWindowConvert) {
    Button("RadioButton2")->click();
    FillInputs("0.5");
    // 2.589988 km^2 is 1 mi^2 and the 127 mm below are 5 in, so this is the base case again in
    // metric units.
    FormField("DAEd")->setText("2.589988");
    FormField("RainEd")->setText("127");
    Generate();
    EXPECT_EQ(FormField("QpEd")->text(), "1479.89");  // the peak stays in cfs
    EXPECT_EQ(Cell(0, 2), "0.5000");
    // The base case rises by 13.24 - 12.50 = 0.74 cfs in the second row, which is about 0.021
    // m^3/s; added to the base flow of 0.5 this gives 0.5210.
    EXPECT_EQ(Cell(1, 2), "0.5210");
}

TEST_F(HydrographFormTest, TinyHydrographWarns) {
    FillInputs("0");
    FormField("DAEd")->setText("0.0002");
    FormField("RainEd")->setText("1");
    Generate();
    ASSERT_EQ(dialogs_.Messages.size(), 1u);
    EXPECT_EQ(dialogs_.Messages[0].Kind, TDialogs::MessageKind::Information);
    EXPECT_EQ(dialogs_.Messages[0].Title, "Warning");
    EXPECT_EQ(dialogs_.Messages[0].Text,
              "Most of the hydrograph rainfall discharge smaller than 0.1, check input especially "
              "unit used");
    // The rows are written all the same.
    EXPECT_EQ(Cell(0, 1), "0.000");
    EXPECT_FALSE(Cell(1, 1).isEmpty());
    // So small a hydrograph has two rows only, index 0 and 1.
    EXPECT_EQ(Cell(2, 1), "");
}

TEST_F(HydrographFormTest, FailuresChangeNothing) {
    // A marker: a failed run that wrote or cleared rows would remove it.
    Grid("StringGrid3")->Model().SetCellText(0, 1, "kept");
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"BaseQEd", "", "Error in input data"},
        {"TcEd", "1 h", "Error in input data"},
        {"dtEd", "0.01",
         "The hydrograph has 2662 points; the table holds at most 1000. Use a larger time step."},
    };
    for (const auto& c : cases) {
        dialogs_.Messages.clear();
        // All the fields are typed again, so the bad text of the case before is gone and a single
        // field is at fault.
        FillInputs("0");
        FormField(c.field)->setText(c.text);
        Generate();
        ASSERT_EQ(dialogs_.Messages.size(), 1u) << c.field;
        EXPECT_EQ(dialogs_.Messages[0].Kind, TDialogs::MessageKind::Error);
        EXPECT_EQ(dialogs_.Messages[0].Title, "brenvale");
        EXPECT_EQ(dialogs_.Messages[0].Text, c.message);
        EXPECT_EQ(Cell(0, 1), "kept") << c.field;
        // No run in this test succeeds, so the peak must still be blank from the start.
        EXPECT_EQ(FormField("QpEd")->text(), "");
    }
}

TEST_F(HydrographFormTest, HintsGoToTheDialogsOwnStatusBar) {
    auto* status = Form()->findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    // sendEvent delivers at once and does not take ownership, so one event on the stack can serve
    // all three widgets.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(FormField("dtEd"), &enter);
    EXPECT_EQ(status->currentMessage(),
              "Time step used to output hydrograph normally 0.1 to 0.2 hours");
    QApplication::sendEvent(Regions(), &enter);
    EXPECT_EQ(status->currentMessage(), "Select the physiologic region in Ardenwick");
    // The main window's hints keep going to its own status bar.
    QApplication::sendEvent(Field("TStepEd"), &enter);
    EXPECT_EQ(Window().statusBar()->currentMessage(), Field("TStepEd")->statusTip());
    // The dialog's bar still shows its last hint, so the main window's hint did not reach it.
    EXPECT_EQ(status->currentMessage(), "Select the physiologic region in Ardenwick");
}

}  // namespace
}  // namespace brenvale
