#include "engine/routing_run.h"

#include "common/error.h"
#include "engine/routing_report.h"
#include "engine/tidal_stepper.h"

namespace brenvale {

namespace {

// The routing run's bridge relation: instantaneous for the first row and the default
// headwater, averaged over the step for every later trial.
class RoutingBridge : public BridgeRelation {
  public:
    explicit RoutingBridge(const RunTables& tables) : tables_(tables) {}

    double SearchDischarge(double headwater, double tide) override {
        return ComputeBridgeFlow(tables_, headwater, tide).Discharge;
    }
    double FirstRowDischarge(double headwater, double tide) override {
        last_ = ComputeBridgeFlow(tables_, headwater, tide);
        return last_.Discharge;
    }
    double TrialDischarge(double headwaterEnd, double headwaterStart, double tideEnd,
                          double tideStart) override {
        last_ =
            ComputeAveragedBridgeFlow(tables_, headwaterEnd, headwaterStart, tideEnd, tideStart);
        return last_.Discharge;
    }
    const BridgeFlowResult& Last() const { return last_; }

  private:
    const RunTables& tables_;
    BridgeFlowResult last_;
};

}  // namespace

void KeepMaximum(double& maximum, double value) {
    if (value > maximum) {
        maximum = value;
    }
}

void AddToSummary(RoutingSummary& summary, const RoutingStepResult& row) {
    KeepMaximum(summary.MaxStreamInflow, row.StreamInflow);
    KeepMaximum(summary.MaxBridgeDischarge, row.Bridge.Discharge);
    KeepMaximum(summary.MaxWeirDischarge, row.WeirDischarge);
    KeepMaximum(summary.MaxBridgeVelocity, row.Bridge.Velocity);
    KeepMaximum(summary.MaxTotalOutflow, row.Bridge.Discharge + row.WeirDischarge);
}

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

void RunRouting(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                ReportWriter& out) {
    CheckRunInputs(data);
    out.Begin(ReportWriter::PageLimit::Routing);
    const RunTables tables = BuildRunTables(data);
    WriteReportHeader(inputs, data, info, ReportKind::Routing, out);
    const long long steps = RoutingStepCount(data);
    const bool hydrograph = data.FlowOption == StreamFlowOption::GivenHydrograph;
    WriteResultNote(out);
    WriteRoutingHeadings(data.Units, hydrograph, out);

    RoutingBridge bridge(tables);
    TidalStepper stepper(data, tables, bridge);
    RoutingSummary summary;
    for (long long i = 0; i <= steps; ++i) {
        const double t = i * data.TimeStep + data.StartTime;
        const StepLevels levels = i == 0 ? stepper.FirstRow(t) : stepper.NextRow(t);
        RoutingStepResult row;
        row.Time = levels.Time;
        row.TideElevation = levels.Tide;
        row.BasinElevation = levels.Basin;
        row.StreamInflow = levels.Inflow;
        row.Bridge = bridge.Last();
        row.WeirDischarge = levels.WeirDischarge;
        row.BasinArea = levels.BasinArea;
        row.Converged = levels.Converged;
        out.ResultRow(RoutingRowText(row, hydrograph, i == 0));
        AddToSummary(summary, row);
    }
    WriteRoutingSummary(summary, data.Units, hydrograph, out);
}

}  // namespace brenvale
