/*
 * Drives the probabilistic dialog through its widgets and checks the CSV it saves against a Monte
 * Carlo run made directly through the library. A test types a project into the main window, opens
 * the dialog with Form(), sets distributions with Pick() and starts the work with Run(). Both
 * sides get the same inputs, sample count and seed, so the texts can be compared whole. File
 * dialogs and error boxes are played by dialogs_: a name is queued before the click that asks for
 * it, and messages are read back afterwards.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <algorithm>

#include "run/monte_carlo.h"
#include "run/sweep_inputs.h"
#include "ui/probabilistic_form.h"
#include "ui/table_preview.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

class ProbabilisticFormTest : public WindowTest {
  protected:
    // The dialog is found below the main window in the object tree, so the caller must not delete
    // it.
    TProbabilisticForm* Form() {
        Action("Probabilistic1")->trigger();
        auto* form = Window().findChild<TProbabilisticForm*>("ProbabilisticForm");
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Ticks the input and types its distribution.
    void Pick(TProbabilisticForm* form, const std::string& name, const char* law,
              const char* numbers, const char* bounds) {
        auto* table = form->findChild<QTableWidget*>("InputsTable");
        const auto& names = SweepInputNames();
        // The table's rows follow the order of SweepInputNames(), so the index of a name is its
        // row. The name must be in that list, otherwise the index is one past the last name.
        const int row =
            static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
        table->item(row, 0)->setCheckState(Qt::Checked);
        auto* box = static_cast<QComboBox*>(table->cellWidget(row, 1));
        box->setCurrentIndex(box->findText(law));
        table->item(row, 2)->setText(numbers);
        table->item(row, 3)->setText(bounds);
        // The row is made current last, when its law, numbers and bounds are all in place; the
        // first test reads the density plot straight after this, before a run.
        table->setCurrentCell(row, 2);
    }
    // Both values are typed as text, so that "0" and "-1" can reach the dialog's own checks.
    // FinishJobs() comes before the return because callers read the results at once.
    void Run(TProbabilisticForm* form, const char* samples, const char* seed) {
        form->findChild<QLineEdit*>("SamplesEd")->setText(samples);
        form->findChild<QLineEdit*>("SeedEd")->setText(seed);
        form->findChild<QAbstractButton*>("RunButton")->click();
        FinishJobs();
    }
};

TEST_F(ProbabilisticFormTest, TheSamplesAreTheCommandLinesAndTheirSummaryIsShown) {
    TypeProject(test::ExampleProject("oyster-creek"));
    TProbabilisticForm* form = Form();
    Pick(form, "cd", "normal", "0.8:0.05", "0:1");
    EXPECT_EQ(form->findChild<TPreviewPlot*>("DensityPlot")->Preview().Points.size(), 101u);
    Pick(form, "inflow", "triangular", "0.8:1:1.5", "");
    Run(form, "7", "11");
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();

    // The lines are those of the library's run of the same project.
    MonteCarloRequest request;
    // The same distributions in the form name=law:numbers@bounds. The inflow was typed without
    // bounds and so has no @ part.
    request.Inputs = {ParseMonteCarloInput("cd=normal:0.8:0.05@0:1"),
                      ParseMonteCarloInput("inflow=triangular:0.8:1:1.5")};
    request.Samples = 7;
    request.Seed = 11;
    std::string csv = MonteCarloCsvHeader(request.Inputs, false) + "\n";
    // Appends one line for each finished sample, so the comparison also covers the order in which
    // the samples are written.
    request.Finished = [&](long long sample, const SweepRow& row) {
        csv += MonteCarloCsvLine(sample, row, false) + "\n";
    };
    RunMonteCarlo(test::ExampleProject("oyster-creek"), request);
    // The name has no suffix, yet the file is read as mc.csv: saving adds it.
    dialogs_.SaveNames.push_back(Path("mc"));
    form->findChild<QAbstractButton*>("SaveCsvButton")->click();
    EXPECT_EQ(ReadText("mc.csv"), csv);

    auto* summary = form->findChild<QTableWidget*>("SummaryTable");
    ASSERT_EQ(summary->rowCount(), 6);
    EXPECT_EQ(summary->item(4, 0)->text(), "max_basin_elevation");
    EXPECT_EQ(summary->item(4, 1)->text(), "7");
    EXPECT_EQ(form->findChild<QComboBox*>("PlotBox")->currentText(), "max_basin_elevation");
    // One point for each of the 7 samples, unlike the density curve, whose 101 points were there
    // before the run.
    EXPECT_EQ(form->findChild<TPreviewPlot*>("ExceedancePlot")->Preview().Points.size(), 7u);
    EXPECT_FALSE(form->findChild<TPreviewPlot*>("HistogramPlot")->Preview().Points.empty());
}

// A scour run of a project with pier types gives each type's columns, as the command line does.
TEST_F(ProbabilisticFormTest, AScourRunGivesThePierColumns) {
    // Kept in a variable because the library run below must get the same project, pier type
    // included, as the window.
    Project project = test::ExampleProject("oyster-creek");
    project.Inputs.Piers = {{"P1", "3", "30", "square", "10", "2", "clear-water"}};
    TypeProject(project);
    TProbabilisticForm* form = Form();
    form->findChild<QCheckBox*>("ScourBox")->setChecked(true);
    Pick(form, "cd", "normal", "0.8:0.05", "0:1");
    Run(form, "3", "5");
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();

    MonteCarloRequest request;
    request.Inputs = {ParseMonteCarloInput("cd=normal:0.8:0.05@0:1")};
    request.Scour = true;
    request.Samples = 3;
    request.Seed = 5;
    std::string csv = MonteCarloCsvHeader(request.Inputs, true, {"P1"}) + "\n";
    request.Finished = [&](long long sample, const SweepRow& row) {
        csv += MonteCarloCsvLine(sample, row, true, {"P1"}) + "\n";
    };
    RunMonteCarlo(project, request);
    // Checks the expected text itself, as two equal files could otherwise both lack the pier
    // columns.
    EXPECT_NE(csv.find(",max_pier_scour_P1,max_total_scour_P1,"), std::string::npos);
    EXPECT_EQ(form->Samples().Lines.size(), 3u);
    auto* plots = form->findChild<QComboBox*>("PlotBox");
    EXPECT_GE(plots->findText("max_pier_scour_P1"), 0);
    // This name already has its suffix, and none is added.
    dialogs_.SaveNames.push_back(Path("mc.csv"));
    form->findChild<QAbstractButton*>("SaveCsvButton")->click();
    EXPECT_EQ(ReadText("mc.csv"), csv);
}

// Each Run() must give one message, in this order: no input ticked, an SD of 0, 0 samples, a seed
// of -1. The second Pick() puts the SD right, so that the last two runs are refused for their own
// field.
TEST_F(ProbabilisticFormTest, ARunItCannotMakeIsRefusedOverTheDialog) {
    TypeProject(test::ExampleProject("oyster-creek"));
    TProbabilisticForm* form = Form();
    Run(form, "10", "1");
    Pick(form, "cd", "normal", "0.8:0", "");
    Run(form, "10", "1");
    Pick(form, "cd", "normal", "0.8:0.1", "");
    Run(form, "0", "1");
    Run(form, "10", "-1");
    EXPECT_EQ(dialogs_.ErrorTexts(),
              (std::vector<QString>{"Nothing to vary", "The SD of cd must be above 0",
                                    "Input Error: Samples", "Input Error: Seed"}));
    EXPECT_TRUE(form->Samples().Lines.empty());
}

TEST_F(ProbabilisticFormTest, EitherPlotIsExportedAsTheWindowsPlotsAreWithWhereItWent) {
    TypeProject(test::ExampleProject("oyster-creek"));
    TProbabilisticForm* form = Form();
    auto* button = form->findChild<QAbstractButton*>("ExportPlotButton");
    auto* status = form->findChild<QStatusBar*>("StatusBar");
    EXPECT_FALSE(button->isEnabled());  // nothing to plot yet
    Pick(form, "cd", "uniform", "0.6:1", "");
    Run(form, "20", "3");
    ASSERT_TRUE(button->isEnabled());

    // Each plot in each format; the DXF holds the plot's own axis titles.
    const struct {
        const char* action;
        const char* title;
    } plots[] = {{"ExportHistogram", "Samples"}, {"ExportExceedance", "Probability of exceedance"}};
    for (const auto& plot : plots) {
        for (const char* format : {"png", "svg", "pdf", "dxf"}) {
            const QString name = QString(plot.action) + "." + format;
            dialogs_.SaveNames.push_back(Path(name));
            form->findChild<QAction*>(plot.action)->trigger();
            EXPECT_GT(ReadText(name).size(), 1000u) << name.toStdString();
            EXPECT_EQ(status->currentMessage(), "Plot written to " + Path(name));
        }
        const std::string dxf = ReadText(QString(plot.action) + ".dxf");
        EXPECT_NE(dxf.find(plot.title), std::string::npos) << plot.action;
        EXPECT_NE(dxf.find("max_basin_elevation"), std::string::npos) << plot.action;
    }
    // A PNG file has one byte before the letters, hence the start at 1.
    EXPECT_EQ(ReadText("ExportHistogram.png").substr(1, 3), "PNG");
    EXPECT_EQ(ReadText("ExportExceedance.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(dialogs_.Messages.empty());

    // A name of another kind is refused over the dialog; a cancelled dialog writes nothing.
    dialogs_.SaveNames = {Path("plot.txt"), ""};
    form->findChild<QAction*>("ExportHistogram")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>{"Unknown plot file type: " + Path("plot.txt") +
                                   " (use .png, .svg, .pdf or .dxf)"});
    form->findChild<QAction*>("ExportHistogram")->trigger();
    // An empty queue shows that the second export did ask for a name.
    EXPECT_TRUE(dialogs_.SaveNames.empty());
    EXPECT_FALSE(QFile::exists(Path("plot.txt")));
    // Still the message of the loop's last export, as neither the refusal nor the cancelled dialog
    // changes the status bar.
    EXPECT_EQ(status->currentMessage(), "Plot written to " + Path("ExportExceedance.dxf"));

    dialogs_.SaveNames.push_back(Path("samples"));
    form->findChild<QAbstractButton*>("SaveCsvButton")->click();
    EXPECT_EQ(status->currentMessage(), "Samples written as CSV to " + Path("samples.csv"));
}

// Not a check: run with --gtest_also_run_disabled_tests and BRENVALE_SHOTS=folder to look at
// the dialog after a scour run of 400 samples.
TEST_F(ProbabilisticFormTest, DISABLED_SaveAShot) {
    TypeProject(test::ExampleProject("oyster-creek"));
    TProbabilisticForm* form = Form();
    form->findChild<QCheckBox*>("ScourBox")->setChecked(true);
    Pick(form, "cd", "normal", "0.8:0.05", "0:1");
    Pick(form, "d50", "lognormal", "0.003:0.5", "0:");
    Run(form, "400", "2026");
    form->findChild<QComboBox*>("PlotBox")->setCurrentText("max_scour");
    form->grab().save(qEnvironmentVariable("BRENVALE_SHOTS", QDir::tempPath()) +
                      "/probabilistic.png");
}

}  // namespace
}  // namespace brenvale
