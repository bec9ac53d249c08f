#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest/QTest>

#include "graphics/pier_scour_plot.h"
#include "graphics/qt/gpanel.h"
#include "project/project_file.h"
#include "ui/data_grid.h"
#include "ui/pier_page.h"
#include "ui/table_preview.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

class PierPageTest : public WindowTest {
  protected:
    TPierPage& Page() { return *Window().findChild<TPierPage*>("PierSheet"); }
    TDataGrid& PierGrid() { return Page().Grid(); }
    QString Cell(int row, int column) { return PierGrid().Model().CellText(row, column); }
    QString CurrentTab() { return Pages()->tabText(Pages()->currentIndex()); }

    // The oyster-creek example with two pier types, written to the test's folder and opened.
    void OpenWithPiers(bool bothDirections = true) {
        Project project = test::ExampleProject("oyster-creek");
        project.Inputs.Piers = {{"P1", "3", "30", "square", "10", "2", "clear-water"},
                                {"C2", "2", "", "circular", "0", "4", "large-dunes"}};
        project.Inputs.ScourBothDirections = bothDirections;
        WriteProjectFile(Path("piers.brv").toStdString(), project);
        Window().OpenProjectCommand(Path("piers.brv"));
    }
    // Whether replacing the project now asks to save it: the question is cancelled, and a
    // project replaced without one is opened again from its file.
    bool AsksToSave(const char* file) {
        const size_t before = dialogs_.Questions.size();
        dialogs_.SaveChoices = {TDialogs::SaveChoice::Cancel};
        Action("New1")->trigger();
        dialogs_.SaveChoices.clear();
        if (dialogs_.Questions.size() > before) {
            return true;
        }
        Window().OpenProjectCommand(Path(file));
        return false;
    }
};

// The pier types and the option live in the project: opened, edited (a typed cell and a shape
// picked from its list are steps of Undo), seen as changes by the close check, saved and read
// back.
TEST_F(PierPageTest, PiersAreEditedUndoneAndSavedWithTheProject) {
    OpenWithPiers();
    ASSERT_EQ(Page().Piers().size(), 2u);
    EXPECT_EQ(Page().Piers()[1].Bed, "large-dunes");
    EXPECT_TRUE(Page().BothDirections()->isChecked());
    EXPECT_FALSE(AsksToSave("piers.brv"));

    TypeIntoCell(&PierGrid(), 0, 2, "4.5");
    EXPECT_TRUE(AsksToSave("piers.brv"));
    Action("Undo1")->trigger();
    EXPECT_EQ(Cell(0, 2), "3");
    EXPECT_FALSE(AsksToSave("piers.brv"));

    // The nose shape is picked from its list.
    PierGrid().setCurrentIndex(PierGrid().Model().index(0, 4));
    PierGrid().edit(PierGrid().currentIndex());
    auto* shapes = PierGrid().viewport()->findChild<QComboBox*>();
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->count(), 5);
    EXPECT_EQ(shapes->currentText(), "square");
    shapes->setCurrentText("sharp");
    PierGrid().CommitEdit();
    EXPECT_EQ(Cell(0, 4), "sharp");
    EXPECT_TRUE(AsksToSave("piers.brv"));

    Page().BothDirections()->setChecked(false);
    TypeIntoCell(&PierGrid(), 3, 1, "W3");  // a third type after a blank row
    TypeIntoCell(&PierGrid(), 3, 2, "1.5");
    dialogs_.SaveNames.push_back(Path("saved.brv"));
    Action("Saveas1")->trigger();
    Project saved;
    NewProject(saved);
    ReadProjectFile(Path("saved.brv").toStdString(), saved);
    ASSERT_EQ(saved.Inputs.Piers.size(), 3u);
    EXPECT_EQ(saved.Inputs.Piers[0].Shape, "sharp");
    EXPECT_EQ(saved.Inputs.Piers[2].Name, "W3");
    EXPECT_EQ(saved.Inputs.Piers[2].Width, "1.5");
    EXPECT_EQ(saved.Inputs.Piers[2].Shape, "");  // blank: round
    EXPECT_FALSE(saved.Inputs.ScourBothDirections);

    Action("Undo1")->trigger();  // the third type's width
    EXPECT_EQ(Cell(3, 2), "");
    EXPECT_TRUE(AsksToSave("saved.brv"));
    Action("Redo1")->trigger();
    EXPECT_FALSE(AsksToSave("saved.brv"));
}

