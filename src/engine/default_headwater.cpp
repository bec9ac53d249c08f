#include "common/error.h"
#include "engine/hydraulics.h"
#include "engine/level_search.h"
#include "engine/tidal_stepper.h"

namespace brenvale {

double DefaultStartingHeadwater(const RunTables& tables, BridgeRelation& bridge, double inflow,
                                double tide) {
    const auto weir = [&](double level) { return ComputeWeirFlow(tables, level, tide); };
    const LevelSearchResult found = SearchBasinLevel(
        tables.BridgeInvert, tables.BasinTop,
        [&](double level) {
            // No storage change: the inflow itself must leave. The weir's flow is its own bounds.
            const double bridgeFlow = bridge.SearchDischarge(level, tide);
            const double q = weir(level);
            return TrialFlows{inflow, bridgeFlow, {q, q}};
        },
        weir);
    if (!found.Converged) {
        RaiseMessage("Can not find the default initial headwater elevation");
    }
    return found.Level;
}

}  // namespace brenvale
