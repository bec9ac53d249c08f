#pragma once

#include <functional>

#include "engine/report_header.h"
#include "engine/report_writer.h"
#include "engine/run_stop.h"
#include "project/project_data.h"
#include "scour/pier_scour.h"
#include "scour/scour_relations.h"

namespace brenvale {

// One row of the scour report.
struct ScourStepResult {
    double Time = 0;
    double TideElevation = 0;
    double BasinElevation = 0;
    double Invert = 0;  // the bridge table's invert, the same in every row
    ScourBridgeResult Bridge;
    double WeirDischarge = 0;
    double RateLimitedScour = 0;
    double SelectedScour = 0;  // the smaller of Ys and the rate-limited scour
    double NewInvert = 0;
    bool Converged = true;
    std::vector<PierScourResult> Piers;  // the local scour of each pier type of the project
};

struct ScourSummary {
    double MaxBridgeDischarge = -1e20;
    double MaxWeirDischarge = -1e20;
    double MaxBridgeVelocity = -1e20;
    double MaxTotalOutflow = -1e20;
    double LowestInvert = 1e20;
    double FinalInvert = 0;
    double MaximumScour = 0;
};

// The maxima of a row (and the lowest and last new invert); MaximumScour is set by the run at
// its end.
void AddToSummary(ScourSummary& summary, const ScourStepResult& row);

// Receives each result row, unrounded, right after its report line is written.
using ScourRowSink = std::function<void(const ScourStepResult& row)>;

// Routes the collected project (scour fields included) like the routing run while the bed
// under the bridge scours step by step, and writes the scour report into out, handing each row
// to onRow when given. A set cancel flag stops the run before its next row, without the summary.
// prepared: the project's tables built once for many runs (see BeginRun).
RunStop RunScour(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                 ReportWriter& out, const ScourRowSink& onRow = {}, CancelFlag cancel = nullptr,
                 const RunTables* prepared = nullptr);

}  // namespace brenvale
