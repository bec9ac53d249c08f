#pragma once

#include <string>
#include <vector>

#include "common/grid_row.h"
#include "geometry/bridge_data.h"
#include "geometry/vert_list.h"

namespace brenvale {

// The main window's roadway grid holds 200 data rows; the opening table stops at 200 rows.
constexpr int RoadwayGridRows = 200;
constexpr int OpeningTableRows = 200;

// The input box that asks for the elevation step of the opening table.
inline const char* const ElevationStepCaption = "Elevation Step";
inline const char* const ElevationStepPrompt = "Input Desired Elevation Step for Opening Area: ";
inline const char* const DefaultElevationStep = "1.0";

// Ground elevation at a station from the section rows: the first segment whose stations
// bracket it (0.0001 tolerance) gives the linear value; -1e20 outside the section. A segment
// of two equal stations gives its first elevation.
double GroundElevationAt(const BridgeData& data, double station);

// What the generation computes before it needs the step (all lists X station, Y elevation):
// the roadway crest, the section, the low chord raised to the ground, and the open deck
// segments as pairs of points (2w, 2w + 1); Bottom the lowest ground, Top the highest point
// of the open segments.
struct TableGeneration {
    TVertList Crest;
    TVertList Section;
    TVertList ChordLine;
    TVertList OpenSegments;
    double Bottom = 1e20;
    double Top = -1e20;
};

// The step-free part of the generation. Raises "The stream section and the bridge deck need
// at least 2 rows each", "The stream section table must be in ascending order: row N (TEXT)
// is below row M (TEXT)" (the same for "bridge deck"), "No opening found under the bridge deck"
// when every deck segment is buried at both ends, and "Too many rows for the roadway table: N (at
// most 200)" when the crest has more points than the roadway grid holds.
TableGeneration PrepareTableGeneration(const BridgeData& data);

// The typed step as a number; "Input error" when it is not one.
double ParseElevationStep(const std::string& text);

// The roadway grid's rows: each crest point as FormatNumberTrimmed(10, 2) texts.
std::vector<GridRow> RoadwayRows(const TableGeneration& generation);

// The opening table (X elevation, Y flow area) from Bottom up by Step to Top, at most 200
// rows. Raises "Step too small and generate more than 200 data points" when row 200 does not
// reach Top (also for a zero or negative step).
TVertList OpeningAreaTable(const TableGeneration& generation, double step);

// The bridge opening grid's rows: OpeningAreaTable as FormatNumber(10, 3) elevations and
// FormatNumber(12, 3) areas.
std::vector<GridRow> BridgeOpeningRows(const TableGeneration& generation, double step);

struct GeneratedTables {
    std::vector<GridRow> Roadway;
    std::vector<GridRow> BridgeOpening;
};

// The whole command on the grids' texts and the step text, in the window's order: collect,
// prepare, read the step, the roadway rows, the opening rows. Every failure raises its
// message; on the "Step too small" failure Tables.Roadway already holds the roadway rows (the
// window has written its roadway grid by then) and Tables.BridgeOpening stays empty.
void GenerateTables(const BridgeRoadwayTexts& texts, const std::string& stepText,
                    GeneratedTables& tables);

}  // namespace brenvale
