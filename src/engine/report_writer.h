#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brenvale {

// 33 hyphens, "Page Break", 45 hyphens after a form feed.
extern const std::string PageBreakLine;

// Receives each report line as it is written, without its line end.
using LineSink = std::function<void(const std::string& line)>;

// Where a report goes while it is written: its lines, and the page line counter that puts a
// page-break line (and the repeated headings) where a page is full.
class ReportWriter {
  public:
    enum class PageLimit { Routing, Scour };

    // Keeps the lines (Lines()).
    ReportWriter() = default;
    // Hands each line to sink as it is written and keeps none, so a long run needs no memory
    // for its report; an empty sink drops the lines.
    explicit ReportWriter(LineSink sink);

    void Begin(PageLimit limit);              // empties the kept lines and starts the first page
    void Line(const std::string& text);       // a plain line
    void TableRow(const std::string& text);   // a row of an echoed input table
    void ResultRow(const std::string& text);  // a result row or a summary line
    // A heading line, kept for repetition after page breaks.
    void Heading1(const std::string& text);
    void Heading2(const std::string& text);

    const std::vector<std::string>& Lines() const { return lines_; }
    // True when every line is dropped (an empty sink): a run then need not format its rows.
    bool Drops() const { return !keep_ && !sink_; }
    int LineCounter() const { return lineCounter_; }

  private:
    enum class Start { Plain, TableRow, ResultRow };
    void LineStart(Start start);
    void Append(const std::string& text);

    bool keep_ = true;
    LineSink sink_;
    std::vector<std::string> lines_;
    int lineCounter_ = 0;
    std::string repeatHeading1_;
    std::string repeatHeading2_;
    PageLimit limit_ = PageLimit::Routing;
};

}  // namespace brenvale
