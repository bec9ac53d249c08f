/*
 * Turns the texts of an input form into the rows of a discharge table, with the peak and a
 * possible warning. GenerateHydrograph parses the texts, brings metric area and rainfall to square
 * miles and inches, and has SingleAreaHydrograph fill a list of points. A first pass over the
 * points checks them, finds the peak and counts the rows; only then does a second pass format
 * them. Input that cannot be used ends the run through RaiseMessage, so no partial result is
 * returned.
 */
#include "hydro/hydrograph_generator.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/error.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "geometry/vert_list.h"
#include "hydro/single_area_hydrograph.h"

namespace brenvale {

namespace {

// The rainfall distribution of the generator: the 24-hour table.
constexpr int GeneratorRainTable = 2;
// Points at or below this discharge (cfs) are left out of the grid, except the first and last.
constexpr double WrittenDischargeThreshold = 0.1;

// Values as entered; GenerateHydrograph later converts Area and Rainfall in place when the input
// is metric, while BaseFlow stays in the unit of the table.
struct HydrographInputs {
    double Area = 0;
    double Rainfall = 0;
    double CurveNumber = 0;
    double Tc = 0;
    double TimeStep = 0;
    double BaseFlow = 0;
};

double ConvertField(const std::string& text) {
    const std::optional<double> value = TryParseDouble(text);
    if (!value) {
        RaiseMessage("Error in input data");
    }
    // Reached only with a value, since RaiseMessage does not return.
    return *value;
}

void CheckNotNegative(double value, const char* field) {
    if (value < 0) {
        RaiseMessage(std::string("The ") + field + " must be 0 or more");
    }
}

// In the dialog's order: area, rainfall, curve number, tc, time step, base flow.
HydrographInputs ConvertInputs(const HydrographInputTexts& texts) {
    HydrographInputs in;
    in.Area = ConvertField(texts.Area);
    in.Rainfall = ConvertField(texts.Rainfall);
    // Both texts are parsed before either sign is checked, so an unreadable rainfall is reported
    // ahead of a negative area.
    CheckNotNegative(in.Area, "drainage area");
    CheckNotNegative(in.Rainfall, "rainfall");
    in.CurveNumber = ConvertField(texts.CurveNumber);
    in.Tc = ConvertField(texts.Tc);
    in.TimeStep = ConvertField(texts.TimeStep);
    in.BaseFlow = ConvertField(texts.BaseFlow);
    return in;
}

// Tests the discharge before base flow is added. Discharges 0, 0.05, 3, 0.1, 0 keep the first, the
// 3 and the last. Both passes of GenerateHydrograph use this test, so the count matches the rows.
bool IsWritten(const TVertList& points, int k) {
    return points.GetVertex(k).Y > WrittenDischargeThreshold || k == 0 || k == points.Count() - 1;
}

GridRow WrittenRow(const TVertix& point, double baseFlow, bool metric) {
    GridRow row;
    row.Col1 = FormatNumber(10, 3, point.X);
    if (metric) {
        // Only the computed discharge is converted; the base flow is added as entered, already in
        // cubic metres per second.
        row.Col2 = FormatNumber(10, 4, point.Y * CubicMetresPerCubicFoot + baseFlow);
    } else {
        row.Col2 = FormatNumber(10, 2, point.Y + baseFlow);
    }
    return row;
}

}  // namespace

// Callers number the regions from 1 in this order, so reordering the list changes what a stored
// index means.
const std::vector<HydrographRegion>& HydrographRegions() {
    static const std::vector<HydrographRegion> regions = {
        {"Eastern Coastal Plain", 284},
        {"Western Coastal Plain", 284},
        {"Piedmont", 484},
        {"Blue Ridge", 484},
        {"Appalachian", 460},
    };
    return regions;
}

double RegionPeakRateFactor(int regionIndex) {
    const std::vector<HydrographRegion>& regions = HydrographRegions();
    if (regionIndex < 1 || regionIndex > static_cast<int>(regions.size())) {
        // Also catches the 0 that RegionIndexOfText gives for an unknown name. Index 3 is in range
        // and reads regions[2], Piedmont.
        regionIndex = FallbackRegionIndex;
    }
    return regions[regionIndex - 1].PeakRateFactor;
}

int RegionIndexOfText(std::string_view text) {
    const std::vector<HydrographRegion>& regions = HydrographRegions();
    for (size_t i = 0; i < regions.size(); ++i) {
        // The match is exact, including case and spaces.
        if (regions[i].Name == text) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

GeneratedHydrograph GenerateHydrograph(const HydrographInputTexts& texts) {
    HydrographInputs in = ConvertInputs(texts);
    if (texts.Metric) {
        in.Area = in.Area / SquareKilometresPerSquareMile;
        // The constants are metric units per US unit, hence the division: 50.8 mm becomes 2
        // inches.
        in.Rainfall = in.Rainfall / MillimetresPerInch;
    }
    TVertList points;
    SingleAreaHydrograph(points, GeneratorRainTable, in.TimeStep, in.Area, in.Rainfall, in.Tc,
                         in.CurveNumber, RegionPeakRateFactor(texts.Region), 1.0,
                         DefaultDimHydro());

    GeneratedHydrograph result;
    // Starts far below real discharges, so the first point sets the peak.
    result.PeakDischarge = -1e20;
    int written = 0;
    for (int k = 0; k < points.Count(); ++k) {
        const double q = points.GetVertex(k).Y;
        // The sum is tested too, since two finite values can overflow when added. Testing before
        // the peak comparison matters because a NaN compares false and would slip past it.
        if (!std::isfinite(q) || !std::isfinite(q + in.BaseFlow)) {
            RaiseMessage(
                "The hydrograph's discharges overflow: check the drainage area, the rainfall "
                "and the base flow");
        }
        if (q > result.PeakDischarge) {
            result.PeakDischarge = q;
        }
        if (IsWritten(points, k)) {
            ++written;
        }
    }
    // Refused before anything changes, so the grid never holds a cut hydrograph.
    if (written > HydrographCapacity) {
        RaiseMessage("The hydrograph has " + std::to_string(written) +
                     " points; the table holds at most " + std::to_string(HydrographCapacity) +
                     ". Use a larger time step.");
    }
    result.QpText = FormatNumber(12, 2, result.PeakDischarge);
    result.Rows.reserve(written);
    for (int k = 0; k < points.Count(); ++k) {
        if (IsWritten(points, k)) {
            result.Rows.push_back(WrittenRow(points.GetVertex(k), in.BaseFlow, texts.Metric));
        }
    }
    // Three rows are the two end points and at most one between them; the rows are still returned
    // along with the warning.
    if (written <= 3) {
        result.Warning = HydrographWarningText;
    }
    return result;
}

}  // namespace brenvale
