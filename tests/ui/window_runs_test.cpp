#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <atomic>

#include "common/words.h"
#include "graphics/plots.h"
#include "run/result_csv.h"
#include "run/run_command.h"
#include "ui/output_page.h"
#include "ui/summary_strip.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

class WindowRunsTest : public WindowTest {
  protected:
    QListWidget* Messages() { return Window().findChild<QListWidget*>("RunMessages"); }
    QString MessageCount() { return Window().findChild<QLabel*>("RunMessageCount")->text(); }
    TSummaryStrip* Strip() { return Window().findChild<TSummaryStrip*>("ResultsSummary"); }
    QToolButton* Highlight(int i) {
        return Strip()->findChild<QToolButton*>("Highlight" + QString::number(i));
    }
    // The first lines of the project's routing report, as the command line writes them.
    static std::vector<std::string> FirstReportLines(Project project, size_t count) {
        std::vector<std::string> lines;
        std::atomic<bool> enough = false;
        RunHooks hooks;
        hooks.Lines = [&](const std::string& line) {
            lines.push_back(line);
            enough = lines.size() >= count;
        };
        hooks.Cancel = &enough;
        RunOutcome outcome;
        RunCommand(project, false, ReportInfo{}, hooks, outcome);
        return lines;
    }
};

// The page writes the result rows' lines from the rows as it shows them: every line, page
// breaks and repeated headings included, is the one the run wrote, in both units and both kinds
// of run (and in a second run, which has rows of its own).
TEST_F(WindowRunsTest, TheOutputPageShowsTheReportTheRunWrites) {
    for (const char* example : {"oyster-creek", "mill-inlet-metric"}) {
        Restart();  // typing a project leaves the rows of a longer table before it
        Project project = test::ExampleProject(example);
        TypeProject(project);
        for (const bool scour : {false, true, false}) {
            TriggerAndFinish(scour ? "Run2Click" : "Run1Click");
            std::vector<std::string> expected;
            RunHooks hooks;
            hooks.Lines = [&](const std::string& line) { expected.push_back(line); };
            RunOutcome outcome;
            RunCommand(project, scour, ReportInfo{}, hooks, outcome);
            const std::vector<std::string> shown =
                Window().findChild<TOutputPage*>()->ReportLines();
            ASSERT_EQ(shown.size(), expected.size()) << example << scour;
            for (size_t i = 0; i < shown.size(); ++i) {
                if (shown[i].rfind("Time stamp", 0) != 0) {
                    ASSERT_EQ(shown[i], expected[i]) << example << scour << " line " << i;
                }
            }
        }
    }
}

TEST_F(WindowRunsTest, TheResultCsvHoldsTheReportsRowsUnrounded) {
    TypeProject(test::ExampleProject("oyster-creek"));
    EXPECT_FALSE(Action("ExportResultsCsv1")->isEnabled());
    for (const bool scour : {false, true}) {
        TriggerAndFinish(scour ? "Run2Click" : "Run1Click");
        ASSERT_TRUE(Action("ExportResultsCsv1")->isEnabled());
        dialogs_.SaveNames.push_back(Path("results"));
        Action("ExportResultsCsv1")->trigger();
        ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
        EXPECT_EQ(Window().statusBar()->currentMessage(),
                  "Results written as CSV to " + Path("results.csv"));
        const std::string csv = ReadText("results.csv");
        // A header and one line per report row; each row's time as the report prints it.
        const QStringList lines = QString::fromStdString(csv).split('\n', Qt::SkipEmptyParts);
        Project project = test::ExampleProject("oyster-creek");
        CollectForRun(project, scour);
        EXPECT_EQ(lines[0].toStdString(), ResultCsvHeader(project.Data));
        std::vector<std::string> report;
        for (const QString& line : OutputLines()) {
            report.push_back(line.toStdString());
        }
        QStringList times;
        for (const std::string& row : FindResultTable(report, 1, "no table")) {
            times.append(QString::fromStdString(NthWord(row, 1)));
        }
        ASSERT_EQ(lines.size() - 1, times.size());
        for (int i = 1; i < lines.size(); i += 37) {
            const double time = lines[i].section(',', 0, 0).toDouble();
            EXPECT_EQ(QString::number(time, 'f', 2), times[i - 1]) << i;
        }
        EXPECT_EQ(csv.find('\r'), std::string::npos);
    }
    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};
    Action("New1")->trigger();
    EXPECT_FALSE(Action("ExportResultsCsv1")->isEnabled());
}

