#pragma once

#include <string>
#include <vector>

#include "engine/routing_run.h"
#include "project/project_data.h"
#include "scour/scour_run.h"

namespace brenvale {

// The result CSV of a run (RFC 4180 fields, UTF-8; the caller ends each line with LF): a header
// naming the report's result columns with their units as its two heading lines give them
// ("Time (hrs)", "Tide EL. (ft)"), in the report's order, then a line per report row with the
// unrounded values as the shortest text that reads back to the same number. The remark column
// becomes two: "Critical depth" (empty unless the flow is critical) and "Converged" (1 or 0).
// A scour run of a project with pier types ends each line with the local scour of each type,
// named "pier_scour_NAME".

// The header of a collected project's run: routing or scour by data.ScourMode, the stream
// column with the hydrograph option.
std::string ResultCsvHeader(const ProjectData& data);

std::string RoutingCsvLine(const RoutingStepResult& row, bool hydrograph);
std::string ScourCsvLine(const ScourStepResult& row);

// The same rows as numbers, appended to values in the order of the header's columns: an empty
// field (the critical depth of a flow that is not critical) is NaN, Converged is 1 or 0.
void AppendRoutingCsvValues(const RoutingStepResult& row, bool hydrograph,
                            std::vector<double>& values);
void AppendScourCsvValues(const ScourStepResult& row, std::vector<double>& values);

// The names of the header's columns.
std::vector<std::string> ResultCsvColumns(const ProjectData& data);

// A field as RFC 4180 writes it: in double quotes, its quotes doubled, when it holds a comma, a
// double quote or a line end; else as it is.
std::string CsvField(const std::string& text);

// The fields joined with commas.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace brenvale
