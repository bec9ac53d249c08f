/*
 * Turns the project's tables into the form a run evaluates: point lists, a few values read from
 * them and the roadway cut into slices. It also holds a cursor that remembers its last lookup, so
 * repeated calls at the same level skip the interpolation.
 */
#include "engine/run_tables.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace brenvale {

double TableCursor::At(const TVertList& table, ExtrapolationMode mode, double x) {
    // Comparing bits lets a repeated NaN count as the same level, which == would not. Only x is
    // compared, so one cursor must stay with one table and one mode.
    const std::uint64_t level = std::bit_cast<std::uint64_t>(x);
    if (!known_ || level != level_) {
        value_ = table.Interpolate(mode, x, hint_);
        level_ = level;
        known_ = true;
    }
    return value_;
}

TVertList ListOf(const TableData& table) {
    TVertList list;
    for (int i = 0; i < table.Count; ++i) {
        list.AddPoint(table.Col1[i], table.Col2[i]);
    }
    return list;
}

namespace {

WeirProfile SliceRoadway(const TVertList& roadway) {
    WeirProfile weir;
    if (roadway.Count() < 2) {
        return weir;
    }
    weir.HasProfile = true;
    weir.LowestCrest = roadway.GetExtents().MinY;
    const double first = roadway.GetVertex(0).X;
    const double length = roadway.GetVertex(roadway.Count() - 1).X - first;
    weir.SliceWidth = length / WeirSlices;
    for (int k = 1; k <= WeirSlices; ++k) {
        // The middle of slice k: with first 0 and a slice width of 2, k = 1 gives 1 and k = 2
        // gives 3.
        const double middle = first + weir.SliceWidth / 2 + (k - 1) * weir.SliceWidth;
        weir.Crest[k - 1] = roadway.Interpolate(ExtrapolationMode::NoExtrapolation, middle);
    }
    weir.SortedCrest = weir.Crest;
    // A crest that is not a number (from absurd inputs) goes last: it never flows.
    std::sort(weir.SortedCrest.begin(), weir.SortedCrest.end(),
              [](double a, double b) { return a < b || (std::isnan(b) && !std::isnan(a)); });
    return weir;
}

}  // namespace

RunTables BuildRunTables(const ProjectData& data) {
    RunTables tables;
    tables.Basin = ListOf(data.BasinTable);
    tables.Bridge = ListOf(data.BridgeAreaTable);
    tables.Roadway = ListOf(data.RoadwayProfile);
    if (data.FlowOption == StreamFlowOption::GivenHydrograph) {
        tables.Hydrograph = ListOf(data.StreamHydrograph);
    }
    if (data.BasinTable.Count > 0) {
        // The last row is taken as the top, and row 0 below as the invert, which relies on tables
        // in ascending order.
        tables.BasinTop = data.BasinTable.Col1[data.BasinTable.Count - 1];
    }
    if (data.BridgeAreaTable.Count > 0) {
        tables.BridgeInvert = data.BridgeAreaTable.Col1[0];
    }
    tables.Gravity = data.Units == UnitSystem::English ? 32.2 : 9.81;
    tables.Cd = data.DischargeCoefficient;
    tables.Cw = data.WeirCoefficient;
    tables.Weir = SliceRoadway(tables.Roadway);
    return tables;
}

}  // namespace brenvale
