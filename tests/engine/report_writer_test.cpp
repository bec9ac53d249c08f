/*
 * Checks how the report writer splits its output into pages and where the lines go. Begin chooses
 * the page limit, the heading calls store headings for reuse, and a line that would start past the
 * limit first puts out a page break and the headings its kind calls for. Lines are kept in the
 * writer or, if it was built with a sink, handed to that instead.
 */
#include "engine/report_writer.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

TEST(ReportWriterTest, PageBreakLine) {
    EXPECT_EQ(PageBreakLine.size(), 89u);
    EXPECT_EQ(PageBreakLine[0], '\f');
    EXPECT_EQ(PageBreakLine.substr(34, 10), "Page Break");
}

TEST(ReportWriterTest, RoutingPagesBreakAtTheNinetiethLineStart) {
    ReportWriter out;
    out.Begin(ReportWriter::PageLimit::Routing);
    out.Heading1("heading 1");
    out.Heading2("heading 2");
    // Two headings and 87 rows fill the page with 89 lines; no break is written until another line
    // starts.
    for (int i = 3; i <= 89; ++i) {
        out.ResultRow("row");
    }
    EXPECT_EQ(out.Lines().size(), 89u);
    out.ResultRow("row 90");
    // 89 lines, the break, two headings and the new row make 93. The break counts as the new
    // page's first line, so the counter stands at 4.
    ASSERT_EQ(out.Lines().size(), 93u);
    EXPECT_EQ(out.Lines()[89], PageBreakLine);
    EXPECT_EQ(out.Lines()[90], "heading 1");
    EXPECT_EQ(out.Lines()[91], "heading 2");
    EXPECT_EQ(out.LineCounter(), 4);
}

TEST(ReportWriterTest, EachLineStartRepeatsItsOwnHeadings) {
    const struct {
        void (ReportWriter::*start)(const std::string&);
        size_t added;
        int counter;
    } cases[] = {{&ReportWriter::Line, 2, 2},
                 {&ReportWriter::TableRow, 3, 3},
                 {&ReportWriter::ResultRow, 4, 4}};
    // After the break a plain line repeats no heading, a table row repeats one and a result row
    // both, which gives 2, 3 and 4 added lines.
    for (const auto& c : cases) {
        ReportWriter out;
        out.Begin(ReportWriter::PageLimit::Scour);
        out.Heading1("h1");
        out.Heading2("h2");
        for (int i = 3; i <= 65; ++i) {
            out.Line("line");
        }
        (out.*c.start)("line 66");
        EXPECT_EQ(out.Lines().size(), 65 + c.added);
        EXPECT_EQ(out.Lines()[65], PageBreakLine);
        EXPECT_EQ(out.Lines().back(), "line 66");
        EXPECT_EQ(out.LineCounter(), c.counter);
    }
}

TEST(ReportWriterTest, ASinkReceivesTheLinesAsTheyAreWritten) {
    auto write = [](ReportWriter& out) {
        out.Begin(ReportWriter::PageLimit::Scour);
        out.Heading1("h1");
        out.Heading2("h2");
        for (int i = 0; i < 200; ++i) {
            out.ResultRow("row " + std::to_string(i));
        }
    };
    ReportWriter kept;
    write(kept);
    std::vector<std::string> received;
    ReportWriter streamed([&received](const std::string& line) { received.push_back(line); });
    write(streamed);
    EXPECT_EQ(received, kept.Lines());  // page breaks and repeated headings included
    EXPECT_TRUE(streamed.Lines().empty());
    EXPECT_EQ(streamed.LineCounter(), kept.LineCounter());

    // An empty sink still counts as a sink: the lines are dropped, not kept in the writer.
    ReportWriter dropped{LineSink{}};
    write(dropped);
    EXPECT_TRUE(dropped.Lines().empty());
}

}  // namespace
}  // namespace brenvale
