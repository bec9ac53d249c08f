/*
 * Runs the main window's file commands on real files in a test folder: New, Open, Save, Save As,
 * the recent files, the command line project and the question before unsaved edits are lost. A
 * test queues the answers in dialogs_ before it triggers an action, because the window asks for
 * them while the action runs. What the window asked and reported is then read from Questions,
 * Messages and ErrorTexts. Saved files are compared with the core's own text or searched for
 * single lines, which end in CR LF.
 */
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>
#include <QTabWidget>
#include <functional>

#include "project/collect_inputs.h"
#include "project/project_file.h"
#include "ui/data_grid.h"
#include "ui/mru_menu.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

using Choice = TDialogs::SaveChoice;

class WindowFilesTest : public WindowTest {
  protected:
    // An example project copied into the test folder; its full name.
    QString CopyExample(const char* example, const QString& name) {
        // QFile::copy does not replace an existing file, so a name serves for one copy per test
        // folder.
        QFile::copy(QString(BRENVALE_SOURCE_DIR) + "/examples/" + example, Path(name));
        // The copy takes over the example's permissions. Where the source tree is read-only, the
        // tests could not save over it without this.
        QFile::setPermissions(Path(name), QFile::ReadOwner | QFile::WriteOwner);
        return Path(name);
    }

    QString Open(const QString& fileName) {
        // The name is queued first because the trigger runs the dialog. A null name stands for a
        // cancelled dialog, and a name the window does not ask for stays in the queue.
        dialogs_.OpenNames.push_back(fileName);
        Action("Open1")->trigger();
        return fileName;
    }

    // The file text the core writes for an example after collecting it.
    static std::string CollectedText(const char* example) {
        // Takes the example through the core without the window. The inputs have to be collected
        // before the text is made; the result then serves as the exact bytes a save must produce.
        Project project = test::ExampleProject(example);
        CollectInputs(project.Inputs, project.Data);
        return ProjectFileText(project);
    }
};

