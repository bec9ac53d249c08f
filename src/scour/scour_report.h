#pragma once

#include <string>
#include <vector>

#include "engine/report_writer.h"
#include "scour/scour_run.h"

namespace brenvale {

// The sixteen columns of the constant-discharge or the given-hydrograph layout, in order.
std::vector<ColumnHeading> ScourColumnHeadings(UnitSystem units, bool hydrograph);

// The two result heading lines of the constant-discharge or the given-hydrograph layout.
void WriteScourHeadings(UnitSystem units, bool hydrograph, ReportWriter& out);

std::string ScourRowText(const ScourStepResult& row, bool hydrograph);

// The maxima, the total outflow, the maximum scour and the column descriptions.
void WriteScourSummary(const ScourSummary& summary, UnitSystem units, bool hydrograph,
                       ReportWriter& out);

const std::vector<std::string>& ScourColumnDescriptions();

}  // namespace brenvale
