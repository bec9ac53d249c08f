// The preview window's page logic, scales and print buttons, with and without a printer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cstdio>

#include "printing/lmf_canvas.h"
#include "printing/qt/preview_form.h"
#include "scripted_dialogs.h"
#include "support/shell.h"
#include "test_printers.h"

namespace brenvale {
namespace {

using test::Shell;

// The words "page N" of every page of a PDF file, in order.
std::string PdfText(const QString& file) {
    // The final "-" sends the text to standard output, where Shell picks it up.
    std::string text = Shell("/usr/bin/pdftotext -raw " + file.toStdString() + " -");
    std::string words;
    for (char c : text) {
        if (c == '\n' || c == '\f') {
            c = ' ';
        }
        // A space is kept just after a character that is not a space, so leading blanks vanish and
        // runs shrink to one: "page 1", two line ends, a form feed and "page 2" become "page 1
        // page 2". The tests can then compare with a single line.
        if (c != ' ' || (!words.empty() && words.back() != ' ')) {
            words += c;
        }
    }
    while (!words.empty() && words.back() == ' ') {
        words.pop_back();
    }
    return words;
}

// Holds a preview window with scripted dialogs and a test printer whose output goes to job.pdf in
// a temporary folder. A test calls Fill first, then works the buttons and reads the resulting PDF
// files.
class PreviewTest : public ::testing::Test {
  protected:
    PreviewTest() : form_(dialogs_, printers_, "brenvale") { printers_.JobFile = Path("job.pdf"); }
    // Applies to each test here: an error message that a test did not look for still fails it.
    ~PreviewTest() override { EXPECT_TRUE(dialogs_.ErrorTexts().empty()); }

