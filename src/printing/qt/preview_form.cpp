/*
 * Runs the preview window: the tool bar handlers change the current page, the scale or the
 * two-by-two flag, and the panel is laid out or repainted from that state. LayOutPanel alone sets
 * the panel's geometry, using PlacePagePanel, while PaintPanel draws the recorded pages into
 * whatever rectangle results. Printing goes through PrintPages, which picks the printer or the PDF
 * file. The page count is set apart from the list of pages, so layout and painting check their
 * index against the list itself.
 */
#include "printing/qt/preview_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <exception>

#include "printing/qt/page_output.h"
#include "printing/qt/qpainter_page_canvas.h"

namespace brenvale {

namespace {

QToolButton* ToolButton(const char* name, const char* text, const char* hint) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// A plain child widget does not paint its own background, so the palette colour shows only with
// auto fill switched on.
void SetBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

TDrawPanel::TDrawPanel(TPreviewForm& form) : form_(form) {
    setObjectName("pnlPage");
    // Tells Qt not to erase the panel before painting, which avoids flicker. In return PaintPanel
    // has to cover every pixel, as its white fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDrawPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The full rectangle is passed, not just the exposed part, because the page is scaled to the
    // rectangle it gets.
    form_.PaintPanel(painter, rect());
}

// The dialogs and the printer access are kept as references and must outlive the window. The tool
// bar, panel and label have to exist before UpdatePageControls, which uses them without null
// checks.
TPreviewForm::TPreviewForm(TPrintDialogs& dialogs, TPrinterAccess& printers,
                           const QString& errorTitle, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), printers_(printers), errorTitle_(errorTitle) {
    setObjectName("PreviewForm");
    setWindowTitle("Report");
    // Closing only hides the window, so its pages and settings survive until the next ShowPreview.
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildToolBar();

    scrollArea_ = new QScrollArea;
    scrollArea_->setObjectName("sbxMain");
    scrollArea_->setWidgetResizable(false);
    SetBackground(scrollArea_->viewport(), QColor(128, 128, 128));
    sheet_ = new QWidget;
    sheet_->setObjectName("pnlSheet");
    SetBackground(sheet_, QColor(128, 128, 128));
    // Created before the panel under the same parent, so the panel stacks above it and only the
    // shadow's offset edge shows.
    shadow_ = new QWidget(sheet_);
    shadow_->setObjectName("pnlShadow");
    SetBackground(shadow_, QColor(75, 75, 75));
    panel_ = new TDrawPanel(*this);
    panel_->setParent(sheet_);
    scrollArea_->setWidget(sheet_);
    // Wheel events reach the viewport rather than this window, so they are caught there by
    // eventFilter.
    scrollArea_->viewport()->installEventFilter(this);
    setCentralWidget(scrollArea_);

    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(false);
    pageLabel_ = new QLabel;
    pageLabel_->setObjectName("PageLabel");
    statusBar()->addWidget(pageLabel_);

    resize(900, 860);
    // Hidden first, so that UpdatePageControls finds the bar already in its one-page state and
    // leaves the window at 900 x 860.
    statusBar()->hide();
    UpdatePageControls();
}

TPreviewForm::~TPreviewForm() = default;

void TPreviewForm::BuildToolBar() {
    auto* bar = addToolBar("Preview");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    // Gives back both the action and the button: a tool bar shows or hides a widget through its
    // action, while enabling works on the button.
    const auto add = [this, bar](const char* name, const char* text, const char* hint,
                                 void (TPreviewForm::*handler)()) {
        QToolButton* button = ToolButton(name, text, hint);
        connect(button, &QToolButton::clicked, this, handler);
        return std::make_pair(bar->addWidget(button), button);
    };
    add("tbtPrint", "Print", "Print", &TPreviewForm::tbtPrintClick);
    add("tbtPrintDialog", "Print dialog", "Print dialog", &TPreviewForm::tbtPrintDialogClick);
    setupButton_ = add("tbtPrinterSetupDialog", "Print setup", "Print Setup",
                       &TPreviewForm::tbtPrinterSetupDialogClick)
                       .second;

    scaleBox_ = new QComboBox;
    scaleBox_->setObjectName("cbxScale");
    scaleBox_->setEditable(true);
    // Typed scales are applied but not added to the list.
    scaleBox_->setInsertPolicy(QComboBox::NoInsert);
    scaleBox_->setToolTip("Scale");
    for (const std::string& entry : ScaleEntries()) {
        scaleBox_->addItem(QString::fromStdString(entry));
    }
    // Matches the initial value of scale_, the whole page.
    scaleBox_->setCurrentIndex(WholePageEntry);
    scaleBox_->setMinimumContentsLength(10);
    // The signal comes from the user's choice only, so setting the index in code does not call the
    // handler.
    connect(scaleBox_, &QComboBox::activated, this, &TPreviewForm::mniScaleClick);
    connect(scaleBox_->lineEdit(), &QLineEdit::returnPressed, this, &TPreviewForm::cbxScaleKeyDown);
    bar->addWidget(scaleBox_);

    add("btnRefresh", "Refresh", "Refresh", &TPreviewForm::btnRefreshClick);
    std::tie(prevAction_, prevButton_) =
        add("tbtPrevPage", "Previous", "Previous Page", &TPreviewForm::tbtPrevPageClick);
    std::tie(nextAction_, nextButton_) =
        add("tbtNextPage", "Next", "Next Page", &TPreviewForm::tbtNextPageClick);

    // Four pages a sheet: the box exists but stays hidden, so two-by-two stays off.
    gridPrint_ = new QCheckBox("2 x 2");
    gridPrint_->setObjectName("ckbGridPrint");
    connect(gridPrint_, &QCheckBox::toggled, this, &TPreviewForm::ckbGridPrintChange);
    bar->addWidget(gridPrint_)->setVisible(false);

    add("Button1", "Print Current", "Print Current", &TPreviewForm::Button1Click);
}

// Shows a command's failure in an error box, because an exception must not escape from a slot into
// Qt's event loop. Only exceptions derived from std::exception are caught. The printing and
// printer setup handlers run through it.
template <typename Command>
void TPreviewForm::Guarded(Command command) {
    try {
        command();
    } catch (const std::exception& e) {
        dialogs_.ShowErrorBox(this, errorTitle_, QString::fromStdString(e.what()));
    }
}

void TPreviewForm::SetStatusBarShown(bool shown) {
    // isHidden tells the bar's own state; isVisible would also be false while the window itself is
    // not shown. When the state already fits, the window must not be resized again.
    if (statusBar()->isHidden() != shown) {
        return;
    }
    const int h = statusBar()->sizeHint().height();
    statusBar()->setVisible(shown);
    // The window grows or shrinks by the bar's height, so the scrolling area keeps its size: with
    // a bar of 20, 860 becomes 880 and later 860 again.
    resize(width(), height() + (shown ? h : -h));
}

void TPreviewForm::UpdatePageControls() {
    const bool several = pageCount_ > 1;
    prevAction_->setVisible(several);
    nextAction_->setVisible(several);
    prevButton_->setEnabled(currentPage_ > 1);
    nextButton_->setEnabled(currentPage_ < pageCount_);
    pageLabel_->setText(QString::asprintf("Page %d from %d", currentPage_, pageCount_));
    SetStatusBarShown(several);
}

void TPreviewForm::SetPageCount(int count) {
    // A count of 0 still leaves page 1 current, so the clamp in SetCurrentPage has a valid range.
    // Lowering the count from 5 to 2 moves page 4 to page 2; raising it leaves the page alone.
    pageCount_ = std::max(1, count);
    currentPage_ = std::min(currentPage_, pageCount_);
    UpdatePageControls();
    LayOutPanel();
}

void TPreviewForm::SetCurrentPage(int page) {
    // The clamp lets the previous and next handlers pass a page outside the range: at page 1,
    // Previous asks for 0, gets 1 and returns below without a repaint.
    page = std::clamp(page, 1, pageCount_);
    if (page == currentPage_) {
        return;
    }
    currentPage_ = page;
    UpdatePageControls();
    scrollArea_->horizontalScrollBar()->setValue(0);
    scrollArea_->verticalScrollBar()->setValue(0);
    panel_->update();
}

void TPreviewForm::ShowPreview() {
    // Asked again at every preview, since a printer may have been added or removed while the
    // window was kept.
    setupButton_->setEnabled(printers_.HasPrinter());
    show();
    raise();
    activateWindow();
    // Laid out after show, when the scrolling area has its real size.
    LayOutPanel();
    panel_->update();
}

// Fits the sheet, panel and shadow to the current scale, page and window size. It has to run after
// a change to any of these, which is why the resize, show and scale handlers call it.
void TPreviewForm::LayOutPanel() {
    TPageSetup page = page_;
    // A recorded page brings its own size, so a landscape page among portrait ones gets its own
    // shape. The resolution still comes from page_, as does the size while there is no such page.
    if (currentPage_ <= static_cast<int>(pages_.size())) {
        page.Width = pages_[currentPage_ - 1]->Width;
        page.Height = pages_[currentPage_ - 1]->Height;
    }
    const bool percent = scale_.Mode == TScaleMode::Percent;
    const bool pageWidth = scale_.Mode == TScaleMode::PageWidth;
    scrollArea_->setHorizontalScrollBarPolicy(percent ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(percent || pageWidth ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
    // With the horizontal bar switched off, an offset left from a percentage scale could not be
    // scrolled back by the user.
    if (pageWidth) {
        scrollArea_->horizontalScrollBar()->setValue(0);
    }
    // The area inside the frame, scroll bars included. The viewport's size would change whenever a
    // bar appears, and the fitted page with it.
    const QSize client = scrollArea_->contentsRect().size();
    const TPanelPlace place =
        PlacePagePanel(scale_, page, logicalDpiX(), logicalDpiY(), client.width(), client.height());
    // The scroll area does not resize its widget here, so the sheet's size is what sets the
    // scrolling range.
    sheet_->resize(place.AreaWidth, place.AreaHeight);
    panel_->setGeometry(place.Left, place.Top, place.Width, place.Height);
    shadow_->setGeometry(place.Left + 4, place.Top + 4, place.Width, place.Height);
    panel_->update();
}

QRect TPreviewForm::PagePanelGeometry() const {
    return panel_->geometry();
}

void TPreviewForm::PaintPanel(QPainter& painter, const QRect& rect) {
    painter.fillRect(rect, Qt::white);
    painter.setPen(Qt::black);
    // A one pixel pen draws the right and bottom edges one pixel outside the rectangle, hence the
    // -1. The frame is drawn before antialiasing is switched on, which keeps it sharp.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int w = rect.width();
    const int h = rect.height();
    const int shown = twoByTwo_ ? 4 : 1;
    for (int i = 0; i < shown; ++i) {
        const int index = currentPage_ - 1 + i;
        // In two-by-two the quarters past the last page stay white.
        if (index < 0 || index >= static_cast<int>(pages_.size())) {
            continue;
        }
        TPageRect place{0, 0, w, h};
        if (twoByTwo_) {
            const int column = i / 2;
            const int row = i % 2;
            // The same quarters as in DrawSheets: a change to one has to be made in the other, or
            // the preview no longer matches the print.
            place = {column * w / 2, row * h / 2, (column + 1) * w / 2, (row + 1) * h / 2};
        }
        // Saved and restored around each page, also after a failed one, so that a pen, clip or
        // transform left by it does not reach the next quarter.
        painter.save();
        TQPainterPageCanvas canvas(painter);
        try {
            pages_[index]->Draw(canvas, place);
        } catch (const std::exception&) {
            // A page that cannot be drawn shows what was drawn of it.
        }
        painter.restore();
    }
}

void TPreviewForm::PrintPages(int from, int to) {
    // Both ends are tested against the page count, but not against each other; ValidRange turns
    // down a reversed pair before any output.
    if (from < 1 || from > pageCount_ || to < 1 || to > pageCount_) {
        return;
    }
    if (printers_.HasPrinter()) {
        PrintPagesOn(printers_.Printer(), pages_, from, to, twoByTwo_);
    } else {
        // Said before the save dialog, which alone would not tell why no printing happens.
        dialogs_.ShowInformationBox(this, errorTitle_,
                                    "No printer is installed: the pages will be saved as a PDF "
                                    "file.");
        SavePagesAsPdf(from, to);
    }
}

void TPreviewForm::SavePagesAsPdf(int from, int to) {
    QString name = dialogs_.SaveFileName(this, QString(), saveFolder_, "PDF document (*.pdf)");
    // An empty name ends the command without writing and without a message.
    if (name.isEmpty()) {
        return;
    }
    // "plot" becomes "plot.pdf", while a name that already has a suffix, such as "plot.v2", is
    // left as it is.
    if (QFileInfo(name).suffix().isEmpty()) {
        name += ".pdf";
    }
    WritePagesPdf(name.toStdString(), pages_, from, to, twoByTwo_);
}

void TPreviewForm::tbtPrintClick() {
    Guarded([this] { PrintPages(1, pageCount_); });
}

void TPreviewForm::tbtPrintDialogClick() {
    Guarded([this] {
        // Without a printer there is nothing for the dialog to set, so all pages go straight to
        // the PDF route of PrintPages.
        if (!printers_.HasPrinter()) {
            PrintPages(1, pageCount_);
            return;
        }
        // Filled from the current page and the page count before the dialog opens; its From and To
        // are read back only when the dialog is accepted.
        TPrintRange range{currentPage_, pageCount_, pageCount_};
        if (!dialogs_.PrintDialog(this, printers_.Printer(), range)) {
            return;
        }
        LayOutPanel();
        PrintPages(range.From, range.To);
    });
}

void TPreviewForm::tbtPrinterSetupDialogClick() {
    Guarded([this] {
        if (printers_.HasPrinter() && dialogs_.PrinterSetupDialog(this, printers_.Printer())) {
            LayOutPanel();
        }
    });
}

void TPreviewForm::Button1Click() {
    Guarded([this] { PrintPages(currentPage_, currentPage_); });
}

void TPreviewForm::tbtPrevPageClick() {
    SetCurrentPage(currentPage_ - 1);
}

void TPreviewForm::tbtNextPageClick() {
    SetCurrentPage(currentPage_ + 1);
}

void TPreviewForm::mniScaleClick(int entry) {
    scale_ = ScaleOfEntry(entry);
    LayOutPanel();
}

void TPreviewForm::cbxScaleKeyDown() {
    TPreviewScale typed;
    // Text that is no scale leaves the scale and the panel as they are, and stays in the box to be
    // corrected.
    if (ParseScaleText(scaleBox_->currentText().toStdString(), typed)) {
        scale_ = typed;
        LayOutPanel();
    }
}

void TPreviewForm::btnRefreshClick() {
    LayOutPanel();
    panel_->update();
}

void TPreviewForm::ckbGridPrintChange(bool checked) {
    twoByTwo_ = checked;
    panel_->update();
}

// A positive delta means the wheel was turned away from the user, so it is subtracted to move up:
// from 300, a notch of 120 leads to 180. The scroll bar keeps the value within its range.
void TPreviewForm::sbxMainMouseWheel(int delta) {
    QScrollBar* bar = scrollArea_->verticalScrollBar();
    bar->setValue(bar->value() - delta);
}

void TPreviewForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The fitted scales depend on the size of the scrolling area, which the window's new size
    // changes.
    LayOutPanel();
}

void TPreviewForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    LayOutPanel();
}

bool TPreviewForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollArea_->viewport() && event->type() == QEvent::Wheel) {
        sbxMainMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        // Reporting the event as handled keeps the scroll area from scrolling a second time for
        // the same notch.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace brenvale
