/*
 * Keeps the fixed descriptions of the program's data grids in one constant table and looks them up
 * by kind. A description gives a grid's size, headings, column widths, hints and help page, so
 * these are changed here and not in the windows. GridSpecOf searches the table and hands out a
 * reference into it; nothing is copied or modified. A new kind needs an enumerator, an entry and a
 * larger array size.
 */
#include "ui/grid_specs.h"

#include <array>
#include <stdexcept>
#include <string>

#include "geometry/bridge_data.h"
#include "project/project_data.h"

namespace brenvale {

namespace {

// Ties a description to its kind, so that a lookup depends on the stored kind and not on the
// entry's position in the table.
struct TGridEntry {
    GridKind Kind;
    TGridSpec Spec;
};

// The table is a local static: it is built on the first call, with initialisation that is safe
// between threads, and later calls return the same object. The array size must follow the number
// of entries. Too many entries do not compile, while too few leave value-initialised ones at the
// end, whose kind is 0, the same as Hydrograph.
const std::array<TGridEntry, 7>& GridTable() {
    // Headings and ColumnWidths count the number column, ColumnHints does not: the deck has four
    // headings, four widths and three hints, the piers eight, eight and seven. Keep the three
    // lists in step when adding a column, and in the same order, since they are matched by
    // position. Rows equals Capacity in these entries, so a grid starts with all the rows it may
    // hold. Object names repeat between kinds, as StringGrid1 does for Basin and Section, so a
    // name alone does not identify a kind.
    static const std::array<TGridEntry, 7> table = {{
        {GridKind::Hydrograph,
         {.ObjectName = "StringGrid3",
          .Headings = {"Data#", "Time (hr)", "Discharge (cfs/cms)"},
          .Rows = HydrographCapacity,
          .Capacity = HydrographCapacity,
          .ColumnWidths = {64, 148, 150},
          .ColumnHints = {"Time from the starting of storm rainfall in hour",
                          "Hydrograph discharge at the given time"},
          .AccessibleName = "Stream flow hydrograph",
          .Hint = {},
          .HelpKeyword = "HTML/TH2011.html"}},
        {GridKind::Basin,
         {.ObjectName = "StringGrid1",
          .Headings = {"Data#", "Elevation (ft/m)", "Surface Area (sf/sm)"},
          .Rows = TableCapacity,
          .Capacity = TableCapacity,
          .ColumnWidths = {64, 205, 213},
          .ColumnHints = {"Elevation at which the basin area is known",
                          "Basin surface area at the given elevation"},
          .AccessibleName = "Tidal basin surface area rating table",
          .Hint = "Tidal basin storage data as elevation-area pairs",
          .HelpKeyword = "HTML/TH2013.html"}},
        {GridKind::BridgeOpening,
         {.ObjectName = "StringGrid2",
          .Headings = {"Data#", "Elevation (ft/m)", "Opening Area (sf/sm)"},
          .Rows = TableCapacity,
          .Capacity = TableCapacity,
          .ColumnWidths = {64, 186, 176},
          .ColumnHints = {"Elevation at which the bridge open area is known",
                          "Bridge open area at the given elevation"},
          .AccessibleName = "Bridge opening area rating table",
          .Hint = "Bridge opening elevation-flow area data",
          .HelpKeyword = "HTML/TH2015.html"}},
        {GridKind::Roadway,
         {.ObjectName = "StringGrid4",
          .Headings = {"Data#", "Station (ft/m)", "Elevation (ft/m)"},
          .Rows = TableCapacity,
          .Capacity = TableCapacity,
          .ColumnWidths = {64, 131, 134},
          .ColumnHints =
              {"Roadway profile station in decimal ft/m at which rodaway elevation is known",
               "Roadway elevation in ft/m at given station"},
          .AccessibleName = "Roadway profile",
          .Hint = {},
          .HelpKeyword = "HTML/TH2018.html"}},
        {GridKind::Section,
         {.ObjectName = "StringGrid1",
          .Headings = {"Data#", "Station (ft/m)", "Elevation (ft/m)"},
          .Rows = BridgeGridRows,
          .Capacity = BridgeGridRows,
          .ColumnWidths = {64, 130, 130},
          .ColumnHints = {"Station in decimal ft/m at which the elevation is known",
                          "Elevation at the given station"},
          .AccessibleName = "Stream section",
          .Hint = {},
          .HelpKeyword = "HTML/TH2027.html"}},
        {GridKind::Deck,
         {.ObjectName = "StringGrid2",
          .Headings = {"Data#", "Station (ft/m)", "Hi Chord EL. (ft/m)", "Low Chord EL. (ft/m)"},
          .Rows = BridgeGridRows,
          .Capacity = BridgeGridRows,
          .ColumnWidths = {64, 130, 150, 160},
          .ColumnHints = {"Station in decimal ft/m at which the deck elevation is known",
                          "Hight chord (top of roadway) elevation at the given station",
                          "Low chord (Bottom of super structure) elevation at the given station"},
          .AccessibleName = "Bridge deck",
          .Hint = {},
          .HelpKeyword = "HTML/TH2028.html"}},
        {GridKind::Piers,
         {.ObjectName = "PierGrid",
          .Headings = {"Pier#", "Name", "Width a (ft/m)", "Length L (ft/m)", "Nose shape",
                       "Skew (deg)", "Count", "Bed condition"},
          .Rows = PierGridRows,
          .Capacity = PierGridRows,
          .ColumnWidths = {52, 90, 100, 110, 90, 80, 52, 110},
          .ColumnHints = {"Name of the pier type: letters, digits and underscores",
                          "Pier width a, across the pier",
                          "Pier length L along its axis; blank: the width",
                          "Shape of the pier's nose; blank: round",
                          "Angle between the pier's axis and the flow, 0 to 90 degrees; blank: 0",
                          "Number of piers of this type; blank: 1",
                          "Bed condition of the approach flow; blank: clear-water"},
          .AccessibleName = "Pier types",
          .Hint = {},
          .HelpKeyword = "HTML/PierScour.html"}},
    }};
    // The reference outlives the call because the table is static.
    return table;
}

}  // namespace

// The returned reference stays valid while the program runs, so callers may keep it. The search is
// linear, which costs little with seven entries.
const TGridSpec& GridSpecOf(GridKind kind) {
    for (const TGridEntry& entry : GridTable()) {
        if (entry.Kind == kind) {
            return entry.Spec;
        }
    }
    // Reached by a kind without an entry, such as a new enumerator not yet added to the table or a
    // number cast to GridKind. The message gives the underlying number: a value cast from 7 gives
    // "No grid of kind 7".
    throw std::out_of_range("No grid of kind " + std::to_string(static_cast<int>(kind)));
}

}  // namespace brenvale
