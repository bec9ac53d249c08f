#pragma once

#include <functional>
#include <initializer_list>

#include "engine/report_header.h"
#include "engine/report_writer.h"
#include "engine/run_stop.h"
#include "engine/run_tables.h"
#include "engine/tidal_stepper.h"
#include "project/project_data.h"

namespace brenvale {

// The frame the routing run and the scour run share.

// The checks a run makes before it writes anything, in this order: the hydrograph of the
// hydrograph option, at least two basin and two bridge rows, first columns that never go down
// (the stream hydrograph with the hydrograph option, the tidal basin, the bridge opening and
// the roadway profile), an ending time not before the starting time, a tide period above 0,
// a positive time step and a bounded row count.
void CheckRunInputs(const ProjectInputs& inputs, const ProjectData& data);

// The checks, then the report emptied for the run's pages, its header and the note before the
// result headings. Returns the run's tables: built from the data, or the prepared ones (built
// once for many runs of projects with the data's tables, units and flow option, such as a
// sweep's) with the data's coefficients.
RunTables BeginRun(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                   ReportKind kind, ReportWriter& out, const RunTables* prepared = nullptr);

// Steps a run from its first row (index 0) to its last, handing each row's levels to row; the
// bridge relation keeps the rest of the row's last evaluation. Before each row it looks at the
// cancel flag and stops when it is set.
RunStop StepRun(const ProjectData& data, const RunTables& tables, BridgeRelation& bridge,
                CancelFlag cancel,
                const std::function<void(long long index, const StepLevels& levels)>& row);

// Ends a run at a row holding a value that is not finite (absurd inputs such as areas of
// 1e308 overflow): "The computation overflowed at time T h: check the inputs", T the row's
// time as the report prints it. The rows before it stay in the report.
void CheckRowFinite(double time, std::initializer_list<double> values);

// Raises a running maximum to the value when the value is strictly greater.
void KeepMaximum(double& maximum, double value);

}  // namespace brenvale
