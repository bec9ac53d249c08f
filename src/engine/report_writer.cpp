/*
 * Passes report lines to a kept list or a sink and breaks pages by counting. Every line written
 * goes first through LineStart, which may emit a page break, and then through Append; the two
 * heading calls store their text so later rows can repeat it.
 */
#include "engine/report_writer.h"

#include <utility>

namespace brenvale {

const std::string PageBreakLine = "\f" + std::string(33, '-') + "Page Break" + std::string(45, '-');

ReportWriter::ReportWriter(LineSink sink) : keep_(false), sink_(std::move(sink)) {}

void ReportWriter::Append(const std::string& text) {
    if (keep_) {
        lines_.push_back(text);
    } else if (sink_) {
        sink_(text);
    }
}

void ReportWriter::Begin(PageLimit limit) {
    lines_.clear();
    lineCounter_ = 0;
    repeatHeading1_.clear();
    repeatHeading2_.clear();
    limit_ = limit;
}

// The counter includes the line about to be written. A routing page breaks at its 90th line, a
// scour page at its 66th; the counter then restarts at 2 for the break line and this line, at 3
// with one repeated heading, at 4 with two.
void ReportWriter::LineStart(Start start) {
    ++lineCounter_;
    const bool full = limit_ == PageLimit::Routing ? lineCounter_ >= 90 : lineCounter_ > 65;
    if (!full) {
        return;
    }
    Append(PageBreakLine);
    lineCounter_ = 2;
    if (start == Start::TableRow || start == Start::ResultRow) {
        Append(repeatHeading1_);
        lineCounter_ = 3;
    }
    if (start == Start::ResultRow) {
        Append(repeatHeading2_);
        lineCounter_ = 4;
    }
}

void ReportWriter::Line(const std::string& text) {
    LineStart(Start::Plain);
    Append(text);
}

void ReportWriter::TableRow(const std::string& text) {
    LineStart(Start::TableRow);
    Append(text);
}

void ReportWriter::ResultRow(const std::string& text) {
    LineStart(Start::ResultRow);
    Append(text);
}

void ReportWriter::Heading1(const std::string& text) {
    repeatHeading1_ = text;
    Line(text);
}

void ReportWriter::Heading2(const std::string& text) {
    repeatHeading2_ = text;
    Line(text);
}

}  // namespace brenvale
