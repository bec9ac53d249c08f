/*
 * Drives the bridge data window through its menu actions, buttons and grid cells, and checks the
 * grids, the caption, the files on disk and the messages. Replies (file names, save choices,
 * yes/no answers) are queued in dialogs_ before the action that asks for them, because the dialogs
 * are answered while trigger() or close() is still running. The recorded questions and error texts
 * add up over a test, so later checks count the earlier ones too. Grid column 0 shows the row
 * number and data start at column 1, while FilledRows and the Rows constants hold the data columns
 * only.
 */
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

#include "bridge_form_fixture.h"
#include "common/error.h"
#include "geometry/bridge_file.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"

namespace brenvale {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The rows of the example file, as typed there.
const Rows ExampleSection = {{"0", "9.5"},   {"30", "8.0"},   {"50", "4.0"},
                             {"70", "0.0"},  {"100", "-4.0"}, {"130", "0.0"},
                             {"150", "4.0"}, {"170", "8.0"},  {"200", "9.5"}};
// The values follow the deck grid's columns: station, high chord, low chord. The "7.5" of the
// first row is therefore cell (0, 3) of StringGrid2.
const Rows ExampleDeck = {
    {"40", "10.5", "7.5"}, {"60", "10.8", "7.8"}, {"140", "10.8", "7.8"}, {"160", "10.5", "7.5"}};

// The reference taken from Form() is used again after the window has been closed, so closing must
// hide the form and not delete it.
TEST_F(BridgeFormTest, ShownModelessFromTheToolsMenuAndBothButtonsAsOneKeptWindow) {
    TBridgeForm& form = Form();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(form.windowTitle(), "Bridge/Roadway Data");
    EXPECT_EQ(form.BridgeFileName(), "NONAME");
    auto* tools = Window().findChild<QMenu*>("Tools1");
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(VisibleText(tools->title()), "Tools");
    EXPECT_TRUE(MenuTexts(tools).contains("Generate Bridge/Roadway Data"));

    form.close();
    EXPECT_FALSE(form.isVisible());
    for (const char* button : {"Button9", "Button10"}) {
        EXPECT_EQ(Button(button)->text(), "Bridge/Road Tool");
        // The first click has opened the form again, so it is closed here to make the second
        // button prove itself as well.
        form.close();
        Button(button)->click();
        EXPECT_TRUE(form.isVisible()) << button;
    }
    // Reopening by two different buttons has added no second form to the main window.
    EXPECT_EQ(Window().findChildren<TBridgeForm*>().size(), 1);

    auto* pages = form.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "Stream Section");
    EXPECT_EQ(pages->tabText(1), "Bridge Deck");
    EXPECT_EQ(pages->tabText(2), "Graphic");
    EXPECT_EQ(pages->currentIndex(), 0);

    const struct {
        const char* name;
        QStringList headings;
    } grids[] = {
        {"StringGrid1", {"Data#", "Station (ft/m)", "Elevation (ft/m)"}},
        {"StringGrid2", {"Data#", "Station (ft/m)", "Hi Chord EL. (ft/m)", "Low Chord EL. (ft/m)"}},
    };
    for (const auto& g : grids) {
        const TGridModel& model = FormGrid(g.name)->Model();
        // Fatal, because the loop below indexes the headings by model column and would run past
        // the list if the model had more columns.
        ASSERT_EQ(model.columnCount(), g.headings.size()) << g.name;
        for (int column = 0; column < model.columnCount(); ++column) {
            EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                      g.headings[column]);
        }
        EXPECT_EQ(model.rowCount(), 500) << g.name;
        // Column 0 shows the row's position plus one, so index 499 reads "500".
        EXPECT_EQ(model.data(model.index(499, 0), Qt::DisplayRole).toString(), "500");
    }

    EXPECT_EQ(MenuTexts(form.menuBar()), QStringList({"File", "Edit", "View", "Generate"}));
    EXPECT_EQ(MenuTexts(form.findChild<QMenu*>("File1")),
              QStringList({"New", "Open", "Save", "Save as", "-", "Import HECRAS", "-", "Exit"}));
    EXPECT_EQ(MenuTexts(form.findChild<QMenu*>("Generate1")),
              QStringList({"Graphic View", "Brenvale Input Data"}));
    for (const char* name : {"Button1", "Button3"}) {
        EXPECT_EQ(form.findChild<QAbstractButton*>(name)->text(), "Insert Row");
    }
    for (const char* name : {"Button2", "Button4"}) {
        EXPECT_EQ(form.findChild<QAbstractButton*>(name)->text(), "Delete Row");
    }
}