TEST_F(WindowRunsTest, TheRunsMessagesStandUnderTheReportAndCountInTheStatusBar) {
    TypeProject(test::ExampleProject("oyster-creek"));
    // The hydrograph ends before the run; rows unconverged; rows that move the bed.
    TriggerAndFinish("Run2Click");
    ASSERT_TRUE(dialogs_.Messages.empty());
    ASSERT_EQ(Messages()->count(), 3);
    EXPECT_TRUE(
        Messages()->item(0)->text().startsWith("The stream hydrograph ends before the run"));
    EXPECT_TRUE(Messages()->item(2)->text().startsWith("The approach flow moves the bed"));
    EXPECT_EQ(MessageCount(), "3 run messages");
    EXPECT_FALSE(Messages()->parentWidget()->isHidden());

    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};
    Action("New1")->trigger();
    EXPECT_EQ(Messages()->count(), 0);
    EXPECT_EQ(MessageCount(), "");
    EXPECT_TRUE(Messages()->parentWidget()->isHidden());
}

TEST_F(WindowRunsTest, CancelKeepsTheLinesWrittenAndSaysWhere) {
    Window().show();
    Project project = test::ExampleProject("oyster-creek");
    project.Inputs.TimeStep = "0.0002";  // 240,000 rows: long enough to be cancelled
    TypeProject(project);
    bool progressShown = false;
    QTimer::singleShot(600, &Window(), [&] {
        progressShown = !Window().findChild<QProgressBar*>("RunProgress")->isHidden();
        Window().findChild<QPushButton*>("RunCancel")->click();
    });
    TriggerAndFinish("Run1Click");
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(Window().findChild<QProgressBar*>("RunProgress")->isHidden());
    ASSERT_EQ(Messages()->count(), 1);
    const QString cancelled = Messages()->item(0)->text();
    ASSERT_TRUE(cancelled.startsWith("Run cancelled at ")) << cancelled.toStdString();
    // The lines so far are the full run's first lines, and the last of them is the row the
    // message names.
    const QStringList lines = OutputLines();
    ASSERT_GT(lines.size(), 50);
    const std::vector<std::string> full = FirstReportLines(project, 40);
    for (int i = 0; i < 40; ++i) {
        if (!lines[i].startsWith("Time stamp")) {
            EXPECT_EQ(lines[i].toStdString(), full[i]) << i;
        }
    }
    EXPECT_EQ(NthWord(lines.last().toStdString(), 1) + " h",
              cancelled.mid(17).trimmed().toStdString());
    EXPECT_FALSE(Window().findChild<QLabel*>("ReportNotCurrent")->isHidden());
    EXPECT_FALSE(Action("ExportResultsCsv1")->isEnabled());
    EXPECT_TRUE(Action("Run1Click")->isEnabled());
}

TEST_F(WindowRunsTest, TheSummaryStripShowsTheMaximaAndLeadsToTheirRows) {
    TypeProject(test::ExampleProject("oyster-creek"));
    TriggerAndFinish("Run1Click");
    ASSERT_EQ(Strip()->Count(), 5);
    EXPECT_FALSE(Strip()->isHidden());
    // The bridge discharge as the report's summary gives it.
    QString summary;
    for (const QString& line : OutputLines()) {
        if (line.startsWith("Maximum Summary:")) {
            summary = line;
        }
    }
    EXPECT_EQ(Highlight(1)->text().section('\n', 1, 1).section(' ', 0, 0),
              summary.simplified().section(' ', 3, 3));
    EXPECT_TRUE(Strip()->findChild<QLabel*>("SummaryMessages")->text().startsWith("1 run"));

    // A click selects the row of the maximum basin level in the report.
    Pages()->setCurrentIndex(0);
    Highlight(0)->click();
    const QString row = Output()->SelectedText();
    EXPECT_TRUE(Pages()->currentWidget()->isAncestorOf(Output()));
    EXPECT_EQ(row.section(' ', 0, 0, QString::SectionSkipEmpty) + " h",
              Highlight(0)->text().section('\n', 2, 2).mid(3));
    EXPECT_EQ(row.simplified().section(' ', 2, 2) + " ft",
              Highlight(0)->text().section('\n', 1, 1));

    // Hidden from the View menu, across starts.
    Action("ResultsSummary1")->trigger();
    EXPECT_TRUE(Strip()->isHidden());
    Restart();
    EXPECT_FALSE(Action("ResultsSummary1")->isChecked());
    TypeProject(test::ExampleProject("oyster-creek"));
    TriggerAndFinish("Run1Click");
    EXPECT_TRUE(Strip()->isHidden());
    Action("ResultsSummary1")->trigger();
    EXPECT_FALSE(Strip()->isHidden());

    // Scour runs add the scour and the final invert; a failed run greys the strip.
    TriggerAndFinish("Run2Click");
    EXPECT_EQ(Strip()->Count(), 7);
    Field("TStepEd")->setText("");
    TriggerAndFinish("Run2Click");
    EXPECT_FALSE(Strip()->isEnabled());
}

