#include "printing/report_layout.h"

#include <gtest/gtest.h>

#include "engine/report_writer.h"

namespace brenvale {
namespace {

struct DrawnText {
    int X;
    int Y;
    std::string Text;
    int FontHeight;
};

// The texts of a page in order, each with the height of the font it was written in.
std::vector<DrawnText> TextsOf(const TlmfImage& page) {
    std::vector<DrawnText> texts;
    int fontHeight = 0;
    for (const auto& record : page.Records) {
        if (const auto* font = dynamic_cast<const TlmfFont*>(record.get())) {
            fontHeight = font->Font.PixelHeight;
        } else if (const auto* text = dynamic_cast<const TlmfText*>(record.get())) {
            texts.push_back({text->X, text->Y, text->Text, fontHeight});
        }
    }
    return texts;
}

int LineHeightOf(int fontHeight) {
    return BuiltinTextMetrics().TextHeight(ReportPageFontName, fontHeight);
}

int WidthOf(const std::string& text, int fontHeight) {
    return BuiltinTextMetrics().TextWidth(ReportPageFontName, fontHeight, text);
}

TlmfPages LayOut(const std::vector<std::string>& lines, bool landscape = false) {
    TlmfPages pages;
    LayOutReport(lines, {"proj.brv", "12/15/2024", LetterPage(landscape)}, pages);
    return pages;
}

TEST(ReportLayoutTest, EmptyReportGivesOnePageHoldingOnlyItsHeader) {
    const TlmfPages pages = LayOut({});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]->Width, 4800);
    EXPECT_EQ(pages[0]->Height, 6300);
    const std::vector<DrawnText> texts = TextsOf(*pages[0]);
    ASSERT_EQ(texts.size(), 2u);
    // The screen's 15 pixels at 600 dots per inch: 93.75, so 94.
    EXPECT_EQ(texts[0].FontHeight, 94);
    EXPECT_EQ(texts[0].Text, "proj.brv");
    EXPECT_EQ(texts[0].X, 0);
    EXPECT_EQ(texts[0].Y, 0);
    EXPECT_EQ(texts[1].Text, "12/15/2024 Page:1");
    const int lineHeight = LineHeightOf(94);
    EXPECT_EQ(texts[1].X, 4800 - 2 * lineHeight - WidthOf("12/15/2024 Page:999", 94));
    EXPECT_EQ(texts[1].Y, 0);
}

// The routing writer breaks the page every 90 lines; the layout follows its breaks alone.
TEST(ReportLayoutTest, RoutingReportOf200LinesGivesThreeNumberedPortraitPages) {
    ReportWriter writer;
    writer.Begin(ReportWriter::PageLimit::Routing);
    for (int i = 1; i <= 200; ++i) {
        writer.Line("row " + std::to_string(i));
    }
    const std::vector<std::string>& lines = writer.Lines();
    ASSERT_EQ(std::count(lines.begin(), lines.end(), PageBreakLine), 2);

    const TlmfPages pages = LayOut(lines);
    ASSERT_EQ(pages.size(), 3u);
    std::vector<std::string> drawn;
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_LT(pages[p]->Width, pages[p]->Height);
        const std::vector<DrawnText> texts = TextsOf(*pages[p]);
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[1].Text, "12/15/2024 Page:" + std::to_string(p + 1));
        const int lineHeight = LineHeightOf(texts[0].FontHeight);
        // The first line below the header: at 2 line heights on page 1, 3 after a break.
        EXPECT_EQ(texts[2].Y, (p == 0 ? 2 : 3) * lineHeight) << p;
        EXPECT_EQ(texts[2].X, 2 * lineHeight);
        for (size_t i = 2; i < texts.size(); ++i) {
            drawn.push_back(texts[i].Text);
            EXPECT_LE(texts[i].Y + lineHeight, pages[p]->Height) << texts[i].Text;
        }
    }
    std::vector<std::string> expected;
    for (const std::string& line : lines) {
        if (line != PageBreakLine) {
            expected.push_back(line);
        }
    }
    EXPECT_EQ(drawn, expected);
}

TEST(ReportLayoutTest, PageBreakAsFirstLineGivesAnEmptyFirstPage) {
    const TlmfPages pages = LayOut({PageBreakLine, "first"});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(TextsOf(*pages[0]).size(), 2u);
    const std::vector<DrawnText> second = TextsOf(*pages[1]);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1].Text, "12/15/2024 Page:2");
    EXPECT_EQ(second[2].Text, "first");
    EXPECT_EQ(second[2].Y, 3 * LineHeightOf(second[2].FontHeight));
}