TEST_F(BridgeFormTest, TheStatusBarExplainsTheColumnOfTheCurrentCell) {
    QStatusBar* status = Form().findChild<QStatusBar*>("MyStatusBar1");
    ASSERT_NE(status, nullptr);
    const struct {
        const char* grid;
        int column;
        const char* text;
    } cases[] = {
        {"StringGrid1", 1, "Station in decimal ft/m at which the elevation is known"},
        {"StringGrid1", 2, "Elevation at the given station"},
        {"StringGrid2", 1, "Station in decimal ft/m at which the deck elevation is known"},
        {"StringGrid2", 2, "Hight chord (top of roadway) elevation at the given station"},
        {"StringGrid2", 3, "Low chord (Bottom of super structure) elevation at the given station"},
    };
    for (const auto& c : cases) {
        TDataGrid* grid = FormGrid(c.grid);
        // Moving the current cell is enough to change the message. The row, here 4, is arbitrary,
        // as the expected texts differ by grid and column only.
        grid->setCurrentIndex(grid->Model().index(4, c.column));
        EXPECT_EQ(status->currentMessage(), c.text) << c.grid << " " << c.column;
    }
}

TEST_F(BridgeFormTest, OpenSaveAsAndSaveKeepTheTextsAsTyped) {
    const QString example = CopyExampleBrf("tidal.brf");
    const std::string original = ReadText("tidal.brf");
    OpenBrf(Path("tidal"));  // the extension is added
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
    EXPECT_EQ(dialogs_.LastFilter, "Bridge/Roadway Data *.brf (*.brf)");
    // The copied file's path ends in .brf, so this also shows that the completed name is kept, not
    // the "tidal" that was entered.
    EXPECT_EQ(Form().BridgeFileName(), example);
    EXPECT_EQ(Form().windowTitle(), example);
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid1")), ExampleSection);
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")), ExampleDeck);

    dialogs_.SaveNames.push_back(Path("copy"));
    FormAction("Saveas1")->trigger();
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
    EXPECT_EQ(Form().BridgeFileName(), Path("copy.brf"));
    EXPECT_EQ(Form().windowTitle(), Path("copy.brf"));
    // The expected text is the original read and written again by the bridge file functions. The
    // form's output has to match that writer's layout, whatever spacing the example file itself
    // uses.
    EXPECT_EQ(ReadText("copy.brf"), BridgeFileText(ReadBridgeText(original)));
    // Ten characters: "9 4" for nine section rows and four deck rows, CR LF, then the first
    // section row "0 9.5".
    EXPECT_EQ(ReadText("copy.brf").substr(0, 10), "9 4\r\n0 9.5");

    // Save writes a cell as typed and keeps the caption; the file it came from stays.
    FormGrid("StringGrid2")->Model().SetCellText(0, 3, "7.50");
    FormAction("Save1")->trigger();
    EXPECT_TRUE(dialogs_.Messages.empty());
    EXPECT_EQ(Form().windowTitle(), Path("copy.brf"));
    // The line breaks on both sides make this match one whole line of the file.
    EXPECT_NE(ReadText("copy.brf").find("\r\n40 10.5 7.50\r\n"), std::string::npos);
    // Save as has moved the form on to copy.brf, so the later Save must not touch the file that
    // was opened first.
    EXPECT_EQ(ReadText("tidal.brf"), original);

    // Saved: neither New nor closing the program asks.
    EXPECT_TRUE(Window().close());
    EXPECT_TRUE(dialogs_.Questions.empty());
}

