/*
 * Checks how the main window helps its user: where a failed run leads, how an outdated report is
 * marked, which inputs are enabled, what the status bar says, how the report is moved through and
 * searched, and how menu keys and window sizes are chosen. Several tests type a sample project
 * with TypeProject(), start it with Run() and then read widgets found by name. Tests that depend
 * on focus or key presses call ShowActive() first, because a widget takes the keyboard focus only
 * in a shown, active window.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include "bridge_form_fixture.h"
#include "ui/bridge_form.h"
#include "ui/data_grid.h"

namespace brenvale {
namespace {

class WindowComfortsTest : public BridgeFormTest {
  protected:
    QString CurrentPage() { return Pages()->currentWidget()->objectName(); }
    QLabel* StaleBar() { return Window().findChild<QLabel*>("ReportNotCurrent"); }
    // Comes back only after the run has ended, so the checks that follow see its final report and
    // messages.
    void Run() { TriggerAndFinish("Run1Click"); }
};

TEST_F(WindowComfortsTest, AFailedRunShowsTheInputItNames) {
    ShowActive();
    TypeProject(test::ExampleProject("oyster-creek"));
    const struct {
        const char* field;  // a field to spoil, or nullptr for a cell
        const char* grid;   // the grid of the cell
        int row, column;    // the cell to spoil (from 0 and from 1)
        const char* text;   // the text put there
        const char* page;   // the tab shown afterwards
        const char* focus;  // the field that takes the focus, or the grid
        int focusRow;       // the grid row selected
    } cases[] = {
        {"TStepEd", nullptr, 0, 0, "x", "TabSheet1", "TStepEd", 0},
        {"CwEd", nullptr, 0, 0, "two", "TabSheet5", "CwEd", 0},
        {nullptr, "StringGrid1", 3, 2, "lots", "TabSheet3", "StringGrid1", 3},
        // A blank first cell ends the table: a table of one row is too short.
        {nullptr, "StringGrid2", 1, 1, "", "TabSheet4", "StringGrid2", 1},
        // A roadway entered right to left: the row that goes down.
        {nullptr, "StringGrid4", 2, 1, "-1", "TabSheet5", "StringGrid4", 2},
    };
    // Each case spoils one input, runs, and puts the old text back, so the error of a pass can
    // only come from that pass's own input.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts on another tab, so a page left showing by the pass before cannot satisfy the page
        // check.
        Pages()->setCurrentIndex(5);
        QString before;
        if (c.field != nullptr) {
            before = Field(c.field)->text();
            Field(c.field)->setText(c.text);
        } else {
            before = Grid(c.grid)->Model().CellText(c.row, c.column);
            Grid(c.grid)->Model().SetCellText(c.row, c.column, c.text);
        }
        // Drops the messages of the pass before; the count of one error below is for this run
        // alone.
        dialogs_.Messages.clear();
        Run();
        ASSERT_EQ(dialogs_.ErrorTexts().size(), 1u);
        EXPECT_EQ(CurrentPage(), c.page);
        QWidget* focus = Window().findChild<QWidget*>(c.focus);
        EXPECT_EQ(QApplication::focusWidget(), focus);
        if (c.field != nullptr) {
            EXPECT_EQ(Field(c.field)->selectedText(), c.text);
            Field(c.field)->setText(before);
        } else {
            EXPECT_EQ(Grid(c.focus)->currentIndex().row(), c.focusRow);
            Grid(c.grid)->Model().SetCellText(c.row, c.column, before);
        }
    }
}

TEST_F(WindowComfortsTest, TheReportOfAFailedRunIsMarkedNotCurrent) {
    TypeProject(test::ExampleProject("oyster-creek"));
    // isHidden() tells whether the label itself is hidden; isVisible() would also be false
    // whenever the window around it is not shown.
    EXPECT_TRUE(StaleBar()->isHidden());
    Run();
    const QString report = Output()->Text();
    EXPECT_TRUE(StaleBar()->isHidden());

    // An empty time step fails the run. The bar must then say the report is old, while the text of
    // the good run stays, set in another colour than the application's normal text.
    Field("TStepEd")->setText("");
    Run();
    EXPECT_FALSE(StaleBar()->isHidden());
    EXPECT_TRUE(StaleBar()->text().contains("previous run"));
    EXPECT_EQ(Output()->Text(), report);  // plots and printing read it unchanged
    EXPECT_NE(Output()->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));

    Field("TStepEd")->setText("0.1");
    Run();
    EXPECT_TRUE(StaleBar()->isHidden());
    EXPECT_EQ(Output()->palette().color(QPalette::Text),
              QApplication::palette().color(QPalette::Text));
}

TEST_F(WindowComfortsTest, TheFlowOptionDisablesTheInputItDoesNotUse) {
    Window();
    EXPECT_TRUE(Field("QEd")->isEnabled());
    EXPECT_FALSE(Grid("StringGrid3")->isEnabled());
    EXPECT_FALSE(Button("Button6")->isEnabled());
    EXPECT_FALSE(Button("Button7")->isEnabled());
    EXPECT_FALSE(Button("Button5")->isEnabled());
    Button("RadioButton4")->click();
    EXPECT_FALSE(Field("QEd")->isEnabled());
    EXPECT_TRUE(Grid("StringGrid3")->isEnabled());
    EXPECT_TRUE(Button("Button6")->isEnabled());
    EXPECT_TRUE(Button("Button5")->isEnabled());
    // TypeProject() clicks RadioButton3 for a constant discharge, which must turn the enabled
    // states round again.
    TypeProject(test::ExampleProject("mill-inlet-metric"));  // constant discharge
    EXPECT_TRUE(Field("QEd")->isEnabled());
    EXPECT_FALSE(Grid("StringGrid3")->isEnabled());
}

TEST_F(WindowComfortsTest, AHintStandsWhileItsFieldHasTheFocus) {
    ShowActive();
    QStatusBar* bar = Window().findChild<QStatusBar*>("StatusBar1");
    Field("ETimeEd")->setFocus();
    EXPECT_EQ(bar->currentMessage(), "Ending time of the analysis");
    Field("TStepEd")->setFocus();
    EXPECT_EQ(bar->currentMessage(), Field("TStepEd")->statusTip());
    // The grid's tab has to be in front before setFocus(), because a widget on a hidden page does
    // not get the focus.
    Pages()->setCurrentIndex(2);
    Grid("StringGrid1")->setCurrentIndex(Grid("StringGrid1")->Model().index(0, 1));
    Grid("StringGrid1")->setFocus();
    EXPECT_EQ(bar->currentMessage(), "Elevation at which the basin area is known");
    // A button without a hint must empty the bar, not leave the grid's hint standing.
    Button("Button1")->setFocus();
    EXPECT_EQ(bar->currentMessage(), "");
}

TEST_F(WindowComfortsTest, TheKeyboardMovesThroughTheReport) {
    ShowActive();
    TypeProject(test::ExampleProject("oyster-creek"));
    Run();
    TReportView* output = Output();
    output->setFocus();
    QTest::keyClick(output, Qt::Key_End, Qt::ControlModifier);
    const long long last = output->LineCount() - 1;
    EXPECT_EQ(output->Cursor(),
              (TReportPosition{last, static_cast<int>(output->LineText(last).size())}));
    // The scroll bar may stop one step short of its maximum at the report's end; at the start it
    // has to be exactly 0.
    EXPECT_GE(output->verticalScrollBar()->value(), output->verticalScrollBar()->maximum() - 1);
    QTest::keyClick(output, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(output->Cursor(), TReportPosition{});
    EXPECT_EQ(output->verticalScrollBar()->value(), 0);
}

// Ctrl+F finds a text in the report in any case, Enter and F3 go on forward and Shift+F3 back,
// round the report's end; a text that is not there is said.
TEST_F(WindowComfortsTest, TheReportFindsATextForwardAndBack) {
    ShowActive();
    TypeProject(test::ExampleProject("oyster-creek"));
    Run();
    TReportView* output = Output();
    output->setFocus();
    QTest::keyClick(output, Qt::Key_F, Qt::ControlModifier);
    auto* text = Window().findChild<QLineEdit*>("ReportFindText");
    ASSERT_TRUE(text->isVisible());
    ASSERT_TRUE(text->hasFocus());
    // Typed in lower case on purpose: the report has it as "Page Break", and the selection below
    // must show the report's own spelling.
    QTest::keyClicks(text, "page break");
    QTest::keyClick(text, Qt::Key_Return);
    std::vector<long long> found = {output->Cursor().Line};
    EXPECT_EQ(output->SelectedText(), "Page Break");
    QTest::keyClick(text, Qt::Key_F3);
    found.push_back(output->Cursor().Line);
    QTest::keyClick(text, Qt::Key_F3);
    found.push_back(output->Cursor().Line);
    // Finds the same lines without the search, by reading the whole report, to have something to
    // hold the hits against.
    std::vector<long long> breaks;
    for (long long line = 0; line < output->LineCount(); ++line) {
        if (output->LineText(line).contains("Page Break")) {
            breaks.push_back(line);
        }
    }
    ASSERT_GE(breaks.size(), 2u);
    EXPECT_EQ(found[0], breaks[0]);
    EXPECT_EQ(found[1], breaks[1]);
    // With more than two page breaks the third hit is the third break; with exactly two the search
    // has gone round the end, back to breaks[0].
    EXPECT_EQ(found[2], breaks.size() > 2 ? breaks[2] : breaks[0]);
    // Back from the first goes round to the last.
    output->SetCursor({0, 0}, false);
    QTest::keyClick(text, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(output->Cursor().Line, breaks.back());
    EXPECT_GT(output->verticalScrollBar()->value(), 0);
    // A result row's whole line, written from the row.
    const long long rowLine = breaks.back() - 1;
    text->setText(output->LineText(rowLine).trimmed());
    output->SetCursor({0, 0}, false);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(output->Cursor().Line, rowLine);
    text->setText("no such text");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(Window().findChild<QLabel*>("ReportFindStatus")->text(), "Not found");
    // Escape closes the find field and hands the keyboard back to the report.
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(output->hasFocus());
}

// The Alt key of a menu must not also be a field label's.
TEST_F(WindowComfortsTest, MenuAltKeysLeaveTheLabelsAlone) {
    // Gives the letter after the first & that is not followed by another, in lower case, or a null
    // QChar if there is none: "Save &as" gives 'a'. Lower case makes &F and &f count as the same
    // key.
    const auto altKey = [](const QString& text) {
        const qsizetype at = text.indexOf(QRegularExpression("&[^&]"));
        return at < 0 ? QChar() : text[at + 1].toLower();
    };
    QList<QChar> labels;
    for (QLabel* label : Window().findChildren<QLabel*>()) {
        // Only a label with a buddy turns its mark into a shortcut, so other labels cannot clash
        // with a menu.
        if (label->buddy() != nullptr && !altKey(label->text()).isNull()) {
            labels.append(altKey(label->text()));
        }
    }
    // Guards the comparison below, which would pass without checking anything if no labels had
    // been found.
    EXPECT_GE(labels.size(), 15);
    for (QWidget* window : {static_cast<QWidget*>(&Window()), static_cast<QWidget*>(&Form())}) {
        QList<QChar> menus;
        for (QAction* menu : window->findChild<QMenuBar*>()->actions()) {
            const QChar key = altKey(menu->text());
            EXPECT_FALSE(key.isNull()) << menu->text().toStdString();
            EXPECT_FALSE(menus.contains(key)) << menu->text().toStdString();
            if (window == &Window()) {
                EXPECT_FALSE(labels.contains(key)) << menu->text().toStdString();
            }
            menus.append(key);
            // Every item of the menu has a key of its own too.
            QList<QChar> items;
            for (QAction* item : menu->menu()->actions()) {
                // Separators have no text to mark, and entries that start like "&1 " use their
                // number as the key.
                if (item->isSeparator() ||
                    QRegularExpression("^&\\d ").match(item->text()).hasMatch()) {
                    continue;
                }
                const QChar itemKey = altKey(item->text());
                EXPECT_FALSE(itemKey.isNull()) << item->text().toStdString();
                EXPECT_FALSE(items.contains(itemKey)) << item->text().toStdString();
                items.append(itemKey);
            }
        }
    }
}

TEST_F(WindowComfortsTest, TheWindowsFitTheScreenAndTheColumnsItsWidth) {
    ShowActive();
    const QRect screen = Window().screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(Window().geometry())) << screen.width() << "x" << screen.height();
    EXPECT_LE(Window().minimumSizeHint().height(), screen.height());
    // The bridge/roadway window opens over the middle of the main window.
    const QPoint offset = Form().geometry().center() - Window().geometry().center();
    // Centres are rounded to whole pixels, so a distance of up to 2 still counts as the middle.
    EXPECT_LE(offset.manhattanLength(), 2);

    // With the table previews shown the grid keeps its columns' widths; hidden, the columns
    // share the window's width.
    TDataGrid* basin = Grid("StringGrid1");
    Pages()->setCurrentIndex(2);
    EXPECT_EQ(basin->columnWidth(1), 205);
    EXPECT_EQ(basin->columnWidth(2), 213);
    Action("TablePreviews1")->trigger();
    // Pending layout and resize events have to run before the widths are read.
    QApplication::processEvents();
    const int narrow = basin->columnWidth(1) + basin->columnWidth(2);
    Window().resize(Window().width() + 200, Window().height());
    QApplication::processEvents();
    // The window grew by 200 pixels. Asking for more than 150 of them in the two columns proves
    // that they share the gain, without fixing where the last pixels go.
    EXPECT_GT(basin->columnWidth(1) + basin->columnWidth(2), narrow + 150);
    EXPECT_EQ(basin->Model().data(basin->Model().index(0, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
}

}  // namespace
}  // namespace brenvale