TEST(ReportLayoutTest, PageBreakLinesAreFoundWithOrWithoutTheirFormFeed) {
    EXPECT_TRUE(IsPageBreakLine(PageBreakLine));
    EXPECT_TRUE(IsPageBreakLine(PageBreakLine.substr(1)));
    EXPECT_TRUE(IsPageBreakLine("  " + PageBreakLine.substr(1) + "  "));
    EXPECT_FALSE(IsPageBreakLine(""));
    EXPECT_FALSE(IsPageBreakLine(PageBreakLine.substr(2)));
}

TEST(ReportLayoutTest, RegisteredSignIsDropped) {
    const std::pair<std::string, std::string> cases[] = {
        {"HY-8\xC2\xAE culvert", "HY-8 culvert"},  // UTF-8
        {"HY-8\xAE culvert", "HY-8 culvert"},      // a byte of the 8-bit code page
        {"\xC2\xAE\xC2\xAE", ""},
        {"\xE2\x80\xAE x", "\xE2\x80\xAE x"},  // 174 inside another character stays
        {"Chang\xE2\x80\x99s \xC2\xB0", "Chang\xE2\x80\x99s \xC2\xB0"},
    };
    for (const auto& [line, expected] : cases) {
        EXPECT_EQ(WithoutRegisteredSign(line), expected) << line;
    }
    const TlmfPages pages = LayOut({"Culvert\xC2\xAE data"});
    EXPECT_EQ(TextsOf(*pages[0])[2].Text, "Culvert data");
}

struct FitCase {
    const char* name;
    bool landscape;
    int rowsPerPage;
    int rowLength;
    int noteLength;  // a last page of one longer line; 0 for none
};

// The screen font scaled to 600 dots per inch would put the 90th row of a portrait page and
// the right part of a scour row beyond the paper. One font serves the report, the largest at
// which its fullest page fits; a page with a line too wide for it takes the largest that fits.
TEST(ReportLayoutTest, EveryLineFitsOnThePageInTheLargestFontThatFits) {
    const FitCase cases[] = {
        {"routing", false, 89, 102, 0},
        {"scour", true, 64, 155, 0},
        {"scour notes", true, 64, 155, 256},
        {"short", false, 10, 40, 0},
    };
    for (const FitCase& c : cases) {
        std::vector<std::string> lines;
        for (int page = 0; page < 3; ++page) {
            for (int row = 0; row < c.rowsPerPage; ++row) {
                lines.push_back(std::string(c.rowLength - 1, '9') + "X" + "   ");
            }
            lines.push_back(PageBreakLine);
        }
        if (c.noteLength > 0) {
            lines.push_back(std::string(c.noteLength, 'n'));
        }
        const TlmfPages pages = LayOut(lines, c.landscape);
        ASSERT_EQ(pages.size(), 4u);
        std::vector<int> fonts;
        for (size_t p = 0; p < pages.size(); ++p) {
            const TlmfImage& page = *pages[p];
            const std::vector<DrawnText> texts = TextsOf(page);
            for (const DrawnText& text : texts) {
                const std::string shown = text.Text.substr(0, text.Text.find_last_not_of(' ') + 1);
                EXPECT_LE(text.X + WidthOf(shown, text.FontHeight), page.Width) << c.name;
                EXPECT_LE(text.Y + LineHeightOf(text.FontHeight), page.Height) << c.name;
            }
            fonts.push_back(texts[0].FontHeight);
            // One pixel more would not fit, or the screen font's 94 pixels are reached.
            const int bigger = texts[0].FontHeight + 1;
            const int depth = c.rowsPerPage + 3;
            const int widest = p < 3 ? c.rowLength : std::max(c.noteLength, 1);
            const bool biggerFits =
                depth * LineHeightOf(bigger) <= page.Height &&
                2 * LineHeightOf(bigger) + WidthOf(std::string(widest, 'x'), bigger) <= page.Width;
            EXPECT_TRUE(bigger == 95 || !biggerFits) << c.name << " page " << p + 1;
        }
        EXPECT_EQ(fonts[1], fonts[0]) << c.name;
        EXPECT_EQ(fonts[2], fonts[0]) << c.name;
        EXPECT_EQ(fonts[0] == 94, std::string(c.name) == "short") << c.name;
        EXPECT_EQ(fonts[3]<fonts[0], c.noteLength> 0) << c.name;
    }
}

}  // namespace
}  // namespace brenvale