TEST_F(BridgeFormTest, OpeningAShorterFileLeavesNoOldRows) {
    OpenBrf(CopyExampleBrf("tidal.brf"));
    // The first line announces two section rows and no deck rows. Plain LF line ends are accepted,
    // and the lone "6" becomes a station with a blank elevation.
    WriteText("short.brf", "2 0\n5 1\n6\n");
    OpenBrf(Path("short.brf"));
    EXPECT_TRUE(dialogs_.Messages.empty());
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid1")), (Rows{{"5", "1"}, {"6", ""}}));
    // The deck rows of the first file must go too, although the new file has no deck rows to put
    // in their place.
    EXPECT_TRUE(FilledRows(*FormGrid("StringGrid2")).empty());

    // The single-word row is no number pair: nothing is saved.
    FormAction("Save1")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts(), std::vector<QString>{"Input Error: Stream section EL."});
    // The LF line ends are a second sign that nothing was written, since Save ends its lines with
    // CR LF.
    EXPECT_EQ(ReadText("short.brf"), "2 0\n5 1\n6\n");
}

// A file that is not a bridge file, or not all of one, leaves the grids, their edits and their
// history, and the name; the message names the file and the line.
TEST_F(BridgeFormTest, AFileThatCannotBeReadLeavesTheGridsAndTheName) {
    const QString tidal = CopyExampleBrf("tidal.brf");
    OpenBrf(tidal);
    TDataGrid* section = FormGrid("StringGrid1");
    section->setCurrentIndex(section->Model().index(0, 1));
    // Paste fills to the right from the current cell (0, 1), so station 0 becomes 1 and elevation
    // 9.5 becomes 9.7. This is the unsaved edit that has to outlive the failed opens below.
    section->Paste("1\t9.7\n");
    Rows edited = ExampleSection;
    edited[0] = {"1", "9.7"};
    WriteText("big.brf", "501 2\n0 1\n");
    // The length 8 is passed because the second literal begins with zero bytes, where a plain C
    // string would end. The first line break comes right after "PNG", which is why the message
    // quotes no more than that.
    WriteText("picture.brf", "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\rIHDR", 8));
    // The counts ask for three section rows and two deck rows. The section is complete and the
    // deck ends after one row, hence "1 of 2 rows".
    WriteText("cut.brf", "3 2\r\n0 10\r\n10 0\r\n20 10\r\n5 12 8");
    const QString names[] = {"big.brf", "picture.brf", "cut.brf", "missing.brf"};
    for (const QString& name : names) {
        // The pasted edit is unsaved, so each round is asked about it and uses up one Discard.
        dialogs_.SaveChoices.push_back(TDialogs::SaveChoice::Discard);
        OpenBrf(Path(name));
    }
    const std::vector<QString> errors = dialogs_.ErrorTexts();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(
        errors[0],
        Path("big.brf") + ", line 1: Too many rows in the bridge/roadway file: 501 (at most 500)");
    EXPECT_EQ(errors[1],
              Path("picture.brf") +
                  ", line 1: Invalid row counts in the bridge/roadway file: \"\x89PNG\"");
    EXPECT_EQ(errors[2], "Unexpected end of file \"" + Path("cut.brf") +
                             "\": the bridge deck table has 1 of 2 rows");
    EXPECT_TRUE(errors[3].startsWith("Cannot open file \"" + Path("missing.brf") + "\""))
        << errors[3].toStdString();
    EXPECT_EQ(Form().BridgeFileName(), tidal);
    EXPECT_EQ(Form().windowTitle(), tidal);
    EXPECT_EQ(FilledRows(*section), edited);
    // Discard only lets the open go ahead. If it marked the data as saved although the read then
    // failed, the later rounds would not ask and the count would stay at 1.
    EXPECT_EQ(dialogs_.Questions.size(), 4u);  // the edit is still there to save
    // One undo takes back both pasted cells together, and it can do so only if the failed opens
    // have left the history alone.
    FormAction("Undo1")->trigger();
    EXPECT_EQ(FilledRows(*section), ExampleSection);
}

