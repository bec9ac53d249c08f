#pragma once

#include <functional>

#include "engine/hydraulics.h"
#include "engine/report_header.h"
#include "engine/report_writer.h"
#include "engine/run_stop.h"
#include "project/project_data.h"

namespace brenvale {

// One report row of the routing run. After the first row the bridge and weir values are
// averages over the step ending at Time.
struct RoutingStepResult {
    double Time = 0;
    double TideElevation = 0;
    double BasinElevation = 0;
    double StreamInflow = 0;
    BridgeFlowResult Bridge;
    double WeirDischarge = 0;
    double BasinArea = 0;
    bool Converged = true;
};

// Maxima of the signed values; each starts at -1e20.
struct RoutingSummary {
    double MaxStreamInflow = -1e20;
    double MaxBridgeDischarge = -1e20;
    double MaxWeirDischarge = -1e20;
    double MaxBridgeVelocity = -1e20;
    double MaxTotalOutflow = -1e20;
};

void AddToSummary(RoutingSummary& summary, const RoutingStepResult& row);

// Receives each result row, unrounded, right after its report line is written.
using RoutingRowSink = std::function<void(const RoutingStepResult& row)>;

// Routes the collected project through the crossing and writes its report into out (emptied
// first), handing each row to onRow when given. Errors end the run; the lines written so far
// stay in out. A set cancel flag stops the run before its next row, without the summary.
// prepared: the project's tables built once for many runs (see BeginRun).
RunStop RunRouting(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                   ReportWriter& out, const RoutingRowSink& onRow = {}, CancelFlag cancel = nullptr,
                   const RunTables* prepared = nullptr);

}  // namespace brenvale
