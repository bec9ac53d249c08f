/*
 * Picks the printer that pages are laid out for. The first call of Printer() creates it and later
 * calls give the same object, so an orientation set by PageSetupOf stays on it and IsLandscape can
 * read it back. The answer of HasPrinter() is kept too, so a printer installed later goes
 * unnoticed by the same object.
 */
#include "printing/qt/printer_access.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace brenvale {

bool TSystemPrinters::HasPrinter() {
    if (!hasPrinter_) {
        hasPrinter_ = !QPrinterInfo::availablePrinters().isEmpty();
    }
    return *hasPrinter_;
}

QPrinter& TSystemPrinters::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (HasPrinter()) {
            // No printer chosen yet: the default one, else the first.
            QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
            if (chosen.isNull()) {
                chosen = QPrinterInfo::availablePrinters().constFirst();
            }
            printer_->setPrinterName(chosen.printerName());
        } else {
            UseLetterPdfPrinter(*printer_);
        }
    }
    return *printer_;
}

void UseLetterPdfPrinter(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(LetterDpi);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
}

TPageSetup PageSetupOf(TPrinterAccess& printers, bool landscape) {
    QPrinter& printer = printers.Printer();
    // Must come before the paint rectangle is read, because its width and height change places
    // with the orientation.
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!printers.HasPrinter()) {
        return LetterPage(landscape);
    }
    const int dpi = printer.resolution();
    // The page less its margins: portrait Letter with quarter-inch margins at 600 dots per inch
    // gives 4800 by 6300.
    const QRect paint = printer.pageLayout().paintRectPixels(dpi);
    return {paint.width(), paint.height(), dpi, dpi};
}

bool IsLandscape(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Landscape;
}

}  // namespace brenvale
