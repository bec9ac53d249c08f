#include "engine/hydraulics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "common/error.h"

namespace brenvale {

FlowLevels OrderLevels(double headwater, double tailwater) {
    return {headwater >= tailwater ? 1.0 : -1.0, std::max(headwater, tailwater),
            std::min(headwater, tailwater)};
}

double OpeningArea(const RunTables& tables, double z, TableCursor* cursor) {
    return cursor != nullptr ? cursor->At(tables.Bridge, ExtrapolationMode::HoldEnds, z)
                             : tables.Bridge.Interpolate(ExtrapolationMode::HoldEnds, z);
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
                      BridgeFlowResult& r, OpeningCursors* cursors) {
    const double d1 = (2.0 / 3.0) * (level1 - tables.BridgeInvert);
    const double d2 = (2.0 / 3.0) * (level2 - tables.BridgeInvert);
    r.Critical = true;
    // The absolute value guards a step with one level below the invert.
    r.Velocity = s * std::sqrt(tables.Gravity * std::fabs(d1 + d2) / 2);
    r.CriticalDepth = std::fabs(d1 + d2) / 2;
    r.FlowArea =
        (OpeningArea(tables, tables.BridgeInvert + d1, cursors ? &cursors->Critical1 : nullptr) +
         OpeningArea(tables, tables.BridgeInvert + d2, cursors ? &cursors->Critical2 : nullptr)) /
        2;
}

double StepOpeningArea(const RunTables& tables, double levelStart, double levelEnd,
                       OpeningCursors* cursors) {
    return (OpeningArea(tables, levelStart, cursors ? &cursors->SideStart : nullptr) +
            OpeningArea(tables, levelEnd, cursors ? &cursors->SideEnd : nullptr)) /
           2;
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
                                           double tailwaterStart, OpeningCursors* cursors) {
    const FlowLevels levels =
        OrderLevels((headwaterEnd + headwaterStart) / 2, (tailwaterEnd + tailwaterStart) / 2);
    const bool ebb = levels.Sign > 0;
    BridgeFlowResult r;
    // The area of the step's downstream side.
    r.FlowArea = ebb ? StepOpeningArea(tables, tailwaterStart, tailwaterEnd, cursors)
                     : StepOpeningArea(tables, headwaterStart, headwaterEnd, cursors);
    if (!OrificeOrNoFlow(tables, levels, r)) {
        // The two upstream levels of the step set the critical depth.
        StepCriticalFlow(tables, levels.Sign, ebb ? headwaterStart : tailwaterStart,
                         ebb ? headwaterEnd : tailwaterEnd, r, cursors);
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
    const double cwWidth = tables.Cw * weir.SliceWidth;
    // The slices under the tailwater all have the same head, so the same flow.
    double submerged = 0;
    bool submergedKnown = false;
    double q = 0;
    for (double crest : weir.Crest) {
        if (crest < levels.Lower) {
            if (levels.Upper > levels.Lower) {
                if (!submergedKnown) {
                    submerged = cwWidth * Power(levels.Upper - levels.Lower, 1.5);
                    submergedKnown = true;
                }
                q = q + submerged;
            }
        } else if (levels.Upper > crest) {
            q = q + cwWidth * Power(levels.Upper - crest, 1.5);
        }
    }
    return levels.Sign * q;
}

WeirBounds WeirFlowBounds(const RunTables& tables, double headwater, double tailwater) {
    const WeirProfile& weir = tables.Weir;
    if (!weir.HasProfile) {
        return {0, 0};
    }
    const FlowLevels levels = OrderLevels(headwater, tailwater);
    if (levels.Upper <= weir.LowestCrest) {
        return {0, 0};
    }
    // The flowing slices in crest order: first those under the tailwater, then those whose
    // crest lies below the headwater.
    const std::array<double, WeirSlices>& crests = weir.SortedCrest;
    std::size_t i = 0;
    while (i < crests.size() && crests[i] < levels.Lower) {
        ++i;
    }
    const double submergedHead = levels.Upper - levels.Lower;
    double sum = static_cast<double>(i) * (submergedHead * std::sqrt(submergedHead));
    for (; i < crests.size() && crests[i] < levels.Upper; ++i) {
        const double head = levels.Upper - crests[i];
        sum += head * std::sqrt(head);
    }
    const double q = tables.Cw * weir.SliceWidth * sum;
    // Near the overflow one of the two powers may overflow without the other.
    if (!(std::fabs(sum) < 1e300 && std::fabs(q) < 1e300)) {
        return {-HUGE_VAL, HUGE_VAL};
    }
    // The powers e^(1.5 ln h) and h sqrt(h) differ by less than 1e-12 of h^1.5 for any head
    // a double holds, and the sums of at most 200 terms by less than 1e-13 of theirs; the
    // margins of 1e-9 and 1e-300 (for heads whose powers lose digits near the underflow)
    // cover both many times over.
    const double margin = std::fabs(q) * 1e-9 + 1e-300;
    return levels.Sign > 0 ? WeirBounds{q - margin, q + margin}
                           : WeirBounds{-(q + margin), -(q - margin)};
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