TEST_F(BridgeFormTest, SaveOfUnnamedDataAsksForANameAndInputErrorsSaveNothing) {
    TDataGrid* deck = FormGrid("StringGrid2");
    TypeRows(*FormGrid("StringGrid1"), {{"0", "10"}, {"20", "10"}});
    // The section typed above converts, so the error must come from the "x", which stands in the
    // low chord column.
    TypeRows(*deck, {{"0", "12", "x"}});
    FormAction("Save1")->trigger();  // no dialog before the data convert
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>{"Input Error: Bridge deck low chord EL."});

    deck->Model().SetCellText(0, 3, "8");
    dialogs_.SaveNames.push_back(QString());  // cancelled
    FormAction("Save1")->trigger();
    EXPECT_EQ(Form().BridgeFileName(), "NONAME");
    dialogs_.SaveNames.push_back(Path("typed.brf"));
    FormAction("Save1")->trigger();
    // Still the one error of the first attempt: cancelling the name dialog is not reported as an
    // error.
    EXPECT_EQ(dialogs_.ErrorTexts().size(), 1u);
    // "2 1" counts two section rows and one deck row, and the section rows come first.
    EXPECT_EQ(ReadText("typed.brf"), "2 1\r\n0 10\r\n20 10\r\n0 12 8\r\n");
    EXPECT_EQ(Form().windowTitle(), Path("typed.brf"));

    // The added extension would replace another file: asked first.
    WriteText("other.brf", "keep me");
    dialogs_.SaveNames.push_back(Path("other"));
    // Answers no to the replace question. The refusal must leave both the other file and the
    // form's current name as they were.
    dialogs_.Answers = {false};
    FormAction("Saveas1")->trigger();
    EXPECT_EQ(dialogs_.Questions.back().Text,
              Path("other.brf") + " already exists. Do you want to replace it?");
    EXPECT_EQ(ReadText("other.brf"), "keep me");
    EXPECT_EQ(Form().BridgeFileName(), Path("typed.brf"));
}

TEST_F(BridgeFormTest, NewAsksAboutChangedDataAndClearsEveryRow) {
    OpenBrf(CopyExampleBrf("tidal.brf"));
    FormAction("New1")->trigger();  // unchanged since Open: no question
    EXPECT_TRUE(dialogs_.Questions.empty());
    EXPECT_TRUE(FilledRows(*FormGrid("StringGrid1")).empty());
    EXPECT_EQ(Form().BridgeFileName(), "NONAME");
    // A form that has not yet had a file is titled "Bridge/Roadway Data"; after New the caption is
    // the placeholder name instead.
    EXPECT_EQ(Form().windowTitle(), "NONAME");

    TypeRows(*FormGrid("StringGrid2"), {{"1", "2", "3"}});
    auto* pages = Form().findChild<QTabWidget*>("PageControl1");
    // Leaves the first page, so that the check for index 0 below proves that New switches back to
    // it.
    pages->setCurrentIndex(1);
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};
    FormAction("New1")->trigger();
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Text, "Bridge/roadway data NONAME has changed, save?");
    EXPECT_TRUE(FilledRows(*FormGrid("StringGrid2")).empty());
    // New blanks the cells but keeps the grid at its full 500 rows.
    EXPECT_EQ(FormGrid("StringGrid2")->Model().rowCount(), 500);
    EXPECT_EQ(pages->currentIndex(), 0);

    // Save, then a cancelled save dialog: the data stay.
    TypeRows(*FormGrid("StringGrid2"), {{"1", "2", "3"}});
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Save};
    // Data named NONAME need a file name before they can be saved, and the empty string stands for
    // a cancelled dialog. New has to stop there, or the typed row would be lost.
    dialogs_.SaveNames.push_back(QString());
    FormAction("New1")->trigger();
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")), (Rows{{"1", "2", "3"}}));
}

