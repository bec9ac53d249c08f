/*
 * Types example projects into the main window, starts a run with Run1Click, or Run2Click for
 * scour, and checks what the window then shows. TriggerAndFinish comes before the checks, because
 * they read the finished run's result. A good run is judged by the Output text and by
 * Data.LastRunWasScour, a failed one by the error texts collected in dialogs_. The expected report
 * comes from RunCommand on the same example, so window and command line are held to the same
 * lines.
 */
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>

#include "engine/report_writer.h"
#include "run/run_command.h"
#include "ui/data_grid.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

class WindowRunTest : public WindowTest {
  protected:
    // The report the command-line path writes for the same project, time stamp line aside.
    static QStringList CliReport(const char* example, bool scour) {
        Project project = test::ExampleProject(example);
        ReportWriter writer;
        ReportInfo info;
        // The text is arbitrary: the line that carries it is dropped before the reports are
        // compared.
        info.TimeStamp = "(any)";
        RunCommand(project, scour, info, writer);
        return WithoutTimeStamp(writer.Lines());
    }

    static QStringList WithoutTimeStamp(const std::vector<std::string>& lines) {
        QStringList result;
        for (const std::string& line : lines) {
            result.append(QString::fromStdString(line));
        }
        // The argument is a QStringList here, so this calls the overload below and not itself.
        return WithoutTimeStamp(result);
    }

    // Taken by value, so the caller's list keeps its time stamp line; the first test still counts
    // it there after the comparison.
    static QStringList WithoutTimeStamp(QStringList lines) {
        lines.removeIf([](const QString& line) { return line.startsWith("Time stamp: "); });
        return lines;
    }
};

TEST_F(WindowRunTest, ATypedProjectReportsAsTheCommandLineDoes) {
    const struct {
        const char* example;
        bool scour;
    } cases[] = {{"oyster-creek", false},
                 {"oyster-creek", true},
                 {"mill-inlet-metric", false},
                 {"mill-inlet-metric", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + (c.scour ? " scour" : ""));
        Restart();
        TypeProject(test::ExampleProject(c.example));
        TriggerAndFinish(c.scour ? "Run2Click" : "Run1Click");
        // The streamed text is evaluated when the assertion fails, so Messages[0] is not read from
        // an empty list.
        ASSERT_TRUE(dialogs_.Messages.empty()) << dialogs_.Messages[0].Text.toStdString();
        const QStringList lines = OutputLines();
        EXPECT_EQ(WithoutTimeStamp(lines), CliReport(c.example, c.scour));
        // The comparison above ignores time stamps, so this checks separately that there is one
        // such line and that it has text after the prefix.
        EXPECT_EQ(lines.filter(QRegularExpression("^Time stamp: .+")).size(), 1);
        EXPECT_TRUE(Pages()->currentWidget()->isAncestorOf(Output()));
        EXPECT_EQ(Window().CurrentProject().Data.LastRunWasScour, c.scour);
    }
}

TEST_F(WindowRunTest, BlankCoefficientsReceiveTheirDefaults) {
    TypeProject(test::ExampleProject("mill-inlet-metric"));
    ASSERT_EQ(Field("CwEd")->text(), "");  // blank in the file
    // Typing and then clearing leaves both fields blank but edited, so the run has to go by the
    // text and not by the edited mark.
    TypeInto("CdEd", "0.7");
    TypeInto("CdEd", "");
    TypeInto("CwEd", "2");
    TypeInto("CwEd", "");
    TriggerAndFinish("Run1Click");
    EXPECT_TRUE(dialogs_.Messages.empty());
    EXPECT_EQ(Field("CdEd")->text(), "0.8");
    EXPECT_EQ(Field("CwEd")->text(), "1.44");
    EXPECT_TRUE(Field("CwEd")->isModified());  // the user's edit is still remembered
}

// Collection fills the blank coefficients after the tide fields and before the tables, so a
// failure in a table still shows them and a failure in a tide field does not.
TEST_F(WindowRunTest, AFailedRunShowsTheDefaultsCollectionReached) {
    TypeProject(test::ExampleProject("mill-inlet-metric"));
    Grid("StringGrid1")->Model().SetCellText(1, 2, "");
    TriggerAndFinish("Run1Click");
    EXPECT_EQ(dialogs_.ErrorTexts().back(), "Input Error: Drainage basin area data");
    EXPECT_EQ(Field("CwEd")->text(), "1.44");

    // The first run left 1.44 here; blanking it again lets the last check show that the second run
    // filled nothing in.
    TypeInto("CwEd", "");
    TypeInto("TidePEd", "x");
    TriggerAndFinish("Run1Click");
    EXPECT_EQ(dialogs_.ErrorTexts().back(), "Input Error: Tide period");
    EXPECT_EQ(Field("CwEd")->text(), "");
}

TEST_F(WindowRunTest, TheOrganisationComesFromTheSettings) {
    WriteText("brenvale.INI", "[Brenvale_Report]\nOrganisation=Harbour Works\n");
    TypeProject(test::ExampleProject("mill-inlet-metric"));
    TriggerAndFinish("Run1Click");
    EXPECT_TRUE(OutputLines()[1].contains("Harbour Works"));
}

TEST_F(WindowRunTest, ARunThatCannotStartLeavesThePageAsItWas) {
    TypeProject(test::ExampleProject("mill-inlet-metric"));
    TriggerAndFinish("Run2Click");
    const QString report = Output()->Text();
    // Leaving the page the scour run ended on makes an unwanted jump back to Output visible.
    Pages()->setCurrentIndex(1);
    Button("RadioButton4")->click();  // a hydrograph, but the grid is empty
    TriggerAndFinish("Run1Click");
    ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u);
    EXPECT_EQ(dialogs_.ErrorTexts()[0], "Need to input hydrpgraph for run given hydrograph option");
    EXPECT_EQ(dialogs_.Messages[0].Title, "brenvale");
    EXPECT_EQ(Output()->Text(), report);
    EXPECT_EQ(Pages()->currentIndex(), 1);
    EXPECT_TRUE(Window().CurrentProject().Data.LastRunWasScour);

    dialogs_.SaveChoices = {TDialogs::SaveChoice::Discard};  // not saved
    Action("New1")->trigger();
    // The first run's error is still in the list, and the count of one below is meant for the new
    // run.
    dialogs_.Messages.clear();
    TriggerAndFinish("Run1Click");
    ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u);
    EXPECT_EQ(dialogs_.ErrorTexts()[0], "Input Error: Starting time");
}

TEST_F(WindowRunTest, AFailedRunKeepsTheLinesWrittenSoFar) {
    TypeProject(test::ExampleProject("mill-inlet-metric"));
    // Ticking the box enables txtVcSoil, so it comes before the typing.
    Button("chkBridgeVc")->click();
    TypeInto("txtVcSoil", "abc");
    TriggerAndFinish("Run2Click");
    ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u);
    EXPECT_TRUE(dialogs_.ErrorTexts()[0].contains("abc"));
    EXPECT_TRUE(OutputLines()[0].startsWith("*****"));
    EXPECT_FALSE(Pages()->currentWidget()->isAncestorOf(Output()));
    EXPECT_FALSE(Window().CurrentProject().Data.LastRunWasScour);
}

}  // namespace
}  // namespace brenvale