TEST_F(WindowFilesTest, OpenFillsTheWindowAndSaveAsWritesItBack) {
    const QString oyster = Open(CopyExample("oyster-creek.brv", "oyster.brv"));
    EXPECT_TRUE(dialogs_.Messages.empty());
    // Nothing open and no folder used yet: the documents folder, never the program's.
    EXPECT_EQ(dialogs_.LastFolder,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(dialogs_.LastFilter, "Brenvale file *.brv (*.brv)");
    // Open puts a prefix before the file name. Save As below sets the bare name instead, and the
    // Save after it leaves that as it is.
    EXPECT_EQ(Window().windowTitle(), "BRENVALE2SCOUR:" + oyster + "[*]");
    EXPECT_EQ(Window().ProjectFileName(), oyster);
    EXPECT_EQ(Field("ETimeEd")->text(), "48");
    EXPECT_EQ(Field("HWELEd")->text(), "");
    EXPECT_EQ(Field("D50Size")->text(), "0.003");
    EXPECT_TRUE(Button("RadioButton4")->isChecked());
    // Rows count from 0, so 36 is the 37th row and the last one filled; row 37 must be blank.
    EXPECT_EQ(Grid("StringGrid3")->Model().CellText(36, 2), "321");
    EXPECT_EQ(Grid("StringGrid3")->Model().CellText(37, 1), "");
    EXPECT_EQ(Window().RecentFiles().Files(), QStringList({oyster}));

    // The name has no extension, so .brv is added, and the caption and the recent files carry the
    // completed name.
    dialogs_.SaveNames.push_back(Path("crossing"));
    Action("Saveas1")->trigger();
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
    EXPECT_EQ(ReadText("crossing.brv"), CollectedText("oyster-creek"));
    EXPECT_EQ(Window().windowTitle(), Path("crossing.brv") + "[*]");
    EXPECT_EQ(Window().RecentFiles().Files(), QStringList({Path("crossing.brv"), oyster}));

    // Save keeps the caption and writes the edit.
    TypeInto("ProjectEd", "Renamed");
    Action("Save1")->trigger();
    EXPECT_EQ(Window().windowTitle(), Path("crossing.brv") + "[*]");
    // The project name is the first line of the file: 7 letters and CR LF make 9 characters.
    EXPECT_EQ(ReadText("crossing.brv").substr(0, 9), "Renamed\r\n");
    EXPECT_TRUE(Window().close());  // saved: nothing to ask
    EXPECT_TRUE(dialogs_.Questions.empty());
}

TEST_F(WindowFilesTest, SaveTakesTheCellStillBeingEdited) {
    Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    Window().show();
    TDataGrid* basin = Grid("StringGrid1");
    basin->setCurrentIndex(basin->Model().index(0, 2));
    // The editor is opened and not closed again, so its text is not yet in the model. Save has to
    // commit the open editor first, or the file keeps the old 0.
    basin->edit(basin->currentIndex());
    auto* editor = basin->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("7.5");
    Action("Save1")->trigger();
    // The example's first basin row is -2 with 0 beside it. The search takes in the whole line, so
    // the new value must stand in that row.
    EXPECT_NE(ReadText("mill.brv").find("\r\n-2 7.5\r\n"), std::string::npos);
}

TEST_F(WindowFilesTest, SaveAsKeepsANameWhoseFolderHoldsADot) {
    QDir(dir_.path()).mkdir("v1.2");
    Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    dialogs_.SaveNames.push_back(Path("v1.2/crossing"));
    Action("Saveas1")->trigger();
    // The chosen path already holds a dot, in the folder v1.2, so no .brv is added and the file
    // gets exactly the name that was given.
    EXPECT_TRUE(QFile::exists(Path("v1.2/crossing")));
    EXPECT_EQ(ReadText("v1.2/crossing"), CollectedText("mill-inlet-metric"));
}

TEST_F(WindowFilesTest, SaveAsAsksBeforeTheAddedExtensionReplacesAFile) {
    Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    WriteText("other.brv", "keep me");
    // The file dialog was given "other", a name that does not exist. Only after adding .brv does
    // the window meet the existing file, so it has to ask by itself.
    dialogs_.SaveNames.push_back(Path("other"));
    dialogs_.Answers = {false};
    Action("Saveas1")->trigger();
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Text,
              Path("other.brv") + " already exists. Do you want to replace it?");
    EXPECT_EQ(ReadText("other.brv"), "keep me");
    // A declined Save As must not rename the open project either.
    EXPECT_EQ(Window().ProjectFileName(), Path("mill.brv"));
}

TEST_F(WindowFilesTest, NewClearsEverythingButTheChoicesAndTheGridSizes) {
    Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    // Row 190 lies far below the example's 8 basin rows, so the button acts on blank rows and New
    // has nothing to ask about.
    Grid("StringGrid1")->setCurrentIndex(Grid("StringGrid1")->Model().index(190, 1));
    Button("Button2")->click();  // an empty row: the project stays unchanged
    Output()->AppendLines({"old report"});
    Action("New1")->trigger();
    EXPECT_TRUE(dialogs_.Questions.empty());
    for (const char* name : {"ProjectEd", "ETimeEd", "TidePEd", "PeakTEd", "txtYSM", "CwEd"}) {
        EXPECT_EQ(Field(name)->text(), "") << name;
    }
    EXPECT_TRUE(Button("RadioButton2")->isChecked());  // metric, as the file had it
    // This is the row count the button left: New empties the cells and does not restore the number
    // of rows.
    EXPECT_EQ(Grid("StringGrid1")->Model().rowCount(), 199);
    EXPECT_EQ(Grid("StringGrid1")->Model().CellText(0, 1), "");
    EXPECT_EQ(Output()->Text(), "");
    EXPECT_EQ(Window().windowTitle(), "BRENVALE2SCOUR:NONAME[*]");
    EXPECT_EQ(Window().ProjectFileName(), "NONAME");
}

