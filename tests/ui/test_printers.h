#pragma once

#include <QPrinter>
#include <QString>
#include <memory>

#include "printing/qt/printer_access.h"

namespace brenvale {

// The printers of a test: none installed (the print buttons save PDF files through the save
// dialog), or an installed one that prints each job into a PDF file, whose pages a test counts.
class TTestPrinters : public TPrinterAccess {
  public:
    bool Installed = false;
    QString JobFile;

    bool HasPrinter() override { return Installed; }
    QPrinter& Printer() override {
        if (!printer_) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            UseLetterPdfPrinter(*printer_);
        }
        printer_->setOutputFileName(Installed ? JobFile : QString());
        return *printer_;
    }

  private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace brenvale
