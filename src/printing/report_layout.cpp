/*
 * Lays report lines out as recorded pages in two passes. ReportFontHeights first goes through all
 * lines to find one font height per page, then LayOutReport goes through them again and draws.
 * Both passes must break pages at the same lines and count positions alike, so a change to the
 * drawing loop's spacing or indent needs the same change in PageDepthInLines or ReportFontHeights.
 */
#include "printing/report_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/report_writer.h"
#include "printing/lmf_canvas.h"

namespace brenvale {

namespace {

// The page-break line's text after its form feed.
std::string_view PageBreakText() {
    return std::string_view(PageBreakLine).substr(1);
}

std::string WithoutTrailingBlanks(const std::string& line) {
    const size_t end = line.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

// How far down the fullest page reaches, in line heights: the header's one line, and a line
// at y = n line heights reaches down to n + 1.
int PageDepthInLines(const std::vector<std::string>& lines) {
    int depth = 1;
    int y = 1;
    for (const std::string& line : lines) {
        ++y;
        if (IsPageBreakLine(line)) {
            // Text starts one line lower on later pages than on the first, as in LayOutReport: 50
            // lines reach down to 52 line heights on page 1 and to 53 on a later page.
            y = 2;
        } else {
            depth = std::max(depth, y + 1);
        }
    }
    return depth;
}

// The widest line of each page as drawn (trailing blanks show nothing, so they may run off
// the page), measured in the font at the given height.
std::vector<std::string> WidestLines(const std::vector<std::string>& lines,
                                     const TTextMetrics& metrics, int fontHeight) {
    // Starts with one entry so that page 1 has one even in an empty report; a page that shows no
    // text keeps an empty string.
    std::vector<std::string> widest(1);
    int widestWidth = 0;
    for (const std::string& line : lines) {
        if (IsPageBreakLine(line)) {
            widest.emplace_back();
            widestWidth = 0;
            continue;
        }
        const std::string shown = WithoutTrailingBlanks(WithoutRegisteredSign(line));
        const int width = metrics.TextWidth(ReportPageFontName, fontHeight, shown);
        if (width > widestWidth) {
            widest.back() = shown;
            widestWidth = width;
        }
    }
    return widest;
}

// The length of the well-formed UTF-8 sequence that starts at the position, 0 when none does.
size_t Utf8SequenceLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        // 0x80 to 0xC1 and bytes above 0xF4 cannot start a character: they are continuation bytes,
        // leads of overlong forms or leads of values past U+10FFFF.
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        // Continuation bytes have the top bits 10, which the mask 0xC0 isolates.
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

int LineHeightOf(TlmfCanvas& canvas) {
    return std::abs(canvas.TextHeight("I"));
}

void DrawHeader(TlmfCanvas& canvas, const TReportPages& report, int pageNumber, int lineHeight) {
    canvas.TextOut(0, 0, report.Title);
    // Measured with a three-digit number whatever the page, so that at one font height the date
    // starts at the same x on page 1 and on page 12.
    const int x = report.Page.Width - 2 * lineHeight - canvas.TextWidth(report.Date + " Page:999");
    canvas.TextOut(x, 0, report.Date + " Page:" + std::to_string(pageNumber));
}

}  // namespace

bool IsPageBreakLine(const std::string& line) {
    return !line.empty() && line.find(PageBreakText()) != std::string::npos;
}

std::string WithoutRegisteredSign(const std::string& line) {
    std::string kept;
    kept.reserve(line.size());
    size_t i = 0;
    while (i < line.size()) {
        // Whole sequences are stepped over because the byte 174 (0xAE) also occurs inside other
        // characters: C3 AE is a letter and is kept, C2 AE is the sign and is dropped.
        const size_t length = Utf8SequenceLength(line, i);
        if (length == 0) {
            // Not UTF-8 here: a byte of the 8-bit code page, where 174 is the sign itself.
            if (static_cast<unsigned char>(line[i]) != 174) {
                kept += line[i];
            }
            ++i;
            continue;
        }
        if (line.compare(i, length, "\xC2\xAE") != 0) {
            kept.append(line, i, length);
        }
        i += length;
    }
    return kept;
}

std::vector<int> ReportFontHeights(const std::vector<std::string>& lines, const TPageSetup& page,
                                   const TTextMetrics& metrics) {
    // At 600 dots per inch this is 15 * 600 / 96 = 93.75, rounded to 94; never below 1.
    const int screenSize =
        std::max(1, static_cast<int>(std::nearbyint(double(ReportScreenFontHeight) * page.DpiX /
                                                    ReportFontPixelsPerInch)));
    const auto lineHeight = [&metrics](int height) {
        return metrics.TextHeight(ReportPageFontName, height);
    };
    const int depth = PageDepthInLines(lines);
    int common = screenSize;
    // Goes down a pixel at a time until the fullest page fits: a depth of 60 on a page 6300 high
    // needs a line height of 105 or less. At height 1 it stops, whether the page fits or not.
    while (common > 1 && depth * lineHeight(common) > page.Height) {
        --common;
    }
    std::vector<int> heights;
    // The widest line is chosen once, at the screen size, and only that line is measured again as
    // the height shrinks. This relies on the fixed-pitch font, where the widest line stays the
    // widest.
    for (const std::string& widest : WidestLines(lines, metrics, screenSize)) {
        int height = common;
        // Two line heights are the left indent at which LayOutReport draws the text.
        while (height > 1 &&
               2 * lineHeight(height) + metrics.TextWidth(ReportPageFontName, height, widest) >
                   page.Width) {
            --height;
        }
        heights.push_back(height);
    }
    return heights;
}

void LayOutReport(const std::vector<std::string>& lines, const TReportPages& report,
                  TlmfPages& pages, const TTextMetrics& metrics) {
    const std::vector<int> fontHeights = ReportFontHeights(lines, report.Page, metrics);
    int pageNumber = 0;
    int lineHeight = 0;
    std::unique_ptr<TlmfCanvas> canvas;
    const auto startPage = [&] {
        pages.push_back(std::make_unique<TlmfImage>(report.Page.Width, report.Page.Height));
        canvas = std::make_unique<TlmfCanvas>(*pages.back(), metrics);
        canvas->Font.Name = ReportPageFontName;
        // pageNumber still counts from 0 here and so serves as the index; the header call below
        // raises it to the number printed.
        canvas->Font.PixelHeight = fontHeights[pageNumber];
        canvas->Font.Color = 0;
        lineHeight = LineHeightOf(*canvas);
        DrawHeader(*canvas, report, ++pageNumber, lineHeight);
    };

    startPage();
    int y = lineHeight;
    for (const std::string& line : lines) {
        y += lineHeight;
        if (IsPageBreakLine(line)) {
            startPage();
            // Has to follow startPage, which sets lineHeight for the new page's own font.
            y = 2 * lineHeight;
        } else {
            canvas->TextOut(2 * lineHeight, y, WithoutRegisteredSign(line));
        }
    }
}

}  // namespace brenvale
