#pragma once

// The report laid out on printer pages: one recorded page per page of the report, the pages
// separated by the report writer's page-break lines alone, each with a header of the title on
// the left and the date with the page number on the right.

#include <string>
#include <vector>

#include "graphics/text_metrics.h"
#include "printing/lmf_image.h"
#include "printing/page_setup.h"

namespace brenvale {

// The report window's font: 15 pixels of a fixed-pitch face at 96 pixels per inch. Pages use
// Liberation Mono, installed with the program, so they look the same on every machine.
inline constexpr const char* ReportPageFontName = "Liberation Mono";
inline constexpr int ReportScreenFontHeight = 15;
inline constexpr int ReportFontPixelsPerInch = 96;

struct TReportPages {
    std::string Title;  // the project's file name, or "NONAME"
    std::string Date;   // written before " Page:N"
    TPageSetup Page;    // for the report's orientation
};

// Appends the report's pages to the list, page 1 first, even for an empty report. A failure
// ends the layout with the pages made so far left in the list.
void LayOutReport(const std::vector<std::string>& lines, const TReportPages& report,
                  TlmfPages& pages, const TTextMetrics& metrics = BuiltinTextMetrics());

// The pixel height of the font of each page: the screen font scaled to the printer's
// resolution, made smaller for the whole report where the fullest page would run past the
// page's foot, and smaller again on a page whose widest line would run past its right edge.
std::vector<int> ReportFontHeights(const std::vector<std::string>& lines, const TPageSetup& page,
                                   const TTextMetrics& metrics = BuiltinTextMetrics());

// True for the report writer's page-break line (with or without its form feed).
bool IsPageBreakLine(const std::string& line);

// The line without the character 174 (the registered sign), as UTF-8 or as a lone byte.
std::string WithoutRegisteredSign(const std::string& line);

}  // namespace brenvale
