#pragma once

#include "engine/report_header.h"
#include "engine/report_writer.h"
#include "project/project_data.h"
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

// Routes the collected project (scour fields included) like the routing run while the bed
// under the bridge scours step by step, and writes the scour report into out.
void RunScour(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
              ReportWriter& out);

}  // namespace brenvale