TEST_F(WindowFilesTest, OpeningAShorterProjectLeavesOnlyItsRows) {
    Open(CopyExample("oyster-creek.brv", "oyster.brv"));
    Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    // The second project has no hydrograph rows, so the rows of the first one must be gone and not
    // just hidden behind another option.
    EXPECT_EQ(Grid("StringGrid3")->Model().CellText(0, 1), "");
    EXPECT_EQ(Grid("StringGrid1")->Model().CellText(7, 1), "5");
    // The basin table ends at index 7. Its further rows would still show the first project's
    // values if only the new rows were written.
    EXPECT_EQ(Grid("StringGrid1")->Model().CellText(8, 1), "");
    EXPECT_EQ(Grid("StringGrid1")->Model().CellText(10, 2), "");
    EXPECT_EQ(Field("QEd")->text(), "12");
    EXPECT_EQ(Field("CwEd")->text(), "");
}

TEST_F(WindowFilesTest, CommandLineProjectOpensAsFileOpen) {
    CopyExample("oyster-creek.brv", "crossing.brv");
    // The name comes without its extension, and the caption below shows that .brv was added, as
    // Save As does.
    Window().OpenProjectCommand(Path("crossing"));
    EXPECT_TRUE(dialogs_.Messages.empty());
    EXPECT_EQ(Window().windowTitle(), "BRENVALE2SCOUR:" + Path("crossing.brv") + "[*]");
}

TEST_F(WindowFilesTest, AFailedSaveKeepsTheFileAndTheChangedMark) {
    const QString mill = Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    const std::string before = ReadText("mill.brv");
    TypeInto("D50Size", "0,3");  // the scour line cannot carry a comma
    Action("Save1")->trigger();
    ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u);
    EXPECT_EQ(dialogs_.ErrorTexts()[0], "Input Error: D50 Size");
    // The bad field has to be found before the file is opened for writing, or the old project
    // would be lost to a failed save.
    EXPECT_EQ(ReadText("mill.brv"), before);

    dialogs_.SaveNames.push_back(Path("no/such/folder/x.brv"));
    Action("Saveas1")->trigger();
    TypeInto("D50Size", "0.3");
    dialogs_.SaveNames.push_back(Path("no/such/folder/x.brv"));
    Action("Saveas1")->trigger();
    // One error from the Save, one from the Save As with the comma still in the field, and one
    // with the field corrected, where the missing folder is the cause.
    EXPECT_EQ(dialogs_.ErrorTexts().size(), 3u);
    EXPECT_EQ(Window().ProjectFileName(), mill);

    // The edit was not saved by any of the three attempts, so closing still has to ask.
    dialogs_.SaveChoices = {Choice::Discard};
    EXPECT_TRUE(Window().close());
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Text, mill + " has changed, save?");
}

// "[*]" in the caption: the title bar shows the mark while the project has unsaved edits.
TEST_F(WindowFilesTest, TheTitleBarMarksUnsavedEdits) {
    EXPECT_FALSE(Window().isWindowModified());
    Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    EXPECT_FALSE(Window().isWindowModified());
    EXPECT_TRUE(Window().windowTitle().endsWith("[*]"));
    // The edits come in by different ways: a typed field, a direct write to the table's model, a
    // row button and an option button. A way that is not connected to the mark fails under its own
    // name.
    const struct {
        const char* edit;
        std::function<void()> make;
    } edits[] = {
        {"field", [this] { TypeInto("ProjectEd", "Revised"); }},
        {"cell", [this] { Grid("StringGrid1")->Model().SetCellText(0, 2, "0.001"); }},
        {"row", [this] { Button("Button2")->click(); }},
        {"choice", [this] { Button("RadioButton1")->click(); }},
    };
    for (const auto& edit : edits) {
        edit.make();
        EXPECT_TRUE(Window().isWindowModified()) << edit.edit;
        // Saving clears the mark, so the next edit starts from an unmarked window and has to set
        // it by itself.
        Action("Save1")->trigger();
        ASSERT_TRUE(dialogs_.Messages.empty()) << edit.edit;
        EXPECT_FALSE(Window().isWindowModified()) << edit.edit;
    }
    // A failed save keeps the mark; New clears it, as does Open.
    TypeInto("D50Size", "0,3");
    Action("Save1")->trigger();
    EXPECT_TRUE(Window().isWindowModified());
    // The failed save left the edit in place, so New asks first, and Discard lets it go on.
    dialogs_.SaveChoices = {Choice::Discard};
    Action("New1")->trigger();
    EXPECT_FALSE(Window().isWindowModified());
    TypeInto("ProjectEd", "Unnamed");
    EXPECT_TRUE(Window().isWindowModified());
    // The typed name is a new edit, so Open asks as well and needs a choice of its own.
    dialogs_.SaveChoices = {Choice::Discard};
    Open(Path("mill.brv"));
    EXPECT_FALSE(Window().isWindowModified());
}

