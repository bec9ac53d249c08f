#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>

#include "run/sweep.h"
#include "ui/run_controller.h"
#include "ui/sensitivity_form.h"
#include "ui/table_preview.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

class SensitivityFormTest : public WindowTest {
  protected:
    TSensitivityForm* Form() {
        Action("Sensitivity1")->trigger();
        auto* form = Window().findChild<TSensitivityForm*>("SensitivityForm");
        EXPECT_NE(form, nullptr);
        return form;
    }
    void Vary(TSensitivityForm* form, const char* name, const char* from, const char* to,
              const char* step, bool scour = false, bool wait = true) {
        auto* inputs = form->findChild<QComboBox*>("InputBox");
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

TEST_F(SensitivityFormTest, EachRunOfTheSweepIsARowAndAPoint) {
    TypeProject(test::ExampleProject("oyster-creek"));
    TSensitivityForm* form = Form();
    Vary(form, "cd", "0.6", "0.8", "0.1");
    ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();

    // The rows are the library's sweep of the same project, as its CSV writes them.
    SweepRequest request;
    request.Inputs = {{"cd", 0.6, 0.8, 0.1}};
    const SweepResult expected = RunSweep(test::ExampleProject("oyster-creek"), request);
    auto* table = form->findChild<QTableWidget*>("ResultsTable");
    ASSERT_EQ(table->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const std::vector<std::string> fields = SweepRowFields(expected.Rows[row], false);
        for (int column = 0; column < table->columnCount(); ++column) {
            EXPECT_EQ(table->item(row, column)->text().toStdString(), fields[column]);
        }
    }
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "cd");
    EXPECT_EQ(form->findChild<TPreviewPlot*>("SweepPlot")->Preview().Points.size(), 3u);

    dialogs_.SaveNames.push_back(Path("sweep"));
    form->findChild<QAbstractButton*>("SaveCsvButton")->click();
    std::string csv = SweepCsvHeader(request.Inputs, false) + "\n";
    for (const SweepRow& row : expected.Rows) {
        csv += SweepCsvLine(row, false) + "\n";
    }
    EXPECT_EQ(ReadText("sweep.csv"), csv);
}

// A scour sweep of a project with pier types shows each type's largest local and total scour,
// as the command line's CSV gives them, and can plot them.
TEST_F(SensitivityFormTest, AScourSweepShowsThePierColumns) {
    Project project = test::ExampleProject("oyster-creek");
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
    ASSERT_EQ(table->columnCount(), static_cast<int>(columns.size()));
    EXPECT_EQ(table->horizontalHeaderItem(9)->text(), "max_pier_scour_P1");
    EXPECT_EQ(table->horizontalHeaderItem(10)->text(), "max_total_scour_P1");
    ASSERT_EQ(table->rowCount(), 2);
    const std::vector<std::string> fields = SweepRowFields(expected.Rows[1], true, {"P1"});
    for (int column = 0; column < table->columnCount(); ++column) {
        EXPECT_EQ(table->item(1, column)->text().toStdString(), fields[column]);
    }
    auto* plots = form->findChild<QComboBox*>("PlotBox");
    EXPECT_GE(plots->findText("max_total_scour_P1"), 0);
}

TEST_F(SensitivityFormTest, ASweepItCannotMakeIsRefusedOverTheDialog) {
    TypeProject(test::ExampleProject("oyster-creek"));
    TSensitivityForm* form = Form();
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
        dialogs_.Messages.clear();
        Vary(form, c.name, "0.6", "0.8", c.step, c.scour);
        ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u) << c.name;
        EXPECT_EQ(dialogs_.ErrorTexts()[0], c.message);
    }
    EXPECT_TRUE(form->Result().Rows.empty());
}

// One run or sweep at a time: the other is refused with a message, and closing the window
// during either stops it first.
TEST_F(SensitivityFormTest, ARunAndASweepNeverGoAtOnce) {
    Window().show();
    TypeProject(test::ExampleProject("oyster-creek"));
    TSensitivityForm* form = Form();
    Vary(form, "cd", "0.5", "0.9", "0.0001", false, false);  // 4,001 runs
    ASSERT_TRUE(Window().Jobs().Busy());
    Action("Run1Click")->trigger();
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>{QString::fromStdString(BusyMessage("run"))});
    form->findChild<QAbstractButton*>("CancelButton")->click();
    FinishJobs();
    EXPECT_FALSE(Window().Jobs().Busy());
    // A cancelled sweep says how many of its runs were made.
    const QString progress = form->findChild<QProgressBar*>("SweepProgress")->text();
    EXPECT_EQ(progress, QString("Cancelled after %1 of 4001 runs").arg(form->Result().Rows.size()));

    Field("TStepEd")->setText("0.0002");  // 240,000 rows
    dialogs_.Messages.clear();
    Action("Run1Click")->trigger();
    ASSERT_TRUE(Window().Jobs().Busy());
    form->findChild<QAbstractButton*>("RunButton")->click();
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>{QString::fromStdString(BusyMessage("sweep"))});

    // Closing stops the run, then closes as it always does.
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};
    Window().close();
    FinishJobs();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(Output()->Text().contains("Time stamp"));
}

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
    EXPECT_TRUE(form->Result().Rows.size() < 4001u);
}

}  // namespace
}  // namespace brenvale
