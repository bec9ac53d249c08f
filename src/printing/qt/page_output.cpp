/*
 * Draws recorded pages onto the sheets of a printer or a PDF. Both entry points check the range,
 * start a painter and hand DrawSheets a callback that begins each sheet and reports its size;
 * DrawSheets places the pages on it. The callback must not start a page for the first sheet,
 * because starting the painter has already opened it.
 */
#include "printing/qt/page_output.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>

#include "common/error.h"
#include "common/safe_file.h"
#include "graphics/qt/painter_end.h"
#include "printing/page_setup.h"
#include "printing/qt/qpainter_page_canvas.h"

namespace brenvale {

namespace {

// Draws the sheets of pages from..to onto the painter's device: newSheet starts the sheet of
// the page it is given and returns the sheet's printable size in device pixels.
void DrawSheets(QPainter& painter, TlmfPages& pages, int from, int to, bool twoByTwo,
                const std::function<QSize(const TlmfImage&, bool first)>& newSheet) {
    const int perSheet = twoByTwo ? 4 : 1;
    // Pages count from 1 while the vector counts from 0. With four to a sheet, pages 1..6 take two
    // sheets and the last two quarters stay empty.
    for (int first = from; first <= to; first += perSheet) {
        const QSize sheet = newSheet(*pages[first - 1], first == from);
        const int w = sheet.width();
        const int h = sheet.height();
        for (int i = 0; i < perSheet && first + i <= to; ++i) {
            TPageRect place{0, 0, w, h};
            if (twoByTwo) {
                const int column = i / 2;
                const int row = i % 2;
                // Multiplying before halving lets neighbours share an edge: a width of 4801 splits
                // into 0..2400 and 2400..4801.
                place = {column * w / 2, row * h / 2, (column + 1) * w / 2, (row + 1) * h / 2};
            }
            TQPainterPageCanvas canvas(painter);
            pages[first + i - 1]->Draw(canvas, place);
        }
    }
}

// The quarter inch margins leave 4800 x 6300 pixels at LetterDpi, the same area that LetterPage
// gives. A square page counts as portrait.
QPageLayout LetterLayout(const TlmfImage& page) {
    const bool landscape = page.Width > page.Height;
    return QPageLayout(QPageSize(QPageSize::Letter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

// With no pages every range fails, so both callers return without starting any output.
bool ValidRange(const TlmfPages& pages, int from, int to) {
    const int count = static_cast<int>(pages.size());
    return from >= 1 && to >= from && to <= count;
}

}  // namespace

void PrintPagesOn(QPrinter& printer, TlmfPages& pages, int from, int to, bool twoByTwo) {
    if (!ValidRange(pages, from, to)) {
        return;
    }
    printer.setDocName("LMF Report");
    QPainter painter;
    if (!painter.begin(&printer)) {
        RaiseMessage("Printing is not available: the printer \"" +
                     printer.printerName().toStdString() + "\" did not start the job");
    }
    try {
        DrawSheets(painter, pages, from, to, twoByTwo, [&printer](const TlmfImage&, bool first) {
            if (!first) {
                printer.newPage();
            }
            return printer.pageLayout().paintRectPixels(printer.resolution()).size();
        });
    } catch (...) {
        // Ending the painter closes the print job before the exception travels on.
        painter.end();
        throw;
    }
    painter.end();
}

void WritePagesPdf(const std::string& fileName, TlmfPages& pages, int from, int to, bool twoByTwo) {
    if (!ValidRange(pages, from, to)) {
        return;
    }
    // The PDF is built in memory, so an exception while drawing leaves the target file untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(LetterDpi);
    pdf.setTitle("LMF Report");
    pdf.setCreator("Brenvale");
    // The first sheet takes its layout here, before painting starts; later sheets set theirs
    // before newPage, since a layout applies from the next page on. In two-by-two the first page
    // of each sheet decides its orientation.
    pdf.setPageLayout(LetterLayout(*pages[from - 1]));
    PaintAndEnd(pdf, [&](QPainter& painter) {
        if (!painter.isActive()) {
            RaiseMessage("Printing is not available: the PDF writer did not start");
        }
        DrawSheets(painter, pages, from, to, twoByTwo, [&pdf](const TlmfImage& page, bool first) {
            const QPageLayout layout = LetterLayout(page);
            if (!first) {
                pdf.setPageLayout(layout);
                pdf.newPage();
            }
            return layout.paintRectPixels(LetterDpi).size();
        });
    });
    // A PDF is complete only once painting has ended, so the bytes are taken after PaintAndEnd.
    // The explicit size keeps zero bytes in the data.
    WriteFileSafely(fileName, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace brenvale
