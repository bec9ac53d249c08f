#pragma once

#include <functional>

namespace brenvale {

// What one trial basin level gives: the outflow that level must pass (what continuity asks of
// it), and what the bridge and the weir pass at it.
struct TrialFlows {
    double Required = 0;
    double Bridge = 0;
    double Weir = 0;
};

struct LevelSearchResult {
    double Level = 0;        // the last trial level
    bool Converged = false;  // its outflows met the required one within 0.001
};

// Bisection on the basin level between low and top, at most 101 trials. A trial that passes
// more than it must lowers the upper end, any other raises the lower end; when the bracket
// has closed on the top (within 0.01, the upper end at the top) the top doubles first (a top of
// 0 or below rises by max(top - low, 1) instead, since doubling would not raise it).
LevelSearchResult SearchBasinLevel(double low, double top,
                                   const std::function<TrialFlows(double level)>& trial);

}  // namespace brenvale
