/*
 * Drives the sensitivity window through its widgets and compares what it shows with the library's
 * own sweep, the report of a single run, or fixed texts. A test types a project into the main
 * window, opens the form, and lets Vary fill in the range and press Run. Sweeps run as jobs of the
 * main window, so results are read only after FinishJobs, and the tests of busy and closing
 * windows act before it. Messages and file names pass through the scripted dialogs_.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>

#include "run/sweep.h"
#include "run/sweep_table.h"
#include "ui/run_controller.h"
#include "ui/sensitivity_form.h"
#include "ui/table_preview.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

class SensitivityFormTest : public WindowTest {
  protected:
    // Opens the form by its menu action and finds it by object name. The check is non-fatal, so a
    // missing form is reported here and null is still returned.
    TSensitivityForm* Form() {
        Action("Sensitivity1")->trigger();
        auto* form = Window().findChild<TSensitivityForm*>("SensitivityForm");
        EXPECT_NE(form, nullptr);
        return form;
    }
    // Fills in the range and clicks Run. With wait false it returns without finishing the jobs, so
    // that the caller can act while the sweep is still going.
    void Vary(TSensitivityForm* form, const char* name, const char* from, const char* to,
              const char* step, bool scour = false, bool wait = true) {
        auto* inputs = form->findChild<QComboBox*>("InputBox");
        // The input is looked up by the item's data, not by its visible text. An unknown name
        // gives -1, which leaves the box with no selection.
        inputs->setCurrentIndex(inputs->findData(name));
        form->findChild<QLineEdit*>("FromEd")->setText(from);
        form->findChild<QLineEdit*>("ToEd")->setText(to);
        form->findChild<QLineEdit*>("StepEd")->setText(step);
        form->findChild<QCheckBox*>("ScourBox")->setChecked(scour);
        form->findChild<QAbstractButton*>("RunButton")->click();
        if (wait) {
            FinishJobs();
        }
    }
};

// The table shows what the report of each run says, with its decimals; the CSV keeps every digit.
TEST_F(SensitivityFormTest, EachRunOfTheSweepIsARowAndAPoint) {
    TypeProject(test::ExampleProject("oyster-creek"));
    TSensitivityForm* form = Form();
    Vary(form, "cd", "0.6", "0.8", "0.1");
    // The streamed text is evaluated only when the assertion fails, so Messages[0] is not read
    // from an empty list.
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
    auto* table = form->findChild<QTableWidget*>("ResultsTable");
    // Both ends of the range are run: 0.6, 0.7 and 0.8 make three rows and three points.
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(form->findChild<TPreviewPlot*>("SweepPlot")->Preview().Points.size(), 3u);
    // Finds a cell by its column's heading, so the checks below do not depend on the order of the
    // columns. An unknown heading fails the test and gives an empty text.
    const auto cell = [table](int row, const QString& heading) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (table->horizontalHeaderItem(column)->text() == heading) {
                return table->item(row, column)->text();
            }
        }
        ADD_FAILURE() << heading.toStdString();
        return QString();
    };

    // The window's own run of the second value: its summary's maxima.
    Field("CdEd")->setText("0.7");
    // The single run uses cd 0.7, the second value of the sweep, so it is compared with table row
    // 1 below.
    TriggerAndFinish("Run1Click");
    QStringList maxima;
    QString outflow;
    for (const QString& line : OutputLines()) {
        if (line.startsWith("Maximum Summary:")) {
            // Runs of spaces count as one separator. The three maxima are the last fields of the
            // line and are counted from its end, so the words before them do not matter.
            maxima = line.split(' ', Qt::SkipEmptyParts);
        } else if (line.startsWith("Maximum total outflow")) {
            outflow = line.split(' ', Qt::SkipEmptyParts).last();
        }
    }
    // Keeps the index size() - 3 from going below zero, and also stops the test when the output
    // had no summary line.
    ASSERT_GE(maxima.size(), 3);
    EXPECT_EQ(cell(1, "cd (-)"), "0.7");
    EXPECT_EQ(cell(1, "max_bridge_discharge (cfs)"), maxima[maxima.size() - 3]);
    EXPECT_EQ(cell(1, "max_weir_discharge (cfs)"), maxima[maxima.size() - 2]);
    EXPECT_EQ(cell(1, "max_bridge_velocity (ft/s)"), maxima.last());
    EXPECT_EQ(cell(1, "max_total_outflow (cfs)"), outflow);
    EXPECT_EQ(cell(1, "status"), "ok");

    // The rows are the library's sweep of the same project, as its CSV writes them.
    SweepRequest request;
    request.Inputs = {{"cd", 0.6, 0.8, 0.1}};
    const SweepResult expected = RunSweep(test::ExampleProject("oyster-creek"), request);
    // The name is given without an extension, yet sweep.csv is read back below, so saving has to
    // add it.
    dialogs_.SaveNames.push_back(Path("sweep"));
    form->findChild<QAbstractButton*>("SaveCsvButton")->click();
    std::string csv = SweepCsvHeader(request.Inputs, false) + "\n";
    for (const SweepRow& row : expected.Rows) {
        csv += SweepCsvLine(row, false) + "\n";
    }
    // The whole text is compared, so the header, the order of the rows and every digit must agree.
    EXPECT_EQ(ReadText("sweep.csv"), csv);
}

// A scour sweep of a project with pier types shows each type's largest local and total scour,
// as the command line's CSV gives them, and can plot them.
TEST_F(SensitivityFormTest, AScourSweepShowsThePierColumns) {
    Project project = test::ExampleProject("oyster-creek");
    // The first field, P1, is the name that comes back in the pier columns' headings.
    project.Inputs.Piers = {{"P1", "3", "30", "square", "10", "2", "clear-water"}};
    TypeProject(project);
    TSensitivityForm* form = Form();
    Vary(form, "cd", "0.7", "0.8", "0.1", true);
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();

    SweepRequest request;
    request.Inputs = {{"cd", 0.7, 0.8, 0.1}};
    request.Scour = true;
    const SweepResult expected = RunSweep(project, request);
    const std::vector<std::string> columns = SweepColumnNames(request.Inputs, true, {"P1"});
    auto* table = form->findChild<QTableWidget*>("ResultsTable");
    // Fatal, because the loop below uses the table's column numbers as indexes into fields.
    ASSERT_EQ(table->columnCount(), static_cast<int>(columns.size()));
    // In a scour sweep of one input, columns 0 to 8 hold the input, five maxima, the nonconverged
    // steps, max_scour and final_invert, so the first pier type starts at 9.
    EXPECT_EQ(table->horizontalHeaderItem(9)->text(), "max_pier_scour_P1 (ft)");
    EXPECT_EQ(table->horizontalHeaderItem(10)->text(), "max_total_scour_P1 (ft)");
    ASSERT_EQ(table->rowCount(), 2);
    // Row 1 is the run with cd 0.8, the second and last of the range.
    const std::vector<std::string> fields = SweepTableFields(expected.Rows[1], true, {"P1"});
    for (int column = 0; column < table->columnCount(); ++column) {
        EXPECT_EQ(table->item(1, column)->text().toStdString(), fields[column]);
    }
    auto* plots = form->findChild<QComboBox*>("PlotBox");
    // findText gives -1 when there is no such entry. The plot box lists the column's name without
    // its unit.
    EXPECT_GE(plots->findText("max_total_scour_P1"), 0);
}

// Each heading gives the column's unit in the project's units.
TEST_F(SensitivityFormTest, HeadingsGiveTheUnitsOfTheProject) {
    // One case in feet without scour and one in metres with it; the scour case has two more
    // columns, placed before status.
    const struct {
        const char* example;
        const char* input;
        bool scour;
        QStringList headings;
    } cases[] = {
        {"oyster-creek",
         "amplitude",
         false,
         {"amplitude (ft)", "max_bridge_discharge (cfs)", "max_weir_discharge (cfs)",
          "max_bridge_velocity (ft/s)", "max_total_outflow (cfs)", "max_basin_elevation (ft)",
          "nonconverged_steps (steps)", "status"}},
        {"mill-inlet-metric",
         "rate",
         true,
         {"rate (m/hr)", "max_bridge_discharge (cms)", "max_weir_discharge (cms)",
          "max_bridge_velocity (m/s)", "max_total_outflow (cms)", "max_basin_elevation (m)",
          "nonconverged_steps (steps)", "max_scour (m)", "final_invert (m)", "status"}},
    };
    // Both cases use the same main window, so the second also shows that the headings change when
    // another project is typed over the first.
    for (const auto& c : cases) {
        TypeProject(test::ExampleProject(c.example));
        TSensitivityForm* form = Form();
        Vary(form, c.input, "1", "2", "1", c.scour);
        auto* table = form->findChild<QTableWidget*>("ResultsTable");
        QStringList headings;
        for (int column = 0; column < table->columnCount(); ++column) {
            headings.append(table->horizontalHeaderItem(column)->text());
        }
        EXPECT_EQ(headings, c.headings) << c.example;
        EXPECT_EQ(table->item(0, 0)->text(), "1") << c.example;
    }
}

TEST_F(SensitivityFormTest, ASweepItCannotMakeIsRefusedOverTheDialog) {
    TypeProject(test::ExampleProject("oyster-creek"));
    TSensitivityForm* form = Form();
    // A step of zero, a scour input in a sweep without scour, and a step that is not a number.
    const struct {
        const char* name;
        const char* step;
        bool scour;
        QString message;
    } cases[] = {
        {"cd", "0", false, "The step of cd must be above 0"},
        {"d50", "0.1", false, "d50 is a scour input: it is varied only in a scour sweep"},
        {"cd", "x", false, "Input Error: Step"},
    };
    for (const auto& c : cases) {
        // Earlier messages are dropped so that each case counts only its own; exactly one error
        // box is expected.
        dialogs_.Messages.clear();
        Vary(form, c.name, "0.6", "0.8", c.step, c.scour);
        ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u) << c.name;
        EXPECT_EQ(dialogs_.ErrorTexts()[0], c.message);
    }
    // None of the refused sweeps may leave rows behind in the form's result.
    EXPECT_TRUE(form->Result().Rows.empty());
}

// One run or sweep at a time: the other is refused with a message, and closing the window
// during either stops it first.
TEST_F(SensitivityFormTest, ARunAndASweepNeverGoAtOnce) {
    // The window must be visible first, or the isVisible() check at the end would hold without any
    // closing.
    Window().show();
    TypeProject(test::ExampleProject("oyster-creek"));
    TSensitivityForm* form = Form();
    // (0.9 - 0.5) / 0.0001 gives 4,000 steps, and the first value makes 4,001. The sweep is long
    // so that it is still busy when the next lines act.
    Vary(form, "cd", "0.5", "0.9", "0.0001", false, false);  // 4,001 runs
    ASSERT_TRUE(Window().Jobs().Busy());
    Action("Run1Click")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>{QString::fromStdString(BusyMessage("run"))});
    form->findChild<QAbstractButton*>("CancelButton")->click();
    // Cancel only asks the sweep to stop; its end has to be waited for before Busy() and the
    // progress text are read.
    FinishJobs();
    EXPECT_FALSE(Window().Jobs().Busy());
    // A cancelled sweep says how many of its runs were made.
    const QString progress = form->findChild<QProgressBar*>("SweepProgress")->text();
    // How many runs were made before the cancel depends on timing, so the expected count is taken
    // from the rows kept.
    EXPECT_EQ(progress, QString("Cancelled after %1 of 4001 runs").arg(form->Result().Rows.size()));

    // A small time step makes the single run long enough to be still going when the sweep is asked
    // for.
    Field("TStepEd")->setText("0.0002");  // 240,000 rows
    dialogs_.Messages.clear();
    Action("Run1Click")->trigger();
    ASSERT_TRUE(Window().Jobs().Busy());
    form->findChild<QAbstractButton*>("RunButton")->click();
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>{QString::fromStdString(BusyMessage("sweep"))});

    // Closing stops the run, then closes as it always does.
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};
    // Discard is queued for the question about unsaved changes; an empty queue would answer Cancel
    // and fail the test.
    Window().close();
    FinishJobs();
    // Lets events still queued after the job's end be handled before the window's visibility is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(Output()->Text().contains("Time stamp"));
}

// The same closing as above, but with a sweep under way instead of a single run.
TEST_F(SensitivityFormTest, ClosingTheWindowDuringASweepStopsIt) {
    Window().show();
    TypeProject(test::ExampleProject("oyster-creek"));
    TSensitivityForm* form = Form();
    Vary(form, "cd", "0.5", "0.9", "0.0001", false, false);
    ASSERT_TRUE(Window().Jobs().Busy());
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};
    Window().close();
    FinishJobs();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window().isVisible());
    // Fewer rows than the full 4,001 show that the sweep was cut short and did not simply run to
    // its end. The form is read after the close, so closing must not destroy it.
    EXPECT_TRUE(form->Result().Rows.size() < 4001u);
}

}  // namespace
}  // namespace brenvale
