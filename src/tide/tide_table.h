#pragma once

#include <string>
#include <vector>

namespace brenvale {

constexpr int TideTableCapacity = 100000;

// One row of a tide table: time (hr) and level (ft or m, the project's units).
struct TidePoint {
    double Hours = 0;
    double Level = 0;
};

// Checks a tide table for a run from `start` to `end` (hr): at least two rows, times in
// ascending order, the run covered. Raises "Input Error: Tide table row N: REASON" or
// "Input Error: Tide table: REASON" before the run writes anything.
void CheckTideTable(const std::vector<TidePoint>& table, double start, double end);

// The level at a time by linear interpolation between the rows around it (the end rows
// beyond the ends). The table is checked.
double TideTableLevel(const std::vector<TidePoint>& table, double hours);

}  // namespace brenvale
