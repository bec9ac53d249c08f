#include "engine/level_search.h"

#include <algorithm>
#include <cmath>

namespace brenvale {

namespace {

// The top doubles; a top of 0 or below, which doubling would not raise, rises by the bracket's
// first width (at least 1).
double WidenedTop(double low, double top) {
    return top > 0 ? 2 * top : top + std::max(top - low, 1.0);
}

}  // namespace

LevelSearchResult SearchBasinLevel(double low, double top,
                                   const std::function<TrialFlows(double level)>& trial) {
    double hi = top;
    double lo = low;
    LevelSearchResult result;
    for (int k = 1; k <= 101; ++k) {
        result.Level = (hi + lo) / 2;
        const TrialFlows flows = trial(result.Level);
        if (std::fabs(flows.Required - flows.Bridge - flows.Weir) < 0.001) {
            result.Converged = true;
            return result;
        }
        if (flows.Required < flows.Bridge + flows.Weir) {
            hi = result.Level;
        } else {
            if (hi - lo < 0.01 && std::fabs(top - hi) < 0.0001) {
                top = WidenedTop(low, top);
                hi = top;
            }
            lo = result.Level;
        }
    }
    return result;
}

}  // namespace brenvale