    // n portrait Letter pages, each with the text "page N".
    void Fill(int n) {
        // Fill may be called again in the same test, so the pages of the call before are removed.
        form_.Pages().clear();
        form_.SetPageSetup(LetterPage(false));
        for (int i = 1; i <= n; ++i) {
            form_.Pages().push_back(std::make_unique<TlmfImage>(4800, 6300));
            TlmfCanvas canvas(*form_.Pages().back());
            canvas.Font.PixelHeight = 200;
            canvas.TextOut(600, 600, "page " + std::to_string(i));
        }
        // The count is set before the current page, because the window holds the current page
        // within the count.
        form_.SetPageCount(n);
        form_.SetCurrentPage(1);
        form_.ShowPreview();
        // The tool bar shows and hides its buttons when it lays itself out.
        QApplication::processEvents();
    }
    QAbstractButton* Button(const char* name) {
        auto* button = form_.findChild<QAbstractButton*>(name);
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function must
        // return one. The failure names the button that was not found.
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    QString Status() { return form_.findChild<QLabel*>("PageLabel")->text(); }
    QString Path(const char* name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    TScriptedDialogs dialogs_;
    TTestPrinters printers_;
    // Declared last because its constructor takes dialogs_ and printers_, which must exist by
    // then.
    TPreviewForm form_;
};

TEST_F(PreviewTest, WindowAndControls) {
    Fill(1);
    EXPECT_EQ(form_.windowTitle(), "Report");
    const char* hints[][2] = {{"tbtPrint", "Print"},
                              {"tbtPrintDialog", "Print dialog"},
                              {"tbtPrinterSetupDialog", "Print Setup"},
                              {"tbtPrevPage", "Previous Page"},
                              {"tbtNextPage", "Next Page"}};
    for (const auto& h : hints) {
        EXPECT_EQ(Button(h[0])->toolTip(), h[1]);
    }
    EXPECT_EQ(Button("btnRefresh")->text(), "Refresh");
    EXPECT_EQ(Button("Button1")->text(), "Print Current");
    auto* scale = form_.findChild<QComboBox*>("cbxScale");
    EXPECT_EQ(scale->toolTip(), "Scale");
    EXPECT_EQ(scale->count(), 9);
    EXPECT_EQ(scale->currentText(), "Whole Page");
    auto* grid = form_.findChild<QCheckBox*>("ckbGridPrint");
    EXPECT_EQ(grid->text(), "2 x 2");
    EXPECT_FALSE(grid->isVisible());
    // The page panel shows the page: dark text on white.
    const QImage shown = form_.findChild<QWidget*>("pnlPage")->grab().toImage();
    // Looks at every second pixel in both directions, which is enough to find text. The outermost
    // two columns on each side are left out, so dark pixels at those edges do not count as text.
    int dark = 0;
    for (int y = 0; y < shown.height(); y += 2) {
        for (int x = 2; x < shown.width() - 2; x += 2) {
            // The comparison adds 1 for a pixel in the darker half of the grey range and 0
            // otherwise.
            dark += qGray(shown.pixel(x, y)) < 128;
        }
    }
    EXPECT_GT(dark, 0);
}

TEST_F(PreviewTest, PageButtonsAndStatusBarOnlyForSeveralPages) {
    Fill(1);
    EXPECT_FALSE(Button("tbtPrevPage")->isVisible());
    EXPECT_FALSE(Button("tbtNextPage")->isVisible());
    EXPECT_FALSE(form_.statusBar()->isVisible());
    // Measured without the status bar, as the base for the height checks below.
    const int singleHeight = form_.height();

    Fill(3);
    EXPECT_TRUE(Button("tbtNextPage")->isVisible());
    EXPECT_TRUE(form_.statusBar()->isVisible());
    // The window grows by the height of the status bar, so the bar takes no room from the page.
    EXPECT_EQ(form_.height(), singleHeight + form_.statusBar()->sizeHint().height());
    EXPECT_EQ(Status(), "Page 1 from 3");
    EXPECT_FALSE(Button("tbtPrevPage")->isEnabled());
    // A click on a disabled button does nothing in Qt, so the slot is also called directly to
    // check its own limit.
    Button("tbtPrevPage")->click();
    form_.tbtPrevPageClick();  // nothing on page 1
    EXPECT_EQ(form_.CurrentPage(), 1);
    Button("tbtNextPage")->click();
    Button("tbtNextPage")->click();
    EXPECT_EQ(form_.CurrentPage(), 3);
    EXPECT_EQ(Status(), "Page 3 from 3");
    EXPECT_FALSE(Button("tbtNextPage")->isEnabled());
    form_.tbtNextPageClick();  // nothing on the last page
    EXPECT_EQ(form_.CurrentPage(), 3);

    form_.SetPageCount(2);  // the current page is cut down
    EXPECT_EQ(form_.CurrentPage(), 2);
    // Zero is taken as one page, so the page buttons and the status bar go away and the window
    // returns to its height for a single page.
    form_.SetPageCount(0);
    QApplication::processEvents();
    EXPECT_FALSE(Button("tbtNextPage")->isVisible());
    EXPECT_EQ(form_.PageCount(), 1);
    EXPECT_FALSE(form_.statusBar()->isVisible());
    EXPECT_EQ(form_.height(), singleHeight);
    // Page 7 lies beyond the single page left, so the current page stays 1.
    form_.SetCurrentPage(7);
    EXPECT_EQ(form_.CurrentPage(), 1);
}

TEST_F(PreviewTest, ScalesPlaceThePagePanel) {
    Fill(2);
    auto* box = form_.findChild<QComboBox*>("cbxScale");
    auto* area = form_.findChild<QScrollArea*>("sbxMain");
    // The room inside the scroll area's frame, which the whole page must fit into.
    const QSize client = area->contentsRect().size();
    QRect panel = form_.PagePanelGeometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(panel)) << panel.width();

    form_.mniScaleClick(2);  // 100 %: the page's 8 inches at the screen's pixels per inch
    EXPECT_EQ(form_.PagePanelGeometry().width(), 8 * form_.logicalDpiX());
    EXPECT_EQ(form_.PagePanelGeometry().topLeft(), QPoint(8, 8));

    box->setEditText("50%");
    // Setting the text does not apply it; the scale changes on Return, so the signal is emitted by
    // hand. At 96 pixels per inch, 50% makes the panel 4 * 96 = 384 pixels wide.
    emit box->lineEdit()->returnPressed();
    EXPECT_EQ(form_.PagePanelGeometry().width(), 4 * form_.logicalDpiX());
    // Text that is not a scale leaves the panel at the 50% set before.
    box->setEditText("nonsense");
    emit box->lineEdit()->returnPressed();
    EXPECT_EQ(form_.PagePanelGeometry().width(), 4 * form_.logicalDpiX());

    form_.mniScaleClick(7);  // Page Width
    EXPECT_EQ(form_.PagePanelGeometry().width(), client.width() - 33);

    // The wheel scrolls the page down by its delta.
    form_.mniScaleClick(0);
    QScrollBar* bar = area->verticalScrollBar();
    // The wheel step below is 120. With less room than that the bar would stop at its end and the
    // exact value could not be checked.
    ASSERT_GT(bar->maximum(), 200);
    // A negative angle delta means turning the wheel towards the user, so -120 must raise the
    // bar's value by 120. The pixel delta stays empty, as with an ordinary mouse wheel.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    EXPECT_EQ(bar->value(), 120);
    // A new page starts at the top.
    form_.tbtNextPageClick();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(PreviewTest, WithoutPrinterThePrintButtonsSaveThePagesAsPdf) {
    Fill(5);
    EXPECT_FALSE(Button("tbtPrinterSetupDialog")->isEnabled());
    // One answer for each of the four print commands below, in their order. "current" has no
    // extension and must be saved as current.pdf; the empty name stands for a cancelled dialog.
    dialogs_.SaveNames = {Path("all.pdf"), Path("current"), Path("dialog.pdf"), ""};
    Button("tbtPrint")->click();
    form_.SetCurrentPage(3);
    Button("Button1")->click();
    // Without a printer there is no range to choose, so this saves all five pages although page 3
    // is current.
    Button("tbtPrintDialog")->click();
    Button("tbtPrint")->click();  // cancelled: nothing written
    EXPECT_EQ(dialogs_.LastFilter, "PDF document (*.pdf)");
    EXPECT_EQ(PdfText(Path("all.pdf")), "page 1 page 2 page 3 page 4 page 5");
    EXPECT_EQ(PdfText(Path("current.pdf")), "page 3");
    EXPECT_EQ(PdfText(Path("dialog.pdf")), "page 1 page 2 page 3 page 4 page 5");
    EXPECT_TRUE(dialogs_.PrintRangesOffered.empty());
    EXPECT_FALSE(QFile::exists(Path("job.pdf")));
    // Each print command says first why a save dialog comes instead of the printer.
    ASSERT_EQ(dialogs_.Messages.size(), 4u);
    for (const TScriptedDialogs::Message& message : dialogs_.Messages) {
        EXPECT_EQ(message.Kind, TDialogs::MessageKind::Information);
        EXPECT_EQ(message.Title, "brenvale");
        EXPECT_EQ(message.Text, "No printer is installed: the pages will be saved as a PDF file.");
    }
}

TEST_F(PreviewTest, WithPrinterPrintCurrentAndTheDialogsRange) {
    // Set before Fill, so the window is already shown with a printer present.
    printers_.Installed = true;
    Fill(5);
    EXPECT_TRUE(Button("tbtPrinterSetupDialog")->isEnabled());
    form_.SetCurrentPage(3);
    Button("Button1")->click();
    EXPECT_EQ(PdfText(Path("job.pdf")), "page 3");

    // The dialog offers the current page to the last; the range chosen is printed.
    form_.SetCurrentPage(2);
    // Plays the user's part in the print dialog: the range offered is 2 to 5, the end is changed
    // to 4 and true accepts it, so pages 2, 3 and 4 are printed.
    dialogs_.PrintScripts.push_back([](QPrinter&, TPrintRange& range) {
        range.To = 4;
        return true;
    });
    Button("tbtPrintDialog")->click();
    ASSERT_EQ(dialogs_.PrintRangesOffered.size(), 1u);
    EXPECT_EQ(dialogs_.PrintRangesOffered[0].From, 2);
    EXPECT_EQ(dialogs_.PrintRangesOffered[0].To, 5);
    EXPECT_EQ(dialogs_.PrintRangesOffered[0].Max, 5);
    EXPECT_EQ(PdfText(Path("job.pdf")), "page 2 page 3 page 4");

    // The job before left this file; without removing it the check after the cancelled dialog
    // would find the old one.
    QFile::remove(Path("job.pdf"));
    dialogs_.PrintScripts.push_back([](QPrinter&, TPrintRange&) { return false; });
    Button("tbtPrintDialog")->click();
    EXPECT_FALSE(QFile::exists(Path("job.pdf")));
    Button("tbtPrint")->click();
    EXPECT_EQ(PdfText(Path("job.pdf")), "page 1 page 2 page 3 page 4 page 5");
    // Out of range: nothing.
    QFile::remove(Path("job.pdf"));
    // The first range starts below page 1 and the second ends past page 5. Either is refused as a
    // whole and not cut down to the pages that exist, so no job file appears.
    form_.PrintPages(0, 2);
    form_.PrintPages(2, 6);
    EXPECT_FALSE(QFile::exists(Path("job.pdf")));

    dialogs_.SetupScripts.push_back([](QPrinter&) { return true; });
    Button("tbtPrinterSetupDialog")->click();
    // The script is taken from the list when the setup dialog runs, so an empty list shows that
    // the button opened it.
    EXPECT_TRUE(dialogs_.SetupScripts.empty());
    EXPECT_TRUE(dialogs_.Messages.empty());  // a printer needs no notice
}

}  // namespace
}  // namespace brenvale
