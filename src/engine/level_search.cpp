#include "engine/level_search.h"

#include <algorithm>
#include <cmath>

namespace brenvale {

namespace {

// Whether every weir flow within the trial's bounds leaves the trial unconverged and passing
// more than it must (lower true) or every one leaves it unconverged and passing no more than
// it must (lower false). Rounding is monotonic, so (Required - Bridge) - weir and Bridge + weir
// at the bounds bound them at every flow between. NaN settles nothing.
bool Settled(const TrialFlows& flows, double difference, bool& lower) {
    const WeirBounds& w = flows.Weir;
    if (difference - w.Low <= -0.001 && flows.Required < flows.Bridge + w.Low) {
        lower = true;
        return true;
    }
    if (difference - w.High >= 0.001 && !(flows.Required < flows.Bridge + w.High)) {
        lower = false;
        return true;
    }
    return false;
}

// The top doubles; a top of 0 or below, which doubling would not raise, rises by the bracket's
// first width (at least 1).
double WidenedTop(double low, double top) {
    return top > 0 ? 2 * top : top + std::max(top - low, 1.0);
}

}  // namespace

LevelSearchResult SearchBasinLevel(double low, double top,
                                   const std::function<TrialFlows(double level)>& trial,
                                   const std::function<double(double level)>& weir) {
    double hi = top;
    double lo = low;
    LevelSearchResult result;
    for (int k = 1; k <= 101; ++k) {
        result.Level = (hi + lo) / 2;
        const TrialFlows flows = trial(result.Level);
        const double difference = flows.Required - flows.Bridge;
        bool lower = false;
        if (k == 101 || !Settled(flows, difference, lower)) {
            result.Weir = flows.Weir.Low == flows.Weir.High ? flows.Weir.Low : weir(result.Level);
            if (std::fabs(difference - result.Weir) < 0.001) {
                result.Converged = true;
                return result;
            }
            lower = flows.Required < flows.Bridge + result.Weir;
        }
        if (lower) {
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
