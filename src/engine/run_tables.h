#pragma once

#include <array>
#include <cstdint>

#include "geometry/vert_list.h"
#include "project/project_data.h"

namespace brenvale {

constexpr int WeirSlices = 200;

// The roadway as the weir sees it: 200 slices of equal width with their crest elevations.
// Neither depends on the water levels, so a run computes them once.
struct WeirProfile {
    bool HasProfile = false;  // at least 2 roadway rows
    double LowestCrest = 0;   // lowest roadway elevation
    double SliceWidth = 0;
    std::array<double, WeirSlices> Crest{};
    std::array<double, WeirSlices> SortedCrest{};  // the crests from the lowest up
};

// The rating lists, constants and coefficients of one run.
struct RunTables {
    TVertList Basin;       // elevation, surface area
    TVertList Bridge;      // elevation, opening flow area
    TVertList Roadway;     // station, elevation
    TVertList Hydrograph;  // time (hr), discharge
    double BasinTop = 0;   // elevation of the last basin row
    double BridgeInvert = 0;
    double Gravity = 32.2;
    double Cd = 0;
    double Cw = 0;
    WeirProfile Weir;
};

// The lookups of one table in one mode for a run's trials: a level equal to the last one (bit for
// bit) gives the last value again without a search, any other starts its search from the last
// segment found. The values are the table's own.
class TableCursor {
  public:
    double At(const TVertList& table, ExtrapolationMode mode, double x);

  private:
    bool known_ = false;
    std::uint64_t level_ = 0;  // the last level's bits
    double value_ = 0;
    int hint_ = -1;
};

// Rows 1..count of a project table as a list of points, in row order.
TVertList ListOf(const TableData& table);

// Builds the lists from rows 1..count of the project's tables, in row order.
RunTables BuildRunTables(const ProjectData& data);

}  // namespace brenvale
