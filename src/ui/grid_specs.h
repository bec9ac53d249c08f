#pragma once

#include "ui/data_grid.h"

namespace brenvale {

// The data grids of the windows: the main window's four tables, its pier types, and the
// bridge/roadway window's stream section and bridge deck.
enum class GridKind { Hydrograph, Basin, BridgeOpening, Roadway, Section, Deck, Piers };

// The rows of the pier grid: a project's pier types, as many as a fresh window shows.
inline constexpr int PierGridRows = 50;

// The shape and texts of a grid, from one table of them all.
const TGridSpec& GridSpecOf(GridKind kind);

}  // namespace brenvale