// The report is read from a row's time on its left: the strip's values lead to their rows with
// the time in view, however far right the report was scrolled and however narrow the window.
TEST_F(WindowRunsTest, AValueOfTheStripShowsItsRowFromItsTime) {
    Window().resize(700, 600);
    Window().show();
    TypeProject(test::ExampleProject("oyster-creek"));
    TriggerAndFinish("Run2Click");
    QScrollBar* across = Output()->horizontalScrollBar();
    QScrollBar* down = Output()->verticalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    for (int i = 0; i < Strip()->Count(); ++i) {
        across->setValue(across->maximum());
        down->setValue(0);
        Highlight(i)->click();
        EXPECT_EQ(across->value(), 0) << i;
        const long long line = Output()->Cursor().Line;
        const QString row = Output()->LineText(line);
        EXPECT_EQ(Output()->SelectedText(), row);
        EXPECT_EQ(row.section(' ', 0, 0, QString::SectionSkipEmpty) + " h",
                  Highlight(i)->text().section('\n', 2, 2).mid(3))
            << Highlight(i)->text().toStdString();
        // The row stands inside the view.
        const QRect shown = Output()->LineRect(line);
        EXPECT_GE(shown.top(), 0) << i;
        EXPECT_LE(shown.bottom(), Output()->viewport()->height()) << i;
    }
}

// One message takes a line under the report, a few take their lines, more scroll; a click on a
// message that names rows selects the first of them.
TEST_F(WindowRunsTest, TheMessagesPaneFitsItsMessagesAndLeadsToTheirRows) {
    Window().resize(1024, 700);
    Window().show();
    TypeProject(test::ExampleProject("oyster-creek"));
    for (const char* run : {"Run1Click", "Run2Click"}) {
        TriggerAndFinish(run);
        QApplication::processEvents();
        const int rows = Messages()->count();
        ASSERT_GE(rows, 1) << run;
        // Every message in view, and no more room than theirs and a heading.
        const int row = Messages()->visualItemRect(Messages()->item(0)).height();
        for (int i = 0; i < rows; ++i) {
            EXPECT_TRUE(Messages()->viewport()->rect().contains(
                Messages()->visualItemRect(Messages()->item(i))))
                << run << " " << i;
        }
        EXPECT_LE(Messages()->parentWidget()->height(), (rows + 3) * row) << run;
        EXPECT_GT(Output()->height(), 4 * Messages()->parentWidget()->height()) << run;
    }
    // The hydrograph ends at 36 h: its message leads to the row of 36.10 h.
    ASSERT_TRUE(
        Messages()->item(0)->text().startsWith("The stream hydrograph ends before the run"));
    Output()->ShowStart();
    QTest::mouseClick(Messages()->viewport(), Qt::LeftButton, {},
                      Messages()->visualItemRect(Messages()->item(0)).center());
    EXPECT_TRUE(Pages()->currentWidget()->isAncestorOf(Output()));
    EXPECT_EQ(Output()->SelectedText().section(' ', 0, 0, QString::SectionSkipEmpty), "36.10");
    EXPECT_EQ(Output()->horizontalScrollBar()->value(), 0);
}

// Many messages scroll in a pane of five lines.
TEST_F(WindowRunsTest, ManyMessagesScrollInAPaneOfAFewLines) {
    Window().resize(1024, 700);
    Window().show();
    Window().findChild<TOutputPage*>()->ShowMessages(
        std::vector<RunWarning>(12, RunWarning{RunWarningKind::NotConverged, 1.0, 1, "A message"}),
        QString());
    QApplication::processEvents();
    const int row = Messages()->visualItemRect(Messages()->item(0)).height();
    EXPECT_LE(Messages()->height(), 6 * row);
    EXPECT_GE(Messages()->height(), 5 * row);
    EXPECT_GT(Messages()->verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace brenvale
