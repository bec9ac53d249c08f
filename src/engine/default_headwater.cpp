#include "common/error.h"
#include "engine/hydraulics.h"
#include "engine/level_search.h"
#include "engine/tidal_stepper.h"

namespace brenvale {

double DefaultStartingHeadwater(const RunTables& tables, BridgeRelation& bridge, double inflow,
                                double tide) {
    const LevelSearchResult found =
        SearchBasinLevel(tables.BridgeInvert, tables.BasinTop, [&](double level) {
            // No storage change: the inflow itself must leave.
            return TrialFlows{inflow, bridge.SearchDischarge(level, tide),
                              ComputeWeirFlow(tables, level, tide)};
        });
    if (!found.Converged) {
        RaiseMessage("Can not find the default initial headwater elevation");
    }
    return found.Level;
}

}  // namespace brenvale
