#pragma once

#include <string>
#include <vector>

#include "engine/report_writer.h"
#include "engine/routing_run.h"

namespace brenvale {

// The columns of the result table, in order; the stream column only with the hydrograph.
std::vector<ColumnHeading> RoutingColumnHeadings(UnitSystem units, bool hydrograph);

// The two result heading lines (kept for repetition after page breaks).
void WriteRoutingHeadings(UnitSystem units, bool hydrograph, ReportWriter& out);

// One result row. The constant-discharge variant formats the bridge and weir discharges of its
// later rows with the widths 11 and 8, which only move the switch to general notation.
std::string RoutingRowText(const RoutingStepResult& row, bool hydrograph, bool firstRow);

void WriteRoutingSummary(const RoutingSummary& summary, UnitSystem units, bool hydrograph,
                         ReportWriter& out);

}  // namespace brenvale
