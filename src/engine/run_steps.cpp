#include "engine/run_steps.h"

#include "common/error.h"

namespace brenvale {

void CheckRunInputs(const ProjectData& data) {
    if (data.FlowOption == StreamFlowOption::GivenHydrograph && data.StreamHydrograph.Count == 0) {
        RaiseMessage("Need to input hydrpgraph for run given hydrograph option");
    }
    if (data.BasinTable.Count < 2) {
        RaiseMessage("The tidal basin table needs at least 2 rows");
    }
    if (data.BridgeAreaTable.Count < 2) {
        RaiseMessage("The bridge opening table needs at least 2 rows");
    }
    RoutingStepCount(data);
}

RunTables BeginRun(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                   ReportKind kind, ReportWriter& out) {
    CheckRunInputs(data);
    out.Begin(kind == ReportKind::Scour ? ReportWriter::PageLimit::Scour
                                        : ReportWriter::PageLimit::Routing);
    RunTables tables = BuildRunTables(data);
    WriteReportHeader(inputs, data, info, kind, out);
    WriteResultNote(out);
    return tables;
}

RunStop StepRun(const ProjectData& data, const RunTables& tables, BridgeRelation& bridge,
                CancelFlag cancel,
                const std::function<void(long long index, const StepLevels& levels)>& row) {
    const long long steps = RoutingStepCount(data);
    TidalStepper stepper(data, tables, bridge);
    for (long long i = 0; i <= steps; ++i) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            return RunStop::Cancelled;
        }
        const double t = i * data.TimeStep + data.StartTime;
        row(i, i == 0 ? stepper.FirstRow(t) : stepper.NextRow(t));
    }
    return RunStop::Finished;
}

void KeepMaximum(double& maximum, double value) {
    if (value > maximum) {
        maximum = value;
    }
}

}  // namespace brenvale
