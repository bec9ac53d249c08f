/*
 * Tests the two commands that move whole tables: the HEC-RAS import into the bridge/roadway
 * window, and the generation of the main window's roadway and opening grids. Expected rows mostly
 * come from calling the geometry functions directly, so the tests show that the windows carry the
 * same texts. Grid names repeat: Grid looks in the main window, where StringGrid4 is the roadway
 * and StringGrid2 the opening, while FormGrid looks in the bridge window, where StringGrid1 is the
 * section and StringGrid2 the deck. Dialog answers are queued before an action, and its messages
 * and questions are read afterwards.
 */
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>
#include <optional>

#include "bridge_form_fixture.h"
#include "geometry/bridge_file.h"
#include "geometry/hecras_import.h"
#include "geometry/table_generation.h"
#include "support/river_models.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"

namespace brenvale {
namespace {

using Rows = std::vector<std::vector<std::string>>;

const QString Fixtures = QString(BRENVALE_SOURCE_DIR) + "/tests/data/hecras/";
const QString Models = QString::fromStdString(test::RiverModels());

// Puts the cells in the grid's column order, so that the result compares directly with FilledRows.
Rows AsRows(const std::vector<GridRow>& rows) {
    Rows cells;
    for (const GridRow& row : rows) {
        cells.push_back({row.Col1, row.Col2});
    }
    return cells;
}

Rows SectionRows(const BridgeRoadwayTexts& texts) {
    Rows cells;
    for (const SectionRowText& row : texts.Section) {
        cells.push_back({row.Station, row.Elevation});
    }
    return cells;
}

// The order is station, high chord, low chord, as in the deck grid; swapping the chords would
// still compile.
Rows DeckRows(const BridgeRoadwayTexts& texts) {
    Rows cells;
    for (const DeckRowText& row : texts.Deck) {
        cells.push_back({row.Station, row.HighChord, row.LowChord});
    }
    return cells;
}

// Reads the model again without the window, so the expected texts do not depend on what the grids
// hold.
BridgeRoadwayTexts Imported(const QString& project, double station) {
    const THECRasGeometry geometry(project.toStdString());
    return ImportBridgeTexts(geometry, BridgeIndexAtStation(geometry, station));
}

// A V-shaped section 20 wide and 10 deep with sides of slope 1, under a deck from station 5 to 15
// with its low chord at 8 and its top at 12. The tables expected below follow from these numbers.
const Rows Section = {{"0", "10"}, {"10", "0"}, {"20", "10"}};
const Rows Deck = {{"5", "12", "8"}, {"15", "12", "8"}};

class BridgeTablesTest : public BridgeFormTest {
  protected:
    // Texts in the main window's roadway and bridge opening grids before a command.
    void FillMainGrids() {
        for (const char* name : {"StringGrid4", "StringGrid2"}) {
            TGridModel& model = Grid(name)->Model();
            // The first rows get overwritten by a new table; rows 30 and 199 lie below a short one
            // and show whether the command clears the rest of the grid.
            for (int row : {0, 1, 2, 30, 199}) {
                model.SetCellText(row, 1, "old");
                model.SetCellText(row, 2, QString::number(row));
            }
        }
    }
    // Samples the first, a middle and the last filled row as well as the row count, so it holds
    // only after FillMainGrids on a grid of 200 rows.
    bool MainGridUntouched(const char* name) {
        const TGridModel& model = Grid(name)->Model();
        return model.rowCount() == 200 && model.CellText(0, 1) == "old" &&
               model.CellText(30, 2) == "30" && model.CellText(199, 2) == "199";
    }
    // The filled rows of a main-window grid; no other row may hold a text.
    Rows MainRows(const char* name) {
        // FilledRows stops at the first empty row, so old texts further down would go unseen.
        // Counting the filled rows of the whole grid and comparing the two numbers brings them to
        // light.
        const Rows rows = FilledRows(*Grid(name));
        size_t filled = 0;
        for (const std::vector<std::string>& row : Grid(name)->Cells()) {
            filled += row[0].empty() && row[1].empty() ? 0 : 1;
        }
        EXPECT_EQ(filled, rows.size()) << name << ": rows left below the table";
        return rows;
    }
    // Replaces every row of one of the bridge/roadway window's grids.
    void ReplaceRows(const char* name, const Rows& rows) {
        TDataGrid* grid = FormGrid(name);
        // One entry for each row the grid has, so rows beyond the given ones are written empty and
        // wipe what an earlier case left. The given rows must not outnumber the grid's.
        Rows cells(grid->Cells().size());
        std::copy(rows.begin(), rows.end(), cells.begin());
        grid->SetCells(cells);
    }
    // Imports a river model's project; the script answers the station dialog.
    void Import(const QString& project, std::function<void(QDialog&)> script = nullptr) {
        // The file name and the script must be queued before the trigger: the dialogs open and are
        // answered while the action runs, and the import is over when trigger returns.
        dialogs_.OpenNames.push_back(project);
        if (script) {
            dialogs_.ModalScripts.push_back(script);
        }
        FormAction("ImportHECRAS1")->trigger();
    }
    // The station dialog's answer: choose the bridge at the station and Apply.
    static std::function<void(QDialog&)> Choose(const QString& station) {
        // The station is captured by value because the script runs after Choose has returned.
        return [station](QDialog& dialog) {
            auto* tree = dialog.findChild<QTreeWidget*>("TreeView1");
            // Stations are children of a river and reach entry, so the search has to be recursive.
            // The match is exact, so a station such as 100.25 is not found by 100.
            const QList<QTreeWidgetItem*> found =
                tree->findItems(station, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_FALSE(found.isEmpty()) << station.toStdString();
            tree->setCurrentItem(found[0]);
            dialog.findChild<QAbstractButton*>("Button1")->click();
        };
    }
};

TEST_F(BridgeTablesTest, BrenvaleInputDataWritesTheMainWindowsGrids) {
    const QString tidal = CopyExampleBrf("tidal.brf");
    OpenBrf(tidal);
    FillMainGrids();
    // A roadway grid shortened by Delete row gets back the rows the profile needs.
    TGridModel& roadway = Grid("StringGrid4")->Model();
    // Rows go from the end, which also takes the old texts in rows 30 and 199 with them. The
    // opening grid keeps its own, so there the command has to clear them.
    while (roadway.rowCount() > 3) {
        roadway.RemoveRowAt(roadway.rowCount() - 1);
    }
    dialogs_.InputTexts.push_back("0.5");
    FormAction("ideRoutData1")->trigger();
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
    ASSERT_EQ(dialogs_.Inputs.size(), 1u);
    EXPECT_EQ(dialogs_.Inputs[0].Caption, "Elevation Step");
    EXPECT_EQ(dialogs_.Inputs[0].Prompt, "Input Desired Elevation Step for Opening Area: ");
    EXPECT_EQ(dialogs_.Inputs[0].Default, "1.0");

    GeneratedTables expected;
    // The same file and the same step text as the window used, so the comparison covers the way
    // from the window to the grids. The literal cells after it also pin values that do not come
    // from this call.
    GenerateTables(ReadBridgeFile(tidal.toStdString()), "0.5", expected);
    EXPECT_EQ(MainRows("StringGrid4"), AsRows(expected.Roadway));
    EXPECT_EQ(MainRows("StringGrid2"), AsRows(expected.BridgeOpening));
    EXPECT_EQ(Grid("StringGrid4")->Model().CellText(1, 2), "8");
    EXPECT_EQ(Grid("StringGrid2")->Model().CellText(0, 1), "-4.000");
    // Writing a short table must leave the grid at its full size.
    EXPECT_EQ(Grid("StringGrid2")->Model().rowCount(), 200);
}

TEST_F(BridgeTablesTest, TheStepBoxDecidesWhatIsWritten) {
    ReplaceRows("StringGrid1", Section);
    ReplaceRows("StringGrid2", Deck);
    const struct {
        // No value stands for a cancelled box, as distinct from text that was entered.
        std::optional<QString> step;
        QString error;
        bool roadwayWritten;
        bool openingWritten;
    } cases[] = {
        {std::nullopt, "", false, false},  // cancelled: nothing is written
        {"abc", "Input error", false, false},
        // Both tables or neither: a step too small leaves the roadway as it was too.
        {"0", "Step too small and generate more than 200 data points", false, false},
        {"3", "", true, true},
    };
    for (const auto& c : cases) {
        const QString step = c.step.value_or("cancel");
        // Refilled for every case, so that tables written by one case cannot pass for the
        // untouched or written state of the next.
        FillMainGrids();
        dialogs_.Messages.clear();
        // One answer for the one box this case opens; an empty optional cancels it.
        dialogs_.InputTexts.push_back(c.step);
        FormAction("ideRoutData1")->trigger();
        const std::vector<QString> errors = dialogs_.ErrorTexts();
        EXPECT_EQ(errors.empty() ? QString() : errors[0], c.error) << step.toStdString();
        EXPECT_EQ(MainGridUntouched("StringGrid4"), !c.roadwayWritten) << step.toStdString();
        EXPECT_EQ(MainGridUntouched("StringGrid2"), !c.openingWritten) << step.toStdString();
        if (c.roadwayWritten) {
            // Stations 0 and 20 lie outside the deck and keep the ground's 10. From 5 to 15 the
            // road runs on the deck's top at 12, so the section's low point at station 10 drops
            // out.
            EXPECT_EQ(MainRows("StringGrid4"),
                      (Rows{{"0", "10"}, {"5", "12"}, {"15", "12"}, {"20", "10"}}));
        }
        if (c.openingWritten) {
            // At elevation 3 the V is 6 wide and its area 9. At 6 the full V would have 36, but
            // the two corners outside stations 5 and 15 take 0.5 each, leaving 35. The next step
            // would be 9, above the low chord, so the table ends at 8 with 64 - 2 x 4.5 = 55.
            EXPECT_EQ(MainRows("StringGrid2"), (Rows{{"0.000", "0.000"},
                                                     {"3.000", "9.000"},
                                                     {"6.000", "35.000"},
                                                     {"8.000", "55.000"}}));
        }
    }
}

// No step is queued, and the empty list of inputs at the end proves that each refusal came before
// the box was shown.
TEST_F(BridgeTablesTest, BridgeDataThatCannotMakeTablesStopBeforeTheStepBox) {
    const struct {
        Rows section;
        Rows deck;
        QString error;
    } cases[] = {
        {{{"0", "10"}, {"x", "0"}}, Deck, "Input Error: Stream section station"},
        {Section, {{"5", "", "8"}, {"15", "12", "8"}}, "Input Error: Bridge deck hi cord EL."},
        {{{"0", "10"}}, Deck, "The stream section and the bridge deck need at least 2 rows each"},
        {Section, {{"0", "12", "8"}, {"20", "12", "8"}}, "No opening found under the bridge deck"},
    };
    // Filling once is enough: none of the cases may write, so the checks after the loop cover them
    // all together.
    FillMainGrids();
    for (const auto& c : cases) {
        ReplaceRows("StringGrid1", c.section);
        ReplaceRows("StringGrid2", c.deck);
        dialogs_.Messages.clear();
        FormAction("ideRoutData1")->trigger();
        EXPECT_EQ(dialogs_.ErrorTexts(), std::vector<QString>{c.error});
    }
    EXPECT_TRUE(dialogs_.Inputs.empty());
    EXPECT_TRUE(MainGridUntouched("StringGrid4"));
    EXPECT_TRUE(MainGridUntouched("StringGrid2"));
}

TEST_F(BridgeTablesTest, ImportsTheOnlyBridgeWithoutAskingAndWritesNothingBesideTheModel) {
    // The model gets a folder of its own, so that the listing before and after the import shows a
    // file left beside it, hidden ones included.
    QDir(dir_.path()).mkdir("model");
    for (const char* file : {"ONE.prj", "ONE.p01", "ONE.g01"}) {
        ASSERT_TRUE(QFile::copy(Fixtures + "one/" + file, Path(QString("model/") + file)));
    }
    const QStringList before = QDir(Path("model")).entryList(QDir::Files | QDir::Hidden);
    // Starts on the second tab to show that an import brings the first one back to the front.
    Form().findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);

