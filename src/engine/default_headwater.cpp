#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "common/error.h"
#include "engine/hydraulics.h"
#include "engine/level_search.h"
#include "engine/tidal_stepper.h"

namespace brenvale {

namespace {

// Six significant digits, whatever the locale: enough to show where and how far.
std::string Rounded(double x) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::general, 6);
    return std::string(text, end.ptr);
}

// Levels closer than this (ft or m) are one level to the bisection: its bracket has closed.
constexpr double ClosedBracket = 1e-6;

// Why no trial balanced the inflow, when the trials show it; empty otherwise. A bridge or weir
// flow that overflowed names its coefficient; an outflow that steps past the inflow between
// levels too close to split (a coefficient so large that a hair of head passes far more than
// the inflow) names both coefficients.
std::string FailureReason(const std::vector<double>& levels, const RunTables& tables,
                          BridgeRelation& bridge, double inflow, double tide) {
    bool below = false;
    bool above = false;
    double belowLevel = 0;
    double belowFlow = 0;
    double aboveLevel = 0;
    double aboveFlow = 0;
    for (const double level : levels) {
        const double bridgeFlow = bridge.SearchDischarge(level, tide);
        if (!std::isfinite(bridgeFlow)) {
            return "the bridge flow overflows at the basin level " + Rounded(level) +
                   ": check the bridge flow orifice coefficient and the bridge opening area data";
        }
        const double weirFlow = ComputeWeirFlow(tables, level, tide);
        if (!std::isfinite(weirFlow)) {
            return "the weir flow overflows at the basin level " + Rounded(level) +
                   ": check the roadway overflow weir coefficient and the roadway data";
        }
        const double outflow = bridgeFlow + weirFlow;
        if (outflow < inflow && (!below || level > belowLevel)) {
            below = true;
            belowLevel = level;
            belowFlow = outflow;
        } else if (outflow > inflow && (!above || level < aboveLevel)) {
            above = true;
            aboveLevel = level;
            aboveFlow = outflow;
        }
    }
    if (below && above && aboveLevel - belowLevel < ClosedBracket) {
        return "at the basin level " + Rounded(aboveLevel) + " the outflow steps from " +
               Rounded(belowFlow) + " to " + Rounded(aboveFlow) + ", past the inflow " +
               Rounded(inflow) +
               ": check the bridge flow orifice coefficient and the roadway overflow weir " +
               "coefficient";
    }
    return {};
}

}  // namespace

double DefaultStartingHeadwater(const RunTables& tables, BridgeRelation& bridge, double inflow,
                                double tide) {
    const auto weir = [&](double level) { return ComputeWeirFlow(tables, level, tide); };
    std::vector<double> levels;
    const LevelSearchResult found = SearchBasinLevel(
        tables.BridgeInvert, tables.BasinTop,
        [&](double level) {
            levels.push_back(level);
            // No storage change: the inflow itself must leave. The weir's flow is its own bounds.
            const double bridgeFlow = bridge.SearchDischarge(level, tide);
            const double q = weir(level);
            return TrialFlows{inflow, bridgeFlow, {q, q}};
        },
        weir);
    if (!found.Converged) {
        const std::string reason = FailureReason(levels, tables, bridge, inflow, tide);
        RaiseMessage("Can not find the default initial headwater elevation" +
                     (reason.empty() ? std::string() : ": " + reason));
    }
    return found.Level;
}

}  // namespace brenvale
