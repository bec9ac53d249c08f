/*
 * Runs the tidal routing with a bed that scours under the bridge. RunScour prepares the tables and
 * headings, then hands StepRun a ScourBridge, whose discharge calls also compute scour and keep it
 * in a ScourState. For each row the callback copies the bridge's last result and state, checks
 * them, writes the line, updates the summary and pier maxima and passes the row on. Evaluations
 * depend on that state, so their order affects the results.
 */
#include "scour/scour_run.h"

#include <algorithm>

#include "engine/run_steps.h"
#include "scour/pier_totals.h"
#include "scour/scour_report.h"

namespace brenvale {

namespace {

// The selected scour a row reports: the smaller of the clear-water and the rate-limited scour;
// on a tie the rate-limited one, so a clear-water scour of -0 still reports 0.
double ReportedScour(double ys, double rateLimited) {
    return ys < rateLimited ? ys : rateLimited;
}

// The scour run's bridge relation: each evaluation also scours the bed and leaves the scoured
// area for the next one; the invert moves only between steps.
class ScourBridge : public BridgeRelation {
  public:
    ScourBridge(const RunTables& tables, const ScourInputs& scour, double timeStep)
        : tables_(tables), scour_(scour), timeStep_(timeStep) {}

    // A search changes state_ but not last_ or the current invert.
    double SearchDischarge(double headwater, double tide) override {
        return ComputeScourBridgeFlow(tables_, scour_, state_, headwater, tide).Flow.Discharge;
    }
    double FirstRowDischarge(double headwater, double tide) override {
        // The default headwater search leaves scour values behind.
        state_.Y1 = state_.Y2 = state_.Ys = state_.ScourArea = 0;
        // This form measures depth from the table invert and applies the whole Ys. The
        // rate-limited scour stays 0 until the first trial sets it, so until then the reported
        // selected scour is 0 even if the invert drops.
        last_ = ComputeScourBridgeFlow(tables_, scour_, state_, headwater, tide);
        state_.CurrentInvert = state_.NewInvert;
        rowScour_ = ReportedScour(last_.Ys, state_.RateLimitedScour);
        return last_.Flow.Discharge;
    }
    double TrialDischarge(double headwaterEnd, double headwaterStart, double tideEnd,
                          double tideStart) override {
        // Set once, as neither factor changes during a run: 0.1 hr at 0.5 ft/hr allows 0.05 ft a
        // step. A rate of 0 gives 0 again at each trial and so no scour.
        if (state_.RateLimitedScour == 0) {
            state_.RateLimitedScour = timeStep_ * scour_.ScourRate;
        }
        // Each trial adds the scoured area left by the one before, then replaces it with its own
        // total below the table invert: 0.5 ft over a 40 ft channel leaves 20 square feet. Depths
        // still start from the current invert, so repeated trials do not deepen the bed
        // repeatedly.
        last_ = ComputeAveragedScourBridgeFlow(tables_, scour_, state_, headwaterEnd,
                                               headwaterStart, tideEnd, tideStart, &cursors_);
        return last_.Flow.Discharge;
    }
    void FinishStep() override {
        rowScour_ = ReportedScour(last_.Ys, state_.RateLimitedScour);
        // Flow slower than the critical velocity must not lower the bed. Ys alone does not ensure
        // this when the water lies below the invert: with a user's Vc of 3, Y1 = -2 and no
        // velocity, Y2 is 0 and Ys is 2, and only this test puts the invert back.
        if (last_.Vc > ScouringVelocity(scour_, last_.Flow.Velocity)) {
            state_.NewInvert = state_.CurrentInvert;
        }
        state_.CurrentInvert = state_.NewInvert;
    }

    const ScourBridgeResult& Last() const { return last_; }
    const ScourState& State() const { return state_; }
    double RowScour() const { return rowScour_; }