TEST_F(WindowFilesTest, CloseCheckAsksOnlyAboutRealChanges) {
    const QString mill = Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    // close() runs the check and returns whether it was accepted. The window object lives on, so
    // the test can edit and close it again.
    EXPECT_TRUE(Window().close());
    EXPECT_TRUE(dialogs_.Questions.empty());

    // A basin value moved by less than 0.0001 is no change; by 0.001 it is.
    Grid("StringGrid1")->Model().SetCellText(0, 2, "0.00005");
    EXPECT_TRUE(Window().close());
    EXPECT_TRUE(dialogs_.Questions.empty());
    // The cell held 0 when the file was opened, so the written value is also the size of the
    // change: 0.00005 stays below the limit and 0.001 passes it.
    Grid("StringGrid1")->Model().SetCellText(0, 2, "0.001");
    dialogs_.SaveChoices = {Choice::Save};
    EXPECT_TRUE(Window().close());
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Text, mill + " has changed, save?");
    // Choosing Save wrote the new value before the window closed, and the row after it is as it
    // was.
    EXPECT_NE(ReadText("mill.brv").find("\r\n-2 0.001\r\n-1 45000\r\n"), std::string::npos);
}

TEST_F(WindowFilesTest, AFileWhoseCountsTakeInABlankRowClosesWithoutAQuestion) {
    CopyExample("mill-inlet-metric.brv", "mill.brv");
    std::string bytes = ReadText("mill.brv");
    // The basin count goes from 8 to 9, and the next step puts a blank line before the last basin
    // row. The nine counted lines are then eight filled rows and a blank one.
    bytes.replace(bytes.find("\r\n0 8 7 5\r\n"), 11, "\r\n0 9 7 5\r\n");
    // The length is that of the text searched for, 2 + 8 + 2 = 12 characters, and not that of the
    // longer replacement.
    bytes.replace(bytes.find("\r\n5 800000\r\n"), 12, "\r\n\r\n5 800000\r\n");
    WriteText("mill.brv", bytes);
    Open(Path("mill.brv"));
    ASSERT_TRUE(dialogs_.Messages.empty());
    // The blank line takes index 7 and moves the last row from 7 to 8.
    EXPECT_EQ(Grid("StringGrid1")->Model().CellText(8, 1), "5");  // shown, though not counted
    EXPECT_TRUE(Window().close());
    EXPECT_TRUE(dialogs_.Questions.empty());
}

TEST_F(WindowFilesTest, CloseCheckOfAnEditedTitleSavesOnYes) {
    Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    TypeInto("ProjectEd", "Spring tide, revised");
    dialogs_.SaveChoices = {Choice::Save};
    EXPECT_TRUE(Window().close());
    // The comma in the title reaches the file as typed; 20 characters and CR LF make 22.
    EXPECT_EQ(ReadText("mill.brv").substr(0, 22), "Spring tide, revised\r\n");
}

TEST_F(WindowFilesTest, UnnamedProjectWithOnlyTableEditsClosesWithoutAQuestion) {
    // With no file behind the project, a value in a table does not raise the question by itself,
    // unlike the whole project typed in in the next test.
    Grid("StringGrid1")->Model().SetCellText(0, 1, "1");
    EXPECT_TRUE(Window().close());
    EXPECT_TRUE(dialogs_.Questions.empty());
}