TEST_F(BridgeFormTest, ClosingTheProgramAsksAboutChangedBridgeData) {
    const QString tidal = CopyExampleBrf("tidal.brf");
    OpenBrf(tidal);
    // Hides the form but keeps its data, so that closing the program has to find the change in a
    // window that is not showing.
    Form().close();

    // Data that do not convert cannot be saved: the program stays.
    FormGrid("StringGrid1")->Model().SetCellText(0, 2, "nine");
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Save};
    // close() returns false when the window refuses to close. Here the chosen save fails on
    // "nine", and going on would lose the data.
    EXPECT_FALSE(Window().close());
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Text, "Bridge/roadway data " + tidal + " has changed, save?");
    EXPECT_TRUE(Form().isVisible());  // the question came over the window it is about
    EXPECT_EQ(dialogs_.ErrorTexts(), std::vector<QString>{"Input Error: Stream section EL."});

    // Save writes a named file at once; the project, unchanged, asks nothing.
    FormGrid("StringGrid1")->Model().SetCellText(0, 2, "9.6");
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Save};
    EXPECT_TRUE(Window().close());
    // Only one question more than after the first attempt; a changed project would have added a
    // third.
    EXPECT_EQ(dialogs_.Questions.size(), 2u);
    EXPECT_NE(ReadText("tidal.brf").find("\r\n0 9.6\r\n"), std::string::npos);
}

TEST_F(BridgeFormTest, ClosingTheProgramWithoutSavingTheBridgeData) {
    TypeRows(*FormGrid("StringGrid1"), {{"0", "1"}});
    // Changes the project as well, so that closing has two things to ask about. The choices are
    // used in the order of the questions, bridge data first.
    TypeInto("ProjectEd", "Edited");
    // Neither the bridge data nor the project.
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard, TDialogs::SaveChoice::Discard};
    EXPECT_TRUE(Window().close());
    ASSERT_EQ(dialogs_.Questions.size(), 2u);
    EXPECT_EQ(dialogs_.Questions[0].Text, "Bridge/roadway data NONAME has changed, save?");
    EXPECT_EQ(dialogs_.Questions[1].Text, "NONAME has changed, save?");
    EXPECT_TRUE(dialogs_.SaveNames.empty());
}

TEST_F(BridgeFormTest, InsertAndDeleteRowRenumberAndAFullGridRefuses) {
    TDataGrid* deck = FormGrid("StringGrid2");
    TypeRows(*deck, {{"1", "11", "21"}, {"2", "12", "22"}});
    // Insert and Delete act on the row of the current cell, here the first.
    deck->setCurrentIndex(deck->Model().index(0, 3));
    Form().Button3Click();
    // FilledRows stops at the first blank row, so it returns nothing although both typed rows
    // still exist one place lower.
    EXPECT_EQ(FilledRows(*deck), Rows{});  // row 1 is empty now
    EXPECT_EQ(deck->Model().CellText(1, 3), "21");
    EXPECT_EQ(deck->Model().data(deck->Model().index(2, 0), Qt::DisplayRole).toString(), "3");
    EXPECT_EQ(deck->Model().rowCount(), 500);  // the insertion dropped the empty last row
    // Removes the blank row just inserted, so the typed rows move back up to their old places.
    Form().Button4Click();
    EXPECT_EQ(FilledRows(*deck), (Rows{{"1", "11", "21"}, {"2", "12", "22"}}));
    EXPECT_EQ(deck->Model().data(deck->Model().index(1, 0), Qt::DisplayRole).toString(), "2");
    Form().Button4Click();
    // Deleting adds no blank row at the end, so after the insertion kept the count at 500, two
    // deletions bring it to 498.
    EXPECT_EQ(deck->Model().rowCount(), 498);
    EXPECT_EQ(FilledRows(*deck), (Rows{{"2", "12", "22"}}));

    TDataGrid* section = FormGrid("StringGrid1");
    // Fills the last row too, so an insertion has no blank row to drop and could only make room by
    // losing data.
    Rows full(500, {"1", "2"});
    TypeRows(*section, full);
    section->setCurrentIndex(section->Model().index(10, 1));
    Form().Button1Click();
    EXPECT_EQ(dialogs_.ErrorTexts(), std::vector<QString>{"The table is full: at most 500 rows"});
    EXPECT_EQ(FilledRows(*section).size(), 500u);
}

