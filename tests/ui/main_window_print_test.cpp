// The main window's printing: the report's preview and PDF export, and the "Plot" button.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <cstdio>

#include "engine/report_writer.h"
#include "graphics/qt/gpanel.h"
#include "printing/qt/preview_form.h"
#include "support/shell.h"
#include "window_fixture.h"

namespace brenvale {
namespace {

using test::PagesOf;
using test::Shell;

// Keeps the order in which the texts were recorded and skips records of other types. The tests
// rely on that order: index 0 is the first text put on the page.
std::vector<std::string> TextsOf(const TlmfImage& page) {
    std::vector<std::string> texts;
    for (const auto& record : page.Records) {
        if (const auto* text = dynamic_cast<const TlmfText*>(record.get())) {
            texts.push_back(text->Text);
        }
    }
    return texts;
}

// Answers the scales dialog that comes up before a curve is drawn. The unnamed namespace keeps
// this function local, so another test file can define one with the same name.
std::function<void(QDialog&)> EnterScales(const QString& horizontal, const QString& vertical) {
    return [=](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("HScaleEd")->setText(horizontal);
        dialog.findChild<QLineEdit*>("VScaleEd")->setText(vertical);
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    };
}

// Answers the plot dialog with the texts (an empty text keeps the proposal) and OK.
std::function<void(QDialog&)> EnterPlot(const QString& scale, const QString& angle,
                                        QString* proposal = nullptr) {
    // The capture copies the pointer, not the string behind it, so the caller's proposal must
    // still exist when the dialog opens.
    return [=](QDialog& dialog) {
        // The checks in this script are EXPECT, not ASSERT: a failed ASSERT would return before
        // the click and leave the dialog unanswered.
        EXPECT_EQ(dialog.windowTitle(), "Plot info");
        auto* scaleEd = dialog.findChild<QLineEdit*>("ScaleEd");
        if (proposal != nullptr) {
            *proposal = scaleEd->text();
        }
        EXPECT_EQ(dialog.findChild<QLineEdit*>("AngleEd")->text(), "0");
        if (!scale.isEmpty()) {
            scaleEd->setText(scale);
        }
        // Unlike the scale, the angle is entered even when its text is empty.
        dialog.findChild<QLineEdit*>("AngleEd")->setText(angle);
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    };
}

class WindowPrintTest : public WindowTest {
  protected:
    TPreviewForm& Preview() { return Window().PreviewForm(); }
    // Breaks stand between pages, so a report has one page more than this count: no break means
    // one page, four breaks mean five. Only a line equal to PageBreakLine as a whole is counted.
    int PageBreaks() {
        int count = 0;
        for (const QString& line : OutputLines()) {
            count += line.toStdString() == PageBreakLine;
        }
        return count;
    }
    // The path starts at the source directory, so the tests do not depend on the directory they
    // are run from.
    void OpenExample() {
        Window().OpenProjectCommand(QString(BRENVALE_SOURCE_DIR) + "/examples/oyster-creek.brv");
    }
    // The rating curve of the basin on the "Graphic" tab.
    void DrawCurve() {
        OpenExample();
        dialogs_.ModalScripts.push_back(EnterScales("100000", "1"));
        Action("idalBasinRatingCurve1")->trigger();
    }
};

TEST_F(WindowPrintTest, FileMenuHoldsPreviewAndExportAboveExit) {
    QStringList items;
    for (QAction* item : Window().findChild<QMenu*>("File1")->actions()) {
        items.append(item->objectName());
    }
    const qsizetype exit = items.indexOf("Exit1");
    // A missing Exit1 gives -1 and fails here, as does a position too small for the index exit -
    // 2. The expected positions are relative to Exit1, so entries further up may change freely.
    ASSERT_GE(exit, 2);
    EXPECT_EQ(items[exit - 2], "Print1");
    EXPECT_EQ(items[exit - 1], "ExportReportPdf1");
    EXPECT_EQ(Action("Print1")->text(), "&Print Preview");
    EXPECT_EQ(VisibleText(Action("ExportReportPdf1")->text()), "Export Report as PDF...");
}

TEST_F(WindowPrintTest, PreviewIsPortraitAfterRoutingAndLandscapeAfterScour) {
    // Before any run: the empty page, portrait.
    Action("Print1")->trigger();
    EXPECT_TRUE(Preview().isVisible());
    EXPECT_EQ(Preview().PageCount(), 1);
    EXPECT_LT(Preview().Pages()[0]->Width, Preview().Pages()[0]->Height);

    OpenExample();
    TriggerAndFinish("Run1Click");
    Action("Print1")->trigger();
    // The expected count comes from the output text itself, not from a fixed number that a change
    // in the report would break.
    const int routingPages = PageBreaks() + 1;
    // More than two pages are needed because the preview is moved to page 3 below.
    ASSERT_GT(routingPages, 2);
    EXPECT_EQ(Preview().PageCount(), routingPages);
    EXPECT_EQ(static_cast<int>(Preview().Pages().size()), routingPages);
    EXPECT_EQ(Preview().CurrentPage(), 1);
    // The page header is recorded first: the project's file name, then a text that ends in the
    // page number.
    const std::vector<std::string> header = TextsOf(*Preview().Pages()[0]);
    EXPECT_EQ(QString::fromStdString(header[0]), Window().ProjectFileName());
    EXPECT_TRUE(header[1].ends_with(" Page:1")) << header[1];
    EXPECT_LT(Preview().Pages()[0]->Width, Preview().Pages()[0]->Height);

    // Leaves page 1, so that finding page 1 again after the next Print1 proves a reset.
    Preview().SetCurrentPage(3);
    TriggerAndFinish("Run2Click");
    Action("Print1")->trigger();
    EXPECT_EQ(Preview().PageCount(), PageBreaks() + 1);
    // If both reports had the same number of pages, the count could not tell a new preview from
    // the old one.
    EXPECT_NE(Preview().PageCount(), routingPages);
    EXPECT_EQ(Preview().CurrentPage(), 1);
    EXPECT_GT(Preview().Pages()[0]->Width, Preview().Pages()[0]->Height);
    EXPECT_TRUE(dialogs_.ErrorTexts().empty());
}

TEST_F(WindowPrintTest, ExportReportWritesThePreviewsPagesWithoutShowingIt) {
    OpenExample();
    TriggerAndFinish("Run2Click");
    // Each trigger takes one name: the empty one acts as a cancelled dialog, and the second export
    // writes the file.
    dialogs_.SaveNames = {"", Path("report.pdf")};
    Action("ExportReportPdf1")->trigger();  // cancelled
    Action("ExportReportPdf1")->trigger();
    EXPECT_EQ(dialogs_.LastFilter, "PDF document (*.pdf)");
    // The status bar says what was written where.
    EXPECT_EQ(Window().statusBar()->currentMessage(),
              "Report written as PDF to " + Path("report.pdf"));
    // An external tool reads the file back, so the page count does not rest on the program's own
    // bookkeeping. The test needs pdfinfo at this path.
    const std::string info = Shell("/usr/bin/pdfinfo " + Path("report.pdf").toStdString());
    EXPECT_EQ(PagesOf(info), PageBreaks() + 1) << info;
    // At 72 points to the inch this is 11 x 8.5 inches, a landscape page like the preview's after
    // a scour run.
    EXPECT_NE(info.find("792 x 612 pts"), std::string::npos) << info;
    // Searches the window's children, because Preview() returns a reference and could not express
    // that there is no form.
    EXPECT_EQ(Window().findChild<TPreviewForm*>(), nullptr);
    EXPECT_TRUE(dialogs_.ErrorTexts().empty());
}

TEST_F(WindowPrintTest, PlotRecordsTheDrawingAtScaleWithItsTitle) {
    DrawCurve();
    TGPanel& panel = Window().GPanel();
    // The address and the object count are kept to show later that plotting neither swaps the
    // panel's drawing nor adds to it.
    const TDrawing* drawing = &panel.Drawing();
    const int objects = drawing->Count();
    QString proposal;
    dialogs_.ModalScripts.push_back(EnterPlot("", "0", &proposal));
    Button("SpeedButton5")->click();
    ASSERT_TRUE(dialogs_.ErrorTexts().empty()) << dialogs_.ErrorTexts()[0].toStdString();
    EXPECT_FALSE(proposal.isEmpty());
    EXPECT_EQ(Preview().PageCount(), 1);
    ASSERT_EQ(Preview().Pages().size(), 1u);
    const TlmfImage& page = *Preview().Pages()[0];
    EXPECT_GT(page.Width, page.Height);  // landscape
    const std::vector<std::string> texts = TextsOf(page);
    ASSERT_GE(texts.size(), 3u);
    // The title has the file name without its directory, the scale as proposed and the angle. With
    // a proposal of 500 it reads File:oyster-creek.brv Scale: 1"=500', Rotation:0°; the two
    // escaped bytes are the degree sign in UTF-8.
    EXPECT_EQ(texts[0], "File:oyster-creek.brv Scale: 1\"=" + proposal.toStdString() +
                            "', Rotation:0\xC2\xB0");
    EXPECT_TRUE(Preview().isVisible());
    EXPECT_EQ(&panel.Drawing(), drawing);
    // The view must be back in its screen state once the plot is recorded.
    EXPECT_FALSE(panel.View().Printing);

    // Rotated by 90 degrees for the plot only: the view keeps its drawing.
    dialogs_.ModalScripts.push_back(EnterPlot("", "90"));
    Button("SpeedButton5")->click();
    // The pages are fetched anew, since the second plot has replaced those of the first.
    EXPECT_TRUE(TextsOf(*Preview().Pages()[0])[0].ends_with(" Rotation:90\xC2\xB0"));
    EXPECT_EQ(&panel.Drawing(), drawing);
    EXPECT_EQ(panel.Drawing().Count(), objects);
    // Null means that no override cursor is left over from the plot.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowPrintTest, PrinterSetupProposesTheScaleAgain) {
    DrawCurve();
    QString landscape;
    QString portrait;
    // Runs when the plot dialog's Button1 opens the printer setup, and turns the page to portrait.
    dialogs_.SetupScripts.push_back([](QPrinter& printer) {
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    });
    // Capturing by reference works because the script runs during the click below, while both
    // strings exist. The scale is read before and after the setup, within the same open dialog.
    dialogs_.ModalScripts.push_back([&](QDialog& dialog) {
        landscape = dialog.findChild<QLineEdit*>("ScaleEd")->text();
        dialog.findChild<QPushButton*>("Button1")->click();
        portrait = dialog.findChild<QLineEdit*>("ScaleEd")->text();
        dialog.findChild<QPushButton*>("BitBtn1")->click();
    });
    Button("SpeedButton5")->click();
    // The proposal depends on the page's shape, so turning the page must change it; the recorded
    // page must be portrait too.
    EXPECT_NE(landscape, portrait);
    EXPECT_LT(Preview().Pages()[0]->Width, Preview().Pages()[0]->Height);
}

TEST_F(WindowPrintTest, CancelledOrFailedPlotKeepsThePreviewsPages) {
    OpenExample();
    TriggerAndFinish("Run1Click");
    Action("Print1")->trigger();
    // The report's pages fill the preview first, and both plots below must leave them in place.
    const int pages = Preview().PageCount();
    dialogs_.ModalScripts.push_back(EnterScales("100000", "1"));
    Action("idalBasinRatingCurve1")->trigger();

    dialogs_.ModalScripts.push_back(
        [](QDialog& dialog) { dialog.findChild<QPushButton*>("BitBtn2")->click(); });
    Button("SpeedButton5")->click();
    EXPECT_EQ(Preview().PageCount(), pages);
    EXPECT_EQ(static_cast<int>(Preview().Pages().size()), pages);

    // The scale is not a number, so the plot fails after OK, unlike the cancelled one above.
    dialogs_.ModalScripts.push_back(EnterPlot("one inch", "0"));
    Button("SpeedButton5")->click();
    EXPECT_EQ(dialogs_.ErrorTexts(),
              std::vector<QString>({"Error when sending to the printer/plotter"}));
    EXPECT_EQ(Preview().PageCount(), pages);
    // The cursor has to be restored on the failure path as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace brenvale