TEST_F(WindowFilesTest, UnnamedEditedProjectStaysOpenWhenTheSaveIsCancelled) {
    TypeProject(test::ExampleProject("mill-inlet-metric"));
    // One close uses both queues: Save answers the question, then the null name cancels the file
    // dialog. As nothing was saved, the window must stay open.
    dialogs_.SaveChoices = {Choice::Save};
    dialogs_.SaveNames.push_back(QString());
    EXPECT_FALSE(Window().close());
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Text, "NONAME has changed, save?");

    // Yes with inputs that do not convert: the field's question decides.
    TypeInto("TStepEd", "");
    dialogs_.SaveChoices = {Choice::Save};
    dialogs_.Answers = {false};
    EXPECT_FALSE(Window().close());
    // The first close asked once. The second asked twice: whether to save, and then whether to
    // leave in spite of the field, which was answered with no.
    ASSERT_EQ(dialogs_.Questions.size(), 3u);
    EXPECT_EQ(dialogs_.Questions[2].Text, "Error: Time step, exist without save?");

    dialogs_.SaveChoices = {Choice::Discard};
    EXPECT_TRUE(Window().close());
}

TEST_F(WindowFilesTest, CloseCheckNamesTheFieldThatDoesNotConvert) {
    CopyExample("mill-inlet-metric.brv", "mill.brv");
    std::string bytes = ReadText("mill.brv");
    // This is the first line that holds a 0 alone. The 4 characters replaced are the line feed
    // before it, the 0 and its CR LF.
    bytes.replace(bytes.find("\n0\r\n"), 4, "\nzero\r\n");  // the starting time
    WriteText("mill.brv", bytes);
    Open(Path("mill.brv"));
    // Opening keeps the text as it stands; that it is no number comes up only when the close check
    // converts it.
    EXPECT_EQ(Field("STimeEd")->text(), "zero");
    // One answer for each close: no keeps the window open, and yes closes it although the field
    // still does not convert.
    dialogs_.Answers = {false, true};
    EXPECT_FALSE(Window().close());
    EXPECT_TRUE(Window().close());
    ASSERT_EQ(dialogs_.Questions.size(), 2u);
    EXPECT_EQ(dialogs_.Questions[0].Text, "Error: Starting time, exist without save?");
}

TEST_F(WindowFilesTest, RecentFilesAreKeptAcrossStarts) {
    const QString oyster = CopyExample("oyster-creek.brv", "oyster.brv");
    const QString mill = CopyExample("mill-inlet-metric.brv", "mill.brv");
    Open(oyster);
    Open(mill);
    QMenu* file = Window().findChild<QMenu*>("File1");
    ASSERT_NE(file, nullptr);
    // The recent files stand at the end of the File menu with the newest first, so the last action
    // is the older of the two.
    EXPECT_EQ(file->actions().last()->text(), "&2 " + oyster);

    // A missing file moves to the top and nothing else happens.
    QFile::remove(oyster);
    file->actions().last()->trigger();
    EXPECT_TRUE(dialogs_.Messages.empty());
    EXPECT_EQ(Window().ProjectFileName(), mill);
    // The missing file is now first, which makes mill the last entry of the menu for the step
    // after the restart.
    EXPECT_EQ(Window().RecentFiles().Files(), QStringList({oyster, mill}));

    Restart();
    EXPECT_EQ(Window().RecentFiles().Files(), QStringList({oyster, mill}));
    // The earlier menu belonged to the window before Restart, so it has to be looked up again.
    file = Window().findChild<QMenu*>("File1");
    file->actions().last()->trigger();  // mill exists: it opens
    EXPECT_EQ(Window().ProjectFileName(), mill);
    EXPECT_EQ(Window().RecentFiles().Files(), QStringList({mill, oyster}));
}

