#pragma once

// "Report": the preview window. It shows one recorded page at a time, scaled onto a white page
// panel in a grey scrolling area, and prints the pages from its tool bar; where no printer is
// installed the print buttons save the pages as a PDF file. Modeless; made once and kept, its
// pages replaced by every preview.

#include <QMainWindow>
#include <QWidget>

#include "printing/lmf_image.h"
#include "printing/page_setup.h"
#include "printing/preview_layout.h"
#include "printing/qt/print_dialogs.h"
#include "printing/qt/printer_access.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace brenvale {

class TPreviewForm;

// The white page panel: a black frame and the current page drawn over it.
class TDrawPanel : public QWidget {
  public:
    explicit TDrawPanel(TPreviewForm& form);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    TPreviewForm& form_;
};

class TPreviewForm : public QMainWindow {
    Q_OBJECT

  public:
    TPreviewForm(TPrintDialogs& dialogs, TPrinterAccess& printers, const QString& errorTitle,
                 QWidget* parent = nullptr);
    ~TPreviewForm() override;

    TPrinterAccess& Printers() { return printers_; }
    // The pages, owned by the window; the printed page they were recorded for.
    TlmfPages& Pages() { return pages_; }
    void SetPageSetup(const TPageSetup& page) { page_ = page; }
    // The folder the PDF save dialog starts in.
    void SetSaveFolder(const QString& folder) { saveFolder_ = folder; }

    int PageCount() const { return pageCount_; }
    int CurrentPage() const { return currentPage_; }
    // Below 1 counts as 1; the current page is cut down to the count.
    void SetPageCount(int count);
    // Clamped to 1..PageCount; a change scrolls back to the top and repaints.
    void SetCurrentPage(int page);
    // Pages from..to (from 1) to the printer, or offered as a PDF file without one; nothing
    // unless both lie within 1..PageCount.
    void PrintPages(int from, int to);
    // Shows the window (modeless) with its page laid out.
    void ShowPreview();

    // The tool bar and the scrolling area.
    void tbtPrintClick();
    void tbtPrintDialogClick();
    void tbtPrinterSetupDialogClick();
    void Button1Click();  // Print Current
    void tbtPrevPageClick();
    void tbtNextPageClick();
    void mniScaleClick(int entry);
    void cbxScaleKeyDown();  // Enter in the scale box
    void btnRefreshClick();
    void ckbGridPrintChange(bool checked);
    void sbxMainMouseWheel(int delta);

    // What the panel shows, for the panel and the tests.
    QRect PagePanelGeometry() const;
    void PaintPanel(QPainter& painter, const QRect& rect);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildToolBar();
    void LayOutPanel();
    void UpdatePageControls();
    void SetStatusBarShown(bool shown);
    void SavePagesAsPdf(int from, int to);
    template <typename Command>
    void Guarded(Command command);

    TPrintDialogs& dialogs_;
    TPrinterAccess& printers_;
    QString errorTitle_;
    QString saveFolder_;
    TlmfPages pages_;
    TPageSetup page_ = LetterPage(false);
    TPreviewScale scale_;
    int pageCount_ = 1;
    int currentPage_ = 1;
    bool twoByTwo_ = false;

    QToolButton* setupButton_ = nullptr;
    QComboBox* scaleBox_ = nullptr;
    QAction* prevAction_ = nullptr;
    QAction* nextAction_ = nullptr;
    QToolButton* prevButton_ = nullptr;
    QToolButton* nextButton_ = nullptr;
    QCheckBox* gridPrint_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* sheet_ = nullptr;
    TDrawPanel* panel_ = nullptr;
    QWidget* shadow_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

}  // namespace brenvale
