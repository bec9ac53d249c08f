#pragma once

#include <functional>

namespace brenvale {

// Where a trial's weir flow lies: between Low and High. Equal bounds are the flow itself.
struct WeirBounds {
    double Low = 0;
    double High = 0;
};

// What one trial basin level gives: the outflow that level must pass (what continuity asks of
// it), what the bridge passes at it, and the bounds of what the weir passes.
struct TrialFlows {
    double Required = 0;
    double Bridge = 0;
    WeirBounds Weir;
};

struct LevelSearchResult {
    double Level = 0;        // the last trial level
    bool Converged = false;  // its outflows met the required one within 0.001
    double Weir = 0;         // the weir flow of the last trial
};

// Bisection on the basin level between low and top, at most 101 trials. A trial that passes
// more than it must lowers the upper end, any other raises the lower end; when the bracket
// has closed on the top (within 0.01, the upper end at the top) the top doubles first (a top of
// 0 or below rises by max(top - low, 1) instead, since doubling would not raise it).
// trial is called once per trial level, in order. The weir flow itself (weir) is asked for only
// when its bounds leave the trial's outcome open, and always at the last trial: every weir flow
// within the bounds gives the same next trial, so the trials are those of the exact flows.
LevelSearchResult SearchBasinLevel(double low, double top,
                                   const std::function<TrialFlows(double level)>& trial,
                                   const std::function<double(double level)>& weir);

}  // namespace brenvale
