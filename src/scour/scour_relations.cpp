#include "scour/scour_relations.h"

#include <bit>
#include <cmath>

#include "common/error.h"
#include "common/number_parse.h"

namespace brenvale {

ScourInputs ScourInputsOf(const ProjectData& data) {
    ScourInputs scour;
    scour.OverrideVc = data.OverrideVc;
    scour.VcSoilText = data.VcSoilText;
    scour.D50Size = data.D50Size;
    scour.ChannelWidth = data.ChannelWidth;
    scour.ScourRate = data.ScourRate;
    scour.Units = data.Units;
    scour.BothDirections = data.ScourBothDirections;
    return scour;
}

double ScouringVelocity(const ScourInputs& scour, double velocity) {
    return scour.BothDirections ? std::fabs(velocity) : velocity;
}

double CriticalVelocity(double d50, double depth) {
    double vc = 0;
    if (d50 >= 0.1) {
        vc = 11.5 * Power(depth, 0.167) * Power(d50, 0.33);
    } else {
        const double d = d50 < 0.0001 ? 0.0001 : d50;
        const double x = 0.123 / Power(d, 0.2);
        const double depthTerm = Power(depth, x);
        vc = 11.5 * depthTerm * Power(d, 0.35);
    }
    return vc < 1 ? 1 : vc;
}

double BedCriticalVelocity(const ScourInputs& scour, double depth) {
    if (!scour.OverrideVc) {
        if (scour.Units == UnitSystem::Metric) {
            return MetresPerFoot *
                   CriticalVelocity(scour.D50Size / MetresPerFoot, depth / MetresPerFoot);
        }
        return CriticalVelocity(scour.D50Size, depth);
    }
    const double vc = ParseDouble(scour.VcSoilText);
    if (vc <= 0) {
        // A zero velocity would divide the equilibrium depth by zero.
        RaiseMessage("Input Error: Vc soil data");
    }
    return vc;
}

namespace {

// Clear-water scour of an evaluation: Y2 = Y1 V / Vc and Ys = Y2 - Y1 when positive. The
// critical velocity depends on the depth alone (bit for bit), so a repeated depth reuses it.
void ClearWaterScour(const ScourInputs& scour, double velocityDepth, ScourBridgeResult& r,
                     CriticalVelocityMemo& memo) {
    const std::uint64_t depthBits = std::bit_cast<std::uint64_t>(velocityDepth);
    if (!memo.Known || memo.DepthBits != depthBits) {
        memo.Vc = BedCriticalVelocity(scour, velocityDepth);
        memo.DepthBits = depthBits;
        memo.Known = true;
    }
    r.Vc = memo.Vc;
    r.Y2 = r.Y1 * ScouringVelocity(scour, r.Flow.Velocity) / r.Vc;
    r.Ys = r.Y2 >= r.Y1 ? r.Y2 - r.Y1 : 0;
}

void KeepInState(const ScourBridgeResult& r, double scourArea, ScourState& state) {
    state.Y1 = r.Y1;
    state.Y2 = r.Y2;
    state.Ys = r.Ys;
    state.Vc = r.Vc;
    state.NewInvert = r.NewInvert;
    state.ScourArea = scourArea;
}

}  // namespace

ScourBridgeResult ComputeScourBridgeFlow(const RunTables& tables, const ScourInputs& scour,
                                         ScourState& state, double headwater, double tailwater) {
    const FlowLevels levels = OrderLevels(headwater, tailwater);
    ScourBridgeResult r;
    r.Y1 = levels.Lower - tables.BridgeInvert;
    // A rectangular channel of the channel width; critical flow takes its area from the
    // opening table, as the routing relation does.
    r.Flow.FlowArea = scour.ChannelWidth * r.Y1;
    if (!OrificeOrNoFlow(tables, levels, r.Flow)) {
        InstantCriticalFlow(tables, levels, r.Flow);
        r.Flow.Discharge = tables.Cd * r.Flow.FlowArea * r.Flow.Velocity;
    }
    ClearWaterScour(scour, r.Y1, r, state.VcMemo);
    r.SelectedScour = r.Ys;
    r.NewInvert = tables.BridgeInvert - r.Ys;
    KeepInState(r, (tables.BridgeInvert - r.NewInvert) * scour.ChannelWidth, state);
    return r;
}

ScourBridgeResult ComputeAveragedScourBridgeFlow(const RunTables& tables, const ScourInputs& scour,
                                                 ScourState& state, double headwaterEnd,
                                                 double headwaterStart, double tailwaterEnd,
                                                 double tailwaterStart, OpeningCursors* cursors) {
    const double tailwater = (tailwaterEnd + tailwaterStart) / 2;
    // The depth for the critical velocity, taken before the levels are ordered.
    const double velocityDepth = tailwater - state.CurrentInvert;
    const FlowLevels levels = OrderLevels((headwaterEnd + headwaterStart) / 2, tailwater);
    const bool ebb = levels.Sign > 0;
    ScourBridgeResult r;
    BridgeFlowResult& flow = r.Flow;
    // The step's downstream opening area plus the area scoured so far.
    flow.FlowArea = (ebb ? StepOpeningArea(tables, tailwaterStart, tailwaterEnd, cursors)
                         : StepOpeningArea(tables, headwaterStart, headwaterEnd, cursors)) +
                    state.ScourArea;
    if (!OrificeOrNoFlow(tables, levels, flow)) {
        // The two downstream levels of the step set the critical depth (the routing relation
        // takes the upstream ones).
        StepCriticalFlow(tables, levels.Sign, ebb ? tailwaterStart : headwaterStart,
                         ebb ? tailwaterEnd : headwaterEnd, flow, cursors);
        flow.FlowArea += state.ScourArea;
        flow.Discharge = tables.Cd * flow.FlowArea * flow.Velocity;
    }
    r.Y1 = levels.Lower - state.CurrentInvert;
    ClearWaterScour(scour, velocityDepth, r, state.VcMemo);
    r.SelectedScour = state.RateLimitedScour < r.Ys ? state.RateLimitedScour : r.Ys;
    r.NewInvert = state.CurrentInvert - r.SelectedScour;
    KeepInState(r, (tables.BridgeInvert - r.NewInvert) * scour.ChannelWidth, state);
    return r;
}

}  // namespace brenvale
