#pragma once

#include <string>
#include <vector>

#include "engine/report_writer.h"
#include "project/project_data.h"

namespace brenvale {

extern const std::string VersionText;  // "Version 2 Build 1.24.0, July, 2017"
extern const std::string DefaultOrganisation;

// What a report states besides the project: the issuing organisation and the time stamp.
struct ReportInfo {
    std::string Organisation = DefaultOrganisation;
    std::string TimeStamp;
};

struct UnitLabels {
    std::string Length;     // ft / m
    std::string Discharge;  // cfs / cms
    std::string Area;       // sf / sm
};

UnitLabels LabelsFor(UnitSystem units);

enum class ReportKind { Routing, Scour };

// The banner and the echo of the inputs as typed, down to "Output Results: " and a blank line.
void WriteReportHeader(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                       ReportKind kind, ReportWriter& out);

// "Note: ..." and a blank line, written before the result headings.
void WriteResultNote(ReportWriter& out);

// One column of a result table: its two heading lines, centred in Width characters, or padded
// on the right to Width when Left.
struct ColumnHeading {
    std::string First;
    std::string Second;
    int Width = 0;
    bool Left = false;
};

// The two heading lines of a result table, kept for repetition after page breaks.
void WriteColumnHeadings(const std::vector<ColumnHeading>& columns, ReportWriter& out);

// A time as the report's time column prints it, then " h": "18.30 h".
std::string HoursText(double time);

// The remark column: the critical depth when critical, "#" appended when not converged.
std::string Remark(bool critical, double criticalDepth, bool converged);

}  // namespace brenvale
