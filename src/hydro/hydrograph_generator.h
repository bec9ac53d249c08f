#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "project/project_data.h"

namespace brenvale {

// A physiographic region of the generator's list and its peak rate factor K.
struct HydrographRegion {
    std::string Name;
    double PeakRateFactor = 0;
};

// The five regions in list order: "Eastern Coastal Plain", "Western Coastal Plain",
// "Piedmont", "Blue Ridge", "Appalachian".
const std::vector<HydrographRegion>& HydrographRegions();

// Region index (list position + 1) selected when the generator first opens: "Piedmont".
constexpr int DefaultRegionIndex = 3;
// Region index used when nothing is selected or the index lies outside 1..5.
constexpr int FallbackRegionIndex = 2;

// Peak rate factor of region 1..5; any other index gives the fallback region's factor (284).
double RegionPeakRateFactor(int regionIndex);

// Region index 1..5 of a region name as listed (exact match), or 0 when it names none.
int RegionIndexOfText(std::string_view text);

// Unit conversions between the generator's fields and the English units of the computation.
constexpr double SquareKilometresPerSquareMile = 1.609344 * 1.609344;
constexpr double MillimetresPerInch = 25.4;
constexpr double CubicMetresPerCubicFoot = 0.0283168;

// The texts of the generator's fields as typed, and the main window's unit choice.
struct HydrographInputTexts {
    std::string Area;                 // mi^2 or km^2
    std::string Rainfall;             // 24-hour depth, in or mm
    std::string CurveNumber;          // composite runoff curve number
    std::string Tc;                   // time of concentration, h
    std::string TimeStep;             // h
    std::string BaseFlow;             // cfs or cms, added to every written discharge
    int Region = DefaultRegionIndex;  // selected list position + 1; 0 when nothing is selected
    bool Metric = false;
};

constexpr const char* HydrographWarningTitle = "Warning";
constexpr const char* HydrographWarningText =
    "Most of the hydrograph rainfall discharge smaller than 0.1, check input especially unit "
    "used";

// What Generate produces.
struct GeneratedHydrograph {
    double PeakDischarge = 0;  // cfs without base flow, in both unit systems
    std::string QpText;        // the peak discharge field: FormatNumber(12, 2, Qp)
    // The hydrograph grid's rows 1..count (time, discharge) after the grid is cleared.
    std::vector<GridRow> Rows;
    // HydrographWarningText when at most 3 rows are written, else empty.
    std::string Warning;
};

// Generate of the hydrograph dialog: converts the texts (any that is not a number raises
// "Error in input data"; a negative area or rainfall "The drainage area must be 0 or more",
// "The rainfall must be 0 or more"), computes the SCS hydrograph with rainfall table 2, the
// region's K and the standard dimensionless unit hydrograph, and returns the peak text and the grid
// rows: the first point, the last point and every point above 0.1 cfs, discharges with the base
// flow added (in cms with 4 decimals when Metric). A hydrograph of more rows than the grid's
// HydrographCapacity raises "The hydrograph has N points; the table holds at most 1000. Use a
// larger time step." and nothing is to be written; a discharge too large for a number "The
// hydrograph's discharges overflow: check the drainage area, the rainfall and the base flow".
GeneratedHydrograph GenerateHydrograph(const HydrographInputTexts& texts);

}  // namespace brenvale
