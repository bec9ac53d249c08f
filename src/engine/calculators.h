#pragma once

#include <string>

#include "engine/hydraulics.h"
#include "project/project_data.h"

namespace brenvale {

// The table the area calculator looks up, as its opening menu item sets it.
enum class AreaCalculatorMode { BridgeOpening = 1, BasinSurface = 2 };

// Area of an elevation-area table at elevation z: 0 below row 1, the last row's area above the
// last row, else the linear interpolation. Needs at least 2 rows (the caller checks).
double AreaAtElevation(const TableData& table, double z);

// Elevation at which an elevation-area table reaches area a, by linear interpolation; 0 when
// no pair of neighbouring rows brackets a. A flat stretch of the table (two neighbouring rows
// of the same area) leaves the elevation undefined and raises
// "The elevation at this area is not defined: two neighbouring rows have the same area".
double ElevationAtArea(const TableData& table, double a);

// The area calculator's fields after Compute.
struct AreaCalculatorResult {
    bool ElevationComputed = false;  // true: the elevation from the area; false: the reverse
    std::string ElevationText;       // ELEd
    std::string AreaText;            // AreaEd
};

// Compute of the area calculator on the texts of its two fields. A blank elevation field gives
// the elevation at the typed area (FormatNumber(10, 3)); else a blank area field gives the area
// at the typed elevation (FormatNumber(10, 2)); the unchanged field keeps its text. Errors:
// both fields filled, "Both data have value, clear the one that requires interpolation"; the
// field to read not a number (or blank), "Input Error"; then CollectInputs with data.ScourMode
// as it stands ("Input Error: " + field name; blank Cd and Cw texts in inputs receive their
// defaults); a table of fewer than 2 rows, "The bridge opening table needs at least 2 rows" or
// "The tidal basin table needs at least 2 rows".
AreaCalculatorResult ComputeAreaCalculator(AreaCalculatorMode mode,
                                           const std::string& elevationText,
                                           const std::string& areaText, ProjectInputs& inputs,
                                           ProjectData& data);

constexpr const char* CriticalFlowLabel = "Inlet control - Critical flow";
constexpr const char* OrificeFlowLabel = "Outlet control - Orifice flow";

// The orifice calculator's results.
struct OrificeCalculatorResult {
    BridgeFlowResult Flow;      // signed: negative when the tailwater is above the headwater
    std::string DischargeText;  // QOEd: FormatNumber(12, 3, discharge)
    std::string FlowTypeText;   // FlowTypeLabel: CriticalFlowLabel or OrificeFlowLabel
};

// Compute of the orifice calculator: CollectInputs (as above), then the tailwater and
// headwater texts ("Error in input data" when either is not a number), then the bridge flow
// of a run's first row with the collected Cd, the bridge table (at least 2 rows, else "The
// bridge opening table needs at least 2 rows"), its first elevation as the invert and the
// gravity of the unit system.
OrificeCalculatorResult ComputeOrificeCalculator(const std::string& tailwaterText,
                                                 const std::string& headwaterText,
                                                 ProjectInputs& inputs, ProjectData& data);

}  // namespace brenvale
