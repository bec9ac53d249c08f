#pragma once

#include <string>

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

// The remark column: the critical depth when critical, "#" appended when not converged.
std::string Remark(bool critical, double criticalDepth, bool converged);

}  // namespace brenvale
