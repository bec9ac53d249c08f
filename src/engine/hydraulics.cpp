#include "engine/hydraulics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/error.h"

namespace brenvale {

double OpeningArea(const RunTables& tables, double z) {
    return tables.Bridge.Interpolate(ExtrapolationMode::HoldEnds, z);
}

namespace {

// Orifice or critical flow for the head between the upper and lower level; the critical branch
// is left to the caller, which knows which levels set the critical depth.
bool OrificeFlow(const RunTables& tables, double s, double upper, double lower,
                 BridgeFlowResult& r) {
    const double h = upper - lower;
    if (h < 1e-20 || upper < tables.BridgeInvert) {
        return true;
    }
    if (h < (upper - tables.BridgeInvert) / 3) {
        r.Velocity = s * std::sqrt(2 * tables.Gravity * h);
        r.Discharge = tables.Cd * r.FlowArea * r.Velocity;
        return true;
    }
    return false;
}

}  // namespace

BridgeFlowResult ComputeBridgeFlow(const RunTables& tables, double headwater, double tailwater) {
    const double s = headwater >= tailwater ? 1 : -1;
    const double upper = std::max(headwater, tailwater);
    const double lower = std::min(headwater, tailwater);
    BridgeFlowResult r;
    r.FlowArea = OpeningArea(tables, lower);
    if (OrificeFlow(tables, s, upper, lower, r)) {
        return r;
    }
    r.Critical = true;
    r.CriticalDepth = (2.0 / 3.0) * (upper - tables.BridgeInvert);
    r.FlowArea = OpeningArea(tables, tables.BridgeInvert + r.CriticalDepth);
    r.Velocity = s * std::sqrt(tables.Gravity * r.CriticalDepth);
    r.Discharge = tables.Cd * r.FlowArea * r.Velocity;
    return r;
}

BridgeFlowResult ComputeAveragedBridgeFlow(const RunTables& tables, double headwaterEnd,
                                           double headwaterStart, double tailwaterEnd,
                                           double tailwaterStart) {
    const double headwater = (headwaterEnd + headwaterStart) / 2;
    const double tailwater = (tailwaterEnd + tailwaterStart) / 2;
    const double s = headwater >= tailwater ? 1 : -1;
    const double upper = std::max(headwater, tailwater);
    const double lower = std::min(headwater, tailwater);
    BridgeFlowResult r;
    if (s > 0) {
        r.FlowArea =
            (OpeningArea(tables, tailwaterStart) + OpeningArea(tables, tailwaterEnd)) / 2;
    } else {
        r.FlowArea =
            (OpeningArea(tables, headwaterStart) + OpeningArea(tables, headwaterEnd)) / 2;
    }
    if (OrificeFlow(tables, s, upper, lower, r)) {
        return r;
    }
    // Critical flow: the two upstream levels of the step set the critical depth.
    const double level1 = s > 0 ? headwaterStart : tailwaterStart;
    const double level2 = s > 0 ? headwaterEnd : tailwaterEnd;
    const double d1 = (2.0 / 3.0) * (level1 - tables.BridgeInvert);
    const double d2 = (2.0 / 3.0) * (level2 - tables.BridgeInvert);
    r.Critical = true;
    r.Velocity = s * std::sqrt(tables.Gravity * std::fabs(d1 + d2) / 2);
    r.CriticalDepth = std::fabs(d1 + d2) / 2;
    r.FlowArea = (OpeningArea(tables, tables.BridgeInvert + d1) +
                  OpeningArea(tables, tables.BridgeInvert + d2)) /
                 2;
    r.Discharge = tables.Cd * r.FlowArea * r.Velocity;
    return r;
}

double ComputeWeirFlow(const RunTables& tables, double headwater, double tailwater) {
    const WeirProfile& weir = tables.Weir;
    if (!weir.HasProfile) {
        return 0;
    }
    const double s = headwater >= tailwater ? 1 : -1;
    const double upper = std::max(headwater, tailwater);
    const double lower = std::min(headwater, tailwater);
    if (upper <= weir.LowestCrest) {
        return 0;
    }
    double q = 0;
    for (double crest : weir.Crest) {
        const double z = crest < lower ? lower : crest;
        if (upper > z) {
            q = q + tables.Cw * weir.SliceWidth * Power(upper - z, 1.5);
        }
    }
    return s * q;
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