  private:
    // Held by reference, so the tables and inputs must outlive the bridge.
    const RunTables& tables_;
    const ScourInputs& scour_;
    double timeStep_;
    OpeningCursors cursors_;
    ScourState state_;
    ScourBridgeResult last_;
    double rowScour_ = 0;
};

}  // namespace

void AddToSummary(ScourSummary& summary, const ScourStepResult& row) {
    KeepMaximum(summary.MaxBridgeDischarge, row.Bridge.Flow.Discharge);
    KeepMaximum(summary.MaxWeirDischarge, row.WeirDischarge);
    KeepMaximum(summary.MaxBridgeVelocity, row.Bridge.Flow.Velocity);
    // The total is taken within one row, because the two peaks may fall at different times: 900 +
    // 0 and then 700 + 300 give 1000, not 1200.
    KeepMaximum(summary.MaxTotalOutflow, row.Bridge.Flow.Discharge + row.WeirDischarge);
    summary.LowestInvert = std::min(summary.LowestInvert, row.NewInvert);
    summary.FinalInvert = row.NewInvert;
}

RunStop RunScour(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                 ReportWriter& out, const ScourRowSink& onRow, CancelFlag cancel,
                 const RunTables* prepared) {
    const RunTables tables = BeginRun(inputs, data, info, ReportKind::Scour, out, prepared);
    const ScourInputs scour = ScourInputsOf(data);
    const bool hydrograph = data.FlowOption == StreamFlowOption::GivenHydrograph;
    WriteScourHeadings(data.Units, hydrograph, out);

    ScourBridge bridge(tables, scour, data.TimeStep);
    ScourSummary summary;
    std::vector<PierMaximum> pierMaxima;
    auto stop = StepRun(data, tables, bridge, cancel, [&](long long, const StepLevels& levels) {
        ScourStepResult row;
        row.Time = levels.Time;
        row.TideElevation = levels.Tide;
        row.BasinElevation = levels.Basin;
        row.Invert = tables.BridgeInvert;
        row.Bridge = bridge.Last();
        row.WeirDischarge = levels.WeirDischarge;
        row.RateLimitedScour = bridge.State().RateLimitedScour;
        row.SelectedScour = bridge.RowScour();
        // Read from the state, not from the last result, which keeps the trial's invert even when
        // FinishStep has put it back.
        row.NewInvert = bridge.State().NewInvert;
        row.Converged = levels.Converged;
        const ScourBridgeResult& b = row.Bridge;
        // The checks come before the row is written or summed. The total outflow and scour depth
        // are listed too, since finite numbers can overflow when combined.
        CheckRowFinite(row.Time,
                       {row.TideElevation, row.BasinElevation, b.Flow.Discharge, row.WeirDischarge,
                        b.Flow.Velocity, b.Flow.FlowArea, b.Flow.CriticalDepth, b.Y1, b.Vc, b.Y2,
                        b.Ys, row.RateLimitedScour, row.SelectedScour, row.NewInvert,
                        b.Flow.Discharge + row.WeirDischarge, tables.BridgeInvert - row.NewInvert});
        // Only the formatting is skipped; the summary, the piers and onRow still get the row.
        if (!out.Drops()) {
            out.ResultRow(ScourRowText(row, hydrograph));
        }
        AddToSummary(summary, row);
        if (!data.Piers.empty()) {
            row.Piers = PierScourAtStep(data.Piers, scour, b);
            AddPierStep(pierMaxima, row.Piers, row.Time, b, row.Invert - row.NewInvert);
        }
        if (onRow) {
            onRow(row);
        }
    });
    if (stop == RunStop::Cancelled) {
        return stop;
    }
    summary.MaximumScour = tables.BridgeInvert - summary.LowestInvert;
    WriteScourSummary(summary, data.Units, hydrograph, out);
    WritePierSummary(data.Piers, pierMaxima, data.Units, out);
    return stop;
}

}  // namespace brenvale
