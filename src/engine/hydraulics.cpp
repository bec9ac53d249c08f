#include "engine/hydraulics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/error.h"

namespace brenvale {

FlowLevels OrderLevels(double headwater, double tailwater) {
    return {headwater >= tailwater ? 1.0 : -1.0, std::max(headwater, tailwater),
            std::min(headwater, tailwater)};
}

double OpeningArea(const RunTables& tables, double z) {
    return tables.Bridge.Interpolate(ExtrapolationMode::HoldEnds, z);
}

bool OrificeOrNoFlow(const RunTables& tables, const FlowLevels& levels, BridgeFlowResult& r) {
    const double h = levels.Upper - levels.Lower;
    if (h < 1e-20 || levels.Upper < tables.BridgeInvert) {
        return true;
    }
    if (h < (levels.Upper - tables.BridgeInvert) / 3) {
        r.Velocity = levels.Sign * std::sqrt(2 * tables.Gravity * h);
        r.Discharge = tables.Cd * r.FlowArea * r.Velocity;
        return true;
    }
    return false;
}

void InstantCriticalFlow(const RunTables& tables, const FlowLevels& levels, BridgeFlowResult& r) {
    r.Critical = true;
    r.CriticalDepth = (2.0 / 3.0) * (levels.Upper - tables.BridgeInvert);
    r.FlowArea = OpeningArea(tables, tables.BridgeInvert + r.CriticalDepth);
    r.Velocity = levels.Sign * std::sqrt(tables.Gravity * r.CriticalDepth);
}

void StepCriticalFlow(const RunTables& tables, double s, double level1, double level2,
                      BridgeFlowResult& r) {
    const double d1 = (2.0 / 3.0) * (level1 - tables.BridgeInvert);
    const double d2 = (2.0 / 3.0) * (level2 - tables.BridgeInvert);
    r.Critical = true;
    // The absolute value guards a step with one level below the invert.
    r.Velocity = s * std::sqrt(tables.Gravity * std::fabs(d1 + d2) / 2);
    r.CriticalDepth = std::fabs(d1 + d2) / 2;
    r.FlowArea = (OpeningArea(tables, tables.BridgeInvert + d1) +
                  OpeningArea(tables, tables.BridgeInvert + d2)) /
                 2;
}

double StepOpeningArea(const RunTables& tables, double levelStart, double levelEnd) {
    return (OpeningArea(tables, levelStart) + OpeningArea(tables, levelEnd)) / 2;
}

BridgeFlowResult ComputeBridgeFlow(const RunTables& tables, double headwater, double tailwater) {
    const FlowLevels levels = OrderLevels(headwater, tailwater);
    BridgeFlowResult r;
    r.FlowArea = OpeningArea(tables, levels.Lower);
    if (!OrificeOrNoFlow(tables, levels, r)) {
        InstantCriticalFlow(tables, levels, r);
        r.Discharge = tables.Cd * r.FlowArea * r.Velocity;
    }
    return r;
}

BridgeFlowResult ComputeAveragedBridgeFlow(const RunTables& tables, double headwaterEnd,
                                           double headwaterStart, double tailwaterEnd,
                                           double tailwaterStart) {
    const FlowLevels levels =
        OrderLevels((headwaterEnd + headwaterStart) / 2, (tailwaterEnd + tailwaterStart) / 2);
    const bool ebb = levels.Sign > 0;
    BridgeFlowResult r;
    // The area of the step's downstream side.
    r.FlowArea = ebb ? StepOpeningArea(tables, tailwaterStart, tailwaterEnd)
                     : StepOpeningArea(tables, headwaterStart, headwaterEnd);
    if (!OrificeOrNoFlow(tables, levels, r)) {
        // The two upstream levels of the step set the critical depth.
        StepCriticalFlow(tables, levels.Sign, ebb ? headwaterStart : tailwaterStart,
                         ebb ? headwaterEnd : tailwaterEnd, r);
        r.Discharge = tables.Cd * r.FlowArea * r.Velocity;
    }
    return r;
}

double ComputeWeirFlow(const RunTables& tables, double headwater, double tailwater) {
    const WeirProfile& weir = tables.Weir;
    if (!weir.HasProfile) {
        return 0;
    }
    const FlowLevels levels = OrderLevels(headwater, tailwater);
    if (levels.Upper <= weir.LowestCrest) {
        return 0;
    }
    double q = 0;
    for (double crest : weir.Crest) {
        const double z = crest < levels.Lower ? levels.Lower : crest;
        if (levels.Upper > z) {
            q = q + tables.Cw * weir.SliceWidth * Power(levels.Upper - z, 1.5);
        }
    }
    return levels.Sign * q;
}

double StreamInflowAt(const RunTables& tables, double t) {
    const TVertList& hydrograph = tables.Hydrograph;
    if (hydrograph.Count() == 0 || t < hydrograph.GetVertex(0).X) {
        return 0;
    }
    const TVertix& last = hydrograph.GetVertex(hydrograph.Count() - 1);
    if (hydrograph.Count() > 1 && t <= last.X) {
        return hydrograph.Interpolate(ExtrapolationMode::NoExtrapolation, t);
    }
    return last.Y;
}

double Power(double x, double y) {
    if (y == 0) {
        return 1;
    }
    if (x == 0) {
        return 0;
    }
    if (x > 0) {
        return std::exp(y * std::log(x));
    }
    // A whole exponent: y equal to its truncation to a 64-bit integer.
    const bool whole = std::fabs(y) < 9.2e18 && y == static_cast<double>(static_cast<int64_t>(y));
    if (!whole) {
        RaiseMessage("Error in x^y with x negative and y not an integer");
    }
    const double magnitude = std::pow(-x, y);
    return static_cast<int64_t>(y) % 2 != 0 ? -magnitude : magnitude;
}

}  // namespace brenvale