TEST_F(WindowFilesTest, NewAndOpenAskBeforeDroppingUnsavedEdits) {
    const QString mill = Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    TypeInto("ProjectEd", "Edited");
    dialogs_.SaveChoices = {Choice::Save};
    Action("New1")->trigger();
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Text, mill + " has changed, save?");
    // New saved the edit to the old file before it cleared the window; in the other order the edit
    // would be gone.
    EXPECT_EQ(ReadText("mill.brv").substr(0, 8), "Edited\r\n");
    EXPECT_EQ(Window().ProjectFileName(), "NONAME");

    TypeInto("ProjectEd", "Typed");
    dialogs_.SaveChoices = {Choice::Discard};
    Open(mill);
    // "Typed" was discarded, so the field shows what the save before New had put in the file.
    EXPECT_EQ(Field("ProjectEd")->text(), "Edited");
}

TEST_F(WindowFilesTest, CancelKeepsTheProjectAndItsEdits) {
    const QString mill = Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    const std::string before = ReadText("mill.brv");
    TypeInto("ProjectEd", "Edited");
    // One Cancel for each of the three commands that follow: close, New and Open.
    dialogs_.SaveChoices = {Choice::Cancel, Choice::Cancel, Choice::Cancel};
    EXPECT_FALSE(Window().close());
    Action("New1")->trigger();
    Open(mill);  // the open dialog is never shown
    EXPECT_EQ(dialogs_.Questions.size(), 3u);
    // The name queued by Open was not taken, so the command stopped at the question.
    EXPECT_EQ(dialogs_.OpenNames.size(), 1u);
    dialogs_.OpenNames.clear();
    EXPECT_EQ(Field("ProjectEd")->text(), "Edited");
    EXPECT_TRUE(Field("ProjectEd")->isModified());
    EXPECT_EQ(Window().ProjectFileName(), mill);
    EXPECT_EQ(ReadText("mill.brv"), before);
    EXPECT_TRUE(dialogs_.Messages.empty());
}

// A file that is not a project, or not all of one, is refused whole: the open project, its file
// name, its edits and its history stay as they were, and the message names the file and the
// line.
TEST_F(WindowFilesTest, AFailedOpenLeavesTheProjectItsEditsAndItsHistory) {
    const QString mill = Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    const std::string text = ReadText("mill.brv");
    TDataGrid* basin = Grid("StringGrid1");
    basin->setCurrentIndex(basin->Model().index(0, 1));
    // Replaces the first basin row, -2 and 0, by 7 and 700 as one step of the history, which the
    // end of the test undoes.
    basin->Paste("7\t700\n");
    TypeInto("ProjectEd", "Edited");
    const QString caption = Window().windowTitle();

    // Its first 7 lines, and its first 17 (the basin table's first 2 rows of 8).
    const auto lines = [&text](int count) {
        // Each round finds the next CR LF and steps over its two characters, so the result ends
        // with a complete line. count must not be larger than the number of lines, since a find
        // without a match gives npos.
        size_t end = 0;
        for (int i = 0; i < count; ++i) {
            end = text.find("\r\n", end) + 2;
        }
        return text.substr(0, end);
    };
    WriteText("picture.brv", "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\rIHDR", 8));
    WriteText("readme.brv", "# Brenvale\n\nA desktop tool for road crossings.\n");
    WriteText("head.brv", lines(7));
    WriteText("rows.brv", lines(17));
    const QString notAProject =
        ", line 2: not a project file (a project's line 2 is its unit code, 1 for English or 2 "
        "for Metric units)";
    const struct {
        const char* name;
        QString message;
    } cases[] = {
        {"picture.brv", Path("picture.brv") + notAProject},
        {"readme.brv", Path("readme.brv") + notAProject},
        {"head.brv", "Unexpected end of file \"" + Path("head.brv") +
                         "\" after line 7, before the table row counts"},
        {"rows.brv", "Unexpected end of file \"" + Path("rows.brv") +
                         "\": the tidal basin table has 2 of 8 rows"},
    };
    for (const auto& c : cases) {
        // The edits are still unsaved in each case, so each Open asks. Discard permits the loss,
        // yet the edits must stay, because the new file turns out to be unreadable.
        dialogs_.SaveChoices = {Choice::Discard};
        dialogs_.Messages.clear();
        Open(Path(c.name));
        EXPECT_EQ(dialogs_.ErrorTexts(), std::vector<QString>{c.message}) << c.name;
        EXPECT_EQ(Window().ProjectFileName(), mill) << c.name;
        EXPECT_EQ(Window().windowTitle(), caption) << c.name;
        EXPECT_EQ(Field("ProjectEd")->text(), "Edited") << c.name;
        EXPECT_TRUE(Field("ProjectEd")->isModified()) << c.name;
        EXPECT_EQ(basin->Model().CellText(0, 1), "7") << c.name;
        // A file that could not be opened must not enter the recent files.
        EXPECT_EQ(Window().RecentFiles().Files(), QStringList({mill})) << c.name;
    }
    // The history is the open project's still: the paste is undone.
    Action("Undo1")->trigger();
    // One undo puts back both cells of the pasted row. Had a failed open reset the history, there
    // would be nothing to undo.
    EXPECT_EQ(basin->Model().CellText(0, 1), "-2");
    EXPECT_EQ(basin->Model().CellText(0, 2), "0");
}