// A pier type that does not collect stops the scour run with a message naming the type and the
// field, and its cell comes to the front; the preview says the same of its row.
TEST_F(PierPageTest, BadPierInputsNameTheTypeAndShowTheCell) {
    OpenWithPiers();
    const struct {
        std::vector<PierInputs> piers;
        QString message;
        int row;
        int column;
    } cases[] = {
        {{{"P1", "wide", "", "round", "0", "1", ""}}, "Input Error: pier P1 width", 0, 2},
        {{{"A", "2", "", "", "0", "1", ""}, {"P1", "2", "", "oval", "0", "1", ""}},
         "Input Error: pier P1 shape",
         1,
         4},
        {{{"P1", "2", "", "", "95", "1", ""}}, "Input Error: pier P1 angle", 0, 5},
        {{{"P-1", "2", "", "", "0", "1", ""}}, "Input Error: pier name P-1", 0, 1},
        {{{"P1", "2", "", "", "0", "1", ""}, {"P1", "3", "", "", "0", "1", ""}},
         "Input Error: pier name P1 used twice",
         1,
         1},
    };
    for (const auto& c : cases) {
        Page().SetPiers(c.piers);
        Pages()->setCurrentIndex(0);
        Window().Run2ClickClick();
        FinishJobs();
        ASSERT_FALSE(dialogs_.ErrorTexts().empty());
        EXPECT_EQ(dialogs_.ErrorTexts().back(), c.message);
        EXPECT_EQ(CurrentTab(), "Piers") << c.message.toStdString();
        EXPECT_EQ(PierGrid().currentIndex().row(), c.row) << c.message.toStdString();
        EXPECT_EQ(PierGrid().currentIndex().column(), c.column) << c.message.toStdString();
    }
    Page().SetPiers({{"P1", "wide", "", "round", "0", "1", ""}});
    std::string note;
    EXPECT_FALSE(Page().PreviewPier(note));
    EXPECT_EQ(note, "Row 1: Input Error: pier P1 width");
}

// The preview draws the current row's pier, or the first type's when the row is blank.
TEST_F(PierPageTest, ThePreviewDrawsTheCurrentRowsPier) {
    OpenWithPiers();
    std::string note;
    PierGrid().setCurrentIndex(PierGrid().Model().index(1, 2));
    std::optional<PierType> pier = Page().PreviewPier(note);
    ASSERT_TRUE(pier);
    EXPECT_EQ(pier->Name, "C2");
    PierGrid().setCurrentIndex(PierGrid().Model().index(7, 2));
    pier = Page().PreviewPier(note);
    ASSERT_TRUE(pier);
    EXPECT_EQ(pier->Name, "P1");
    EXPECT_EQ(note, "");
    Page().Preview().Redraw();
    EXPECT_FALSE(Page().Preview().Plot().Preview().Drawing->Empty());
    EXPECT_EQ(Page().Preview().NoteText(), "");
}

// Draw > "Scour at the Piers" plots the last scour run's rows; without one it says so. The plot
// exports like the other plots.
TEST_F(PierPageTest, ThePierScourPlotDrawsTheLastScourRun) {
    OpenWithPiers(false);
    Action("ScourAtThePiers1")->trigger();
    ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u);
    EXPECT_EQ(dialogs_.ErrorTexts().back(), NoPierScourData);

    Window().Run2ClickClick();
    FinishJobs();
    dialogs_.ModalScripts.push_back(
        [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn1")->click(); });
    Action("ScourAtThePiers1")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts().size(), 1u);
    EXPECT_EQ(CurrentTab(), "Graphic");
    EXPECT_GT(Window().GPanel().Drawing().Count(), 20);
    for (const char* name : {"piers.svg", "piers.dxf", "piers.pdf"}) {
        dialogs_.SaveNames.push_back(Path(name));
        Action("ExportPlot1")->trigger();
        EXPECT_GT(ReadText(name).size(), 1000u) << name;
    }
    EXPECT_NE(ReadText("piers.dxf").find("C2 TOTAL"), std::string::npos);

    // A routing run has no pier scour.
    Window().Run1ClickClick();
    FinishJobs();
    Action("ScourAtThePiers1")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts().size(), 2u);
}

// Not a check: run with --gtest_also_run_disabled_tests and BRENVALE_SHOTS=folder (under Xvfb)
// to look at the page and the plot, English and Metric.
TEST_F(PierPageTest, DISABLED_SaveThePageAndThePlot) {
    const QString folder = qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath());
    Window().show();
    for (const char* example : {"oyster-creek", "mill-inlet-metric"}) {
        Project project = test::ExampleProject(example);
        project.Inputs.Piers = {{"P1", "1.2", "9", "round", "15", "3", "clear-water"},
                                {"Group2", "0.6", "6", "group", "0", "2", "small-dunes"}};
        WriteProjectFile(Path("shot.brv").toStdString(), project);
        Window().OpenProjectCommand(Path("shot.brv"));
        Pages()->setCurrentWidget(&Page());
        PierGrid().setCurrentIndex(PierGrid().Model().index(0, 1));
        Page().Preview().Redraw();
        QApplication::processEvents();
        Window().grab().save(folder + "/pier-page-" + example + ".png");
        PierGrid().setCurrentIndex(PierGrid().Model().index(1, 1));
        Page().Preview().Redraw();
        QApplication::processEvents();
        Window().grab().save(folder + "/pier-group-" + example + ".png");
        Window().Run2ClickClick();
        FinishJobs();
        dialogs_.ModalScripts.push_back(
            [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn1")->click(); });
        Action("ScourAtThePiers1")->trigger();
        QApplication::processEvents();
        Window().grab().save(folder + "/pier-plot-" + example + ".png");
        dialogs_.SaveNames.push_back(folder + "/pier-plot-" + example + ".pdf");
        Action("ExportPlot1")->trigger();
    }
}

}  // namespace
}  // namespace brenvale
