#pragma once

// The report on printed pages: shown in the preview (File > "&Print Preview") or written as a
// PDF file of Letter pages at 600 dots per inch (File > "Export Report as PDF...", and
// brenvale-cli run --pdf), laid out alike.

#include <string>
#include <vector>

namespace brenvale {

class TPreviewForm;

// Lays the report out on the preview's printer pages (portrait, or landscape after a scour
// run), replacing its pages, and shows it at page 1. A failure leaves the pages made so far and
// does not show the preview.
void PreviewReport(TPreviewForm& preview, const std::vector<std::string>& lines,
                   const std::string& title, const std::string& date, bool landscape);

// The report's pages as a PDF file; needs a Qt GUI application.
void WriteReportPdf(const std::string& fileName, const std::vector<std::string>& lines,
                    const std::string& title, const std::string& date, bool landscape);

}  // namespace brenvale
