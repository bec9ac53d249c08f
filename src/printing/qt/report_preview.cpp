/*
 * Lays report lines out with LayOutReport, either into the preview's page list, which is then
 * shown, or into a local list written to a PDF file. The preview uses its printer's page, the PDF
 * a Letter page.
 */
#include "printing/qt/report_preview.h"

#include "printing/qt/page_output.h"
#include "printing/qt/preview_form.h"
#include "printing/report_layout.h"

namespace brenvale {

void PreviewReport(TPreviewForm& preview, const std::vector<std::string>& lines,
                   const std::string& title, const std::string& date, bool landscape) {
    const TPageSetup page = PageSetupOf(preview.Printers(), landscape);
    // LayOutReport appends, so the earlier report's pages have to go first.
    preview.Pages().clear();
    preview.SetPageSetup(page);
    LayOutReport(lines, {title, date, page}, preview.Pages());
    preview.SetPageCount(static_cast<int>(preview.Pages().size()));
    preview.SetCurrentPage(1);
    preview.ShowPreview();
}

void WriteReportPdf(const std::string& fileName, const std::vector<std::string>& lines,
                    const std::string& title, const std::string& date, bool landscape) {
    TlmfPages pages;
    LayOutReport(lines, {title, date, LetterPage(landscape)}, pages);
    WritePagesPdf(fileName, pages, 1, static_cast<int>(pages.size()));
}

}  // namespace brenvale