TEST_F(BridgeFormTest, CellRangesCopyAndPasteAcrossTheDeckColumns) {
    TDataGrid* deck = FormGrid("StringGrid2");
    deck->setCurrentIndex(deck->Model().index(0, 1));
    deck->Paste("40\t10.5\t7.5\r\n60\t10.8\t7.8\r\n");
    EXPECT_EQ(FilledRows(*deck), (Rows{{"40", "10.5", "7.5"}, {"60", "10.8", "7.8"}}));
    // The pasted range is what gets copied, with no selection step in between. Paste accepts CR
    // LF, while the copied text ends its lines with LF.
    EXPECT_EQ(deck->CopyText(), "40\t10.5\t7.5\n60\t10.8\t7.8\n");

    // A fourth column has nowhere to go; rows past 500 are refused.
    deck->setCurrentIndex(deck->Model().index(2, 2));
    // From column 2 there is room for two values: "1" goes to column 2, "2" to column 3, and "3"
    // is dropped without an error.
    deck->Paste("1\t2\t3\n");
    EXPECT_EQ(deck->Model().CellText(2, 2), "1");
    EXPECT_EQ(deck->Model().CellText(2, 3), "2");
    // Index 499 is the last row, so the second pasted line would need a row 501. Paste reports
    // this by throwing, which the test sees because it calls Paste directly.
    deck->setCurrentIndex(deck->Model().index(499, 1));
    EXPECT_THROW(deck->Paste("1\n2\n"), BrenvaleError);
}

TEST_F(BridgeFormTest, CancelKeepsTheBridgeDataAndTheProgram) {
    TypeRows(*FormGrid("StringGrid1"), {{"0", "1"}});
    // One Cancel for each step below that would replace or drop the data: New, Open, Import HECRAS
    // and closing the program.
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Cancel, TDialogs::SaveChoice::Cancel,
                            TDialogs::SaveChoice::Cancel, TDialogs::SaveChoice::Cancel};
    FormAction("New1")->trigger();
    FormAction("Open1")->trigger();
    FormAction("ImportHECRAS1")->trigger();
    EXPECT_FALSE(Window().close());
    // Four questions also show that Cancel leaves the data marked as changed; otherwise the later
    // steps would not ask.
    EXPECT_EQ(dialogs_.Questions.size(), 4u);
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid1")), (Rows{{"0", "1"}}));
    EXPECT_TRUE(dialogs_.Messages.empty());
}

TEST_F(BridgeFormTest, SaveAsksBeforeReplacingAFileChangedOnDisk) {
    const QString tidal = CopyExampleBrf("tidal.brf");
    OpenBrf(tidal);
    FormGrid("StringGrid1")->Model().SetCellText(0, 2, "9.6");
    // Changes the file behind the form's back after it was opened, which is what Save has to
    // notice.
    WriteText("tidal.brf", "0 0\r\n");
    dialogs_.Answers = {false};
    FormAction("Save1")->trigger();
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Text,
              tidal + " has changed on disk since it was opened or saved here. Replace it?");
    EXPECT_EQ(ReadText("tidal.brf"), "0 0\r\n");
    // The refused Save has kept the edit in the grid, so the same action writes it once the answer
    // is yes.
    dialogs_.Answers = {true};
    FormAction("Save1")->trigger();
    EXPECT_NE(ReadText("tidal.brf").find("\r\n0 9.6\r\n"), std::string::npos);
}

}  // namespace
}  // namespace brenvale