    Import(Path("model/ONE.prj"));
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
    EXPECT_EQ(dialogs_.LastFilter, "HECRAS project file: *.prj (*.prj *.PRJ)");
    EXPECT_EQ(dialogs_.LastTitle, "Import HEC-RAS Project");
    // Station 150 is the model's bridge. No script is queued for a station dialog, since a single
    // bridge is taken without one.
    const BridgeRoadwayTexts expected = Imported(Path("model/ONE.prj"), 150);
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid1")), SectionRows(expected));
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")), DeckRows(expected));
    EXPECT_EQ(FormGrid("StringGrid2")->Model().CellText(0, 2), "112.00");
    EXPECT_EQ(Form().findChild<QTabWidget*>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(Form().BridgeFileName(), "NONAME");
    EXPECT_EQ(Form().windowTitle(), "NONAME");
    EXPECT_EQ(QDir(Path("model")).entryList(QDir::Files | QDir::Hidden), before);

    // The imported data are not saved yet: New asks.
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};
    FormAction("New1")->trigger();
    // Exactly one question in the whole test: New asked about the imported data, while the import
    // into the fresh window did not ask.
    EXPECT_EQ(dialogs_.Questions.size(), 1u);
}

// An import makes an unnamed bridge, as New does: Save asks for a name and never writes the
// imported bridge over the file that was open before.
TEST_F(BridgeTablesTest, AnImportedBridgeIsSavedUnderANewName) {
    const QString tidal = CopyExampleBrf("tidal.brf");
    // Kept to show after the save that the file opened first still has its old text.
    const std::string original = ReadText("tidal.brf");
    OpenBrf(tidal);
    Import(Fixtures + "one/ONE.prj");
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
    EXPECT_EQ(Form().BridgeFileName(), "NONAME");
    EXPECT_EQ(Form().windowTitle(), "NONAME");
    // The name is given without an extension; the window adds .brf, as the file name checked below
    // shows.
    dialogs_.SaveNames.push_back(Path("imported"));
    FormAction("Save1")->trigger();
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
    EXPECT_EQ(ReadText("tidal.brf"), original);
    EXPECT_EQ(Form().BridgeFileName(), Path("imported.brf"));
    // A different text shows that the imported bridge was saved and not the one opened before.
    EXPECT_NE(ReadText("imported.brf"), original);
}

TEST_F(BridgeTablesTest, SeveralBridgesArePickedInTheStationDialog) {
    const QString two = Fixtures + "several/TWO.prj";
    // Set at the end of the script. A failed ASSERT in a lambda leaves only the lambda, so without
    // this flag the test would run on as if the dialog had been checked to its end.
    bool checked = false;
    Import(two, [&checked](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Pick River Station");
        EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "Select Bridge Station:");
        auto* tree = dialog.findChild<QTreeWidget*>("TreeView1");
        ASSERT_NE(tree, nullptr);
        // The stations under their river and reach; the first bridge is chosen already.
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* reach = tree->topLevelItem(0);
        EXPECT_EQ(reach->text(0), "Test Creek / Main");
        QStringList entries;
        for (int i = 0; i < reach->childCount(); ++i) {
            entries.append(reach->child(i)->text(0));
        }
        EXPECT_EQ(entries, QStringList({"250", "180", "100.25"}));
        // Picking the first bridge beforehand is what lets Apply be enabled as soon as the dialog
        // opens.
        EXPECT_EQ(tree->currentItem(), reach->child(0));
        auto* apply = dialog.findChild<QAbstractButton*>("Button1");
        EXPECT_EQ(apply->text(), "Apply");
        EXPECT_EQ(dialog.findChild<QAbstractButton*>("Button2")->text(), "Cancel");
        EXPECT_TRUE(apply->isEnabled());
        tree->setCurrentItem(reach);  // a reach is no bridge: Apply waits
        EXPECT_FALSE(apply->isEnabled());
        // A double click chooses.
        emit tree->itemDoubleClicked(reach->child(1), 0);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        checked = true;
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(dialogs_.ErrorTexts().empty());
    // Station 180 is child 1, the entry that was double-clicked, so a window that kept the
    // preselected 250 would fail here.
    const BridgeRoadwayTexts second = Imported(two, 180);
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid1")), SectionRows(second));
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")), DeckRows(second));
    EXPECT_EQ(second.Deck.size(), 3u);

    // A culvert's node imports too; a cancelled dialog keeps the grids.
    // The imported data need not be saved.
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard, TDialogs::SaveChoice::Discard};
    Import(two, Choose("100.25"));
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")), DeckRows(Imported(two, 100.25)));
    Import(two, [](QDialog& dialog) { dialog.findChild<QAbstractButton*>("Button2")->click(); });
    // Still the rows of 100.25: cancelling the station dialog must not clear or replace them, even
    // after the file was chosen.
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")), DeckRows(Imported(two, 100.25)));
    EXPECT_TRUE(dialogs_.ErrorTexts().empty());
}

// Opens a real bridge first, so that a grid cleared or half written by a failed import would
// differ from the rows kept here.
TEST_F(BridgeTablesTest, AFailedImportLeavesTheGridsAsTheyWere) {
    OpenBrf(CopyExampleBrf("tidal.brf"));
    const Rows section = FilledRows(*FormGrid("StringGrid1"));
    // The files form a chain: the project names plan p01, the plan names geometry g01, each beside
    // the project under its base name. This geometry is readable but has a single cross section
    // and no bridge.
    WriteText("bare.prj", "Current Plan=p01\n");
    WriteText("bare.p01", "Geom File=g01\n");
    WriteText("bare.g01",
              "Type RM Length L Ch R = 1 ,200     ,50,50,50\n#Sta/Elev= 2 \n"
              "       0     110     100     110\n#Mann= 3 , 0 , 0 \n\n");
    WriteText("noplan.prj", "Proj Title=No plan\n");
    WriteText("spoilt.prj", "Current Plan=p01\n");
    WriteText("spoilt.p01", "Geom File=g01\n");
    // The third line holds 10O with a letter O where a zero belongs. The reader must refuse the
    // number and not take the 10 before it.
    WriteText("spoilt.g01",
              "Type RM Length L Ch R = 1 ,200     ,50,50,50\n#Sta/Elev= 2 \n"
              "       0     110     10O     110\n");
    const struct {
        QString project;
        QString error;
    } cases[] = {
        {"", ""},  // the file dialog cancelled
        {Path("none.prj"), "Can not find the project file: " + Path("none.prj")},
        {Path("noplan.prj"), "Can not find the current plan information in project file"},
        {Path("bare.prj"), "No bridge found!"},
        // A model's message names its file and line.
        {Path("spoilt.prj"),
         Path("spoilt.g01") + ", line 3: \"10O\" is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that errors[0] belongs to the import just made.
        dialogs_.Messages.clear();
        Import(c.project);
        const std::vector<QString> errors = dialogs_.ErrorTexts();
        EXPECT_EQ(errors.empty() ? QString() : errors[0], c.error) << c.project.toStdString();
        EXPECT_EQ(FilledRows(*FormGrid("StringGrid1")), section);
    }
    // The opened bridge was not edited, and a failed import must not mark it as changed, or a
    // later import would have asked whether to save.
    EXPECT_TRUE(dialogs_.Questions.empty());
}

// If one of the three models is absent the whole test is skipped, including the parts for the
// others.
TEST_F(BridgeTablesTest, RealRiverModels) {
    REQUIRE_RIVER_MODEL("napa/NAPA.prj");
    REQUIRE_RIVER_MODEL("ccrc/CCRC_prg_test.prj");
    REQUIRE_RIVER_MODEL("beavcrek/BEAVCREK.prj");
    const QString napa = Models + "napa/NAPA.prj";
    Import(napa, Choose("979"));
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
    // The row counts after this comparison are fixed numbers, so a mistake shared by the window
    // and the direct import would still show when it changes the number of rows.
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")), DeckRows(Imported(napa, 979)));
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")).size(), 12u);
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid1")).size(), 16u);

    // A deck of 642 points does not fit the grid of 500 rows: nothing is cut, nothing changes.
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard, TDialogs::SaveChoice::Discard};
    Import(Models + "ccrc/CCRC_prg_test.prj", Choose("40186"));
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>{"Too many rows for the bridge deck table: 642 (at most 500)"});
    // Still the 12 deck rows of the first model: the size is checked before the grid is written.
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid2")).size(), 12u);

    // One bridge: no dialog; its tables reach the main window as the command line makes them.
    const QString beaver = Models + "beavcrek/BEAVCREK.prj";
    Import(beaver);
    EXPECT_EQ(FilledRows(*FormGrid("StringGrid1")).size(), 63u);
    dialogs_.InputTexts.push_back("1");
    FormAction("ideRoutData1")->trigger();
    // Messages are not cleared in this test, so the one error is the deck that did not fit; the
    // last import and the table command added none.
    EXPECT_EQ(dialogs_.ErrorTexts().size(), 1u);
    GeneratedTables expected;
    // Station 5.4 is this model's bridge, and the step text is the one queued for the box, so both
    // ways start from the same input.
    GenerateTables(Imported(beaver, 5.4), "1", expected);
    EXPECT_EQ(MainRows("StringGrid4"), AsRows(expected.Roadway));
    EXPECT_EQ(MainRows("StringGrid2"), AsRows(expected.BridgeOpening));
}

}  // namespace
}  // namespace brenvale