TEST_F(WindowFilesTest, FileDialogsStartInTheProjectsFolderElseTheLastOneUsed) {
    QDir(dir_.path()).mkpath("a/b");
    const QString mill = CopyExample("mill-inlet-metric.brv", "a/b/mill.brv");
    Open(mill);
    // The dialog is cancelled, since only the folder it starts in matters here.
    dialogs_.SaveNames.push_back(QString());
    Action("Saveas1")->trigger();
    EXPECT_EQ(dialogs_.LastFolder, Path("a/b"));

    // New takes away the project's own folder, so the next dialog has to fall back on the one used
    // last.
    Action("New1")->trigger();
    Open(QString());  // cancelled
    EXPECT_EQ(dialogs_.LastFolder, Path("a/b"));

    // The last folder is kept in the settings file for the next start, and serves the
    // bridge/roadway window too.
    Restart();
    Open(QString());
    EXPECT_EQ(dialogs_.LastFolder, Path("a/b"));
    Action("ImportBridgeDatafromHECRAS1")->trigger();
    auto* bridge = Window().findChild<QMainWindow*>("BridgeForm");
    ASSERT_NE(bridge, nullptr);
    // The bridge/roadway window asks through the same dialogs_, so its Open takes its answer from
    // the same queue.
    dialogs_.OpenNames.push_back(QString());
    bridge->findChild<QAction*>("Open1")->trigger();
    EXPECT_EQ(dialogs_.LastFolder, Path("a/b"));
    EXPECT_TRUE(dialogs_.Messages.empty());
}

TEST_F(WindowFilesTest, SaveAsksBeforeReplacingAFileChangedOnDisk) {
    const QString mill = Open(CopyExample("mill-inlet-metric.brv", "mill.brv"));
    TypeInto("ProjectEd", "Mine");
    // Written past the window while an edit is waiting, so the file no longer holds what was
    // opened.
    WriteText("mill.brv", "Theirs, saved meanwhile\r\n");
    dialogs_.Answers = {false};
    Action("Save1")->trigger();
    ASSERT_EQ(dialogs_.Questions.size(), 1u);
    EXPECT_EQ(dialogs_.Questions[0].Text,
              mill + " has changed on disk since it was opened or saved here. Replace it?");
    EXPECT_EQ(ReadText("mill.brv"), "Theirs, saved meanwhile\r\n");
    // Declining must keep both sides: the other text in the file and the unsaved edit in the
    // window.
    EXPECT_TRUE(Field("ProjectEd")->isModified());

    dialogs_.Answers = {true};
    Action("Save1")->trigger();
    EXPECT_EQ(ReadText("mill.brv").substr(0, 6), "Mine\r\n");
    // What this window wrote itself is no change on disk.
    TypeInto("ProjectEd", "Mine again");
    Action("Save1")->trigger();
    // Still the two questions from before. The save that replaced the file also renewed what the
    // window compares with, so this one had nothing to ask.
    EXPECT_EQ(dialogs_.Questions.size(), 2u);
    EXPECT_EQ(ReadText("mill.brv").substr(0, 12), "Mine again\r\n");
}

}  // namespace
}  // namespace brenvale
