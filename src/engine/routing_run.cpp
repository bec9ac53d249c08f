/*
 * Runs the routing analysis from checked inputs to finished report. BeginRun writes the header and
 * yields the tables; StepRun then advances the levels and calls the row lambda, which joins those
 * levels with the bridge result kept in RoutingBridge. Each row goes to the report, the summary
 * and the optional sink, in that order.
 */
#include "engine/routing_run.h"

#include "engine/routing_report.h"
#include "engine/run_steps.h"

namespace brenvale {

namespace {

// The routing run's bridge relation: instantaneous for the first row and the default
// headwater, averaged over the step for every later trial.
class RoutingBridge : public BridgeRelation {
  public:
    explicit RoutingBridge(const RunTables& tables) : tables_(tables) {}

    // Leaves last_ alone, so a probing evaluation does not replace the result that Last reports.
    double SearchDischarge(double headwater, double tide) override {
        return ComputeBridgeFlow(tables_, headwater, tide).Discharge;
    }
    double FirstRowDischarge(double headwater, double tide) override {
        last_ = ComputeBridgeFlow(tables_, headwater, tide);
        return last_.Discharge;
    }
    double TrialDischarge(double headwaterEnd, double headwaterStart, double tideEnd,
                          double tideStart) override {
        last_ = ComputeAveragedBridgeFlow(tables_, headwaterEnd, headwaterStart, tideEnd, tideStart,
                                          &cursors_);
        return last_.Discharge;
    }
    const BridgeFlowResult& Last() const { return last_; }

  private:
    // Held by reference: the tables must outlive this object, as they do in RunRouting.
    const RunTables& tables_;
    OpeningCursors cursors_;
    BridgeFlowResult last_;
};

}  // namespace

void AddToSummary(RoutingSummary& summary, const RoutingStepResult& row) {
    KeepMaximum(summary.MaxStreamInflow, row.StreamInflow);
    KeepMaximum(summary.MaxBridgeDischarge, row.Bridge.Discharge);
    KeepMaximum(summary.MaxWeirDischarge, row.WeirDischarge);
    KeepMaximum(summary.MaxBridgeVelocity, row.Bridge.Velocity);
    // The maximum of each row's sum, not the sum of the two maxima: rows of 100 + 0 and 80 + 30
    // give 110, not 130.
    KeepMaximum(summary.MaxTotalOutflow, row.Bridge.Discharge + row.WeirDischarge);
}

RunStop RunRouting(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                   ReportWriter& out, const RoutingRowSink& onRow, CancelFlag cancel,
                   const RunTables* prepared) {
    const RunTables tables = BeginRun(inputs, data, info, ReportKind::Routing, out, prepared);
    const bool hydrograph = data.FlowOption == StreamFlowOption::GivenHydrograph;
    WriteRoutingHeadings(data.Units, hydrograph, out);

    RoutingBridge bridge(tables);
    RoutingSummary summary;
    auto stop = StepRun(data, tables, bridge, cancel, [&](long long i, const StepLevels& levels) {
        RoutingStepResult row;
        row.Time = levels.Time;
        row.TideElevation = levels.Tide;
        row.BasinElevation = levels.Basin;
        row.StreamInflow = levels.Inflow;
        // Copied here because a later row's evaluation overwrites it; it holds the bridge
        // relation's latest first-row or trial evaluation.
        row.Bridge = bridge.Last();
        row.WeirDischarge = levels.WeirDischarge;
        row.BasinArea = levels.BasinArea;
        row.Converged = levels.Converged;
        // Checked before the row is written, so one with an infinite or NaN value reaches neither
        // the report, the maxima nor the sink. The sum is listed separately because two finite
        // discharges can overflow when added.
        CheckRowFinite(row.Time, {row.TideElevation, row.BasinElevation, row.StreamInflow,
                                  row.Bridge.Discharge, row.WeirDischarge, row.Bridge.Velocity,
                                  row.BasinArea, row.Bridge.FlowArea, row.Bridge.CriticalDepth,
                                  row.Bridge.Discharge + row.WeirDischarge});
        if (!out.Drops()) {
            out.ResultRow(RoutingRowText(row, hydrograph, i == 0));
        }
        AddToSummary(summary, row);
        if (onRow) {
            onRow(row);
        }
    });
    if (stop == RunStop::Finished) {
        WriteRoutingSummary(summary, data.Units, hydrograph, out);
    }
    return stop;
}

}  // namespace brenvale
