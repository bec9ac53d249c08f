#pragma once

// The printer that pages are laid out for and printed on. Where no printer is installed (a
// desktop without a print service) pages are laid out on a Letter page at 600 dots per inch and
// the print commands save them as a PDF file instead.

#include <QPrinter>
#include <memory>
#include <optional>

#include "printing/page_setup.h"

namespace brenvale {

class TPrinterAccess {
  public:
    virtual ~TPrinterAccess() = default;
    // True when a printer is installed: the pages go to it.
    virtual bool HasPrinter() = 0;
    // The printer: the installed default one, or else a Letter PDF printer at 600 dots per inch
    // that holds the page set-up and orientation but is never printed on.
    virtual QPrinter& Printer() = 0;
};

// The platform's printers, looked up once.
class TSystemPrinters : public TPrinterAccess {
  public:
    bool HasPrinter() override;
    QPrinter& Printer() override;

  private:
    std::optional<bool> hasPrinter_;
    std::unique_ptr<QPrinter> printer_;
};

// Makes the printer the Letter PDF printer of the machines without one.
void UseLetterPdfPrinter(QPrinter& printer);

// Sets the printer's orientation and gives its printable page in its pixels; without a
// printer the Letter page.
TPageSetup PageSetupOf(TPrinterAccess& printers, bool landscape);

// The printer's orientation as it stands.
bool IsLandscape(const QPrinter& printer);

}  // namespace brenvale
