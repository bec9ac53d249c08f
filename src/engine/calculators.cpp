/*
 * Answers two small calculators from the texts typed in their fields, using the project's current
 * tables. Both refresh the project data through CollectInputs before they touch a table, and check
 * for two rows before any interpolation. The area calculator reads its own field first, so a bad
 * entry raises before the project data is collected; the orifice calculator collects first.
 * Results go back as formatted text, with the flow itself kept beside it for the orifice case.
 */
#include "engine/calculators.h"

#include <cmath>
#include <optional>

#include "common/error.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "engine/run_tables.h"
#include "geometry/vert_list.h"
#include "project/collect_inputs.h"

namespace brenvale {

namespace {

// The result refers into data, so it follows later changes there and must not outlive it.
const TableData& ModeTable(AreaCalculatorMode mode, const ProjectData& data) {
    return mode == AreaCalculatorMode::BridgeOpening ? data.BridgeAreaTable : data.BasinTable;
}

void CheckTwoRows(AreaCalculatorMode mode, const TableData& table) {
    if (table.Count >= 2) {
        return;
    }
    RaiseMessage(mode == AreaCalculatorMode::BridgeOpening
                     ? "The bridge opening table needs at least 2 rows"
                     : "The tidal basin table needs at least 2 rows");
}

// The project's table for the mode, collected afresh from the main window's texts.
const TableData& CollectedTable(AreaCalculatorMode mode, ProjectInputs& inputs, ProjectData& data) {
    // Collecting comes first: the row count checked below must be that of the refreshed table.
    CollectInputs(inputs, data);
    const TableData& table = ModeTable(mode, data);
    CheckTwoRows(mode, table);
    return table;
}

double ReadField(const std::string& text, const char* message) {
    const std::optional<double> value = TryParseDouble(text);
    if (!value) {
        RaiseMessage(message);
    }
    return *value;
}

}  // namespace

double AreaAtElevation(const TableData& table, double z) {
    // The count is tested before row 1 is read. Below row 1 the area is 0, which HoldEnds would
    // not give: with rows (2, 10) and (4, 30), z = 1 gives 0, z = 3 gives 20 and z = 5 gives 30.
    if (table.Count == 0 || z < table.Col1[0]) {
        return 0;
    }
    if (z > table.Col1[table.Count - 1]) {
        return table.Col2[table.Count - 1];
    }
    return ListOf(table).Interpolate(ExtrapolationMode::HoldEnds, z);
}

double ElevationAtArea(const TableData& table, double a) {
    const double z = ListOf(table).InterpolateX(ExtrapolationMode::NoExtrapolation, a);
    // Equal neighbouring areas make the interpolation divide by zero, which shows up as an
    // infinity or NaN. An area outside the table gives a finite 0 and passes.
    if (!std::isfinite(z)) {
        RaiseMessage(
            "The elevation at this area is not defined: two neighbouring rows have the same area");
    }
    return z;
}

AreaCalculatorResult ComputeAreaCalculator(AreaCalculatorMode mode,
                                           const std::string& elevationText,
                                           const std::string& areaText, ProjectInputs& inputs,
                                           ProjectData& data) {
    AreaCalculatorResult result;
    result.ElevationText = elevationText;
    result.AreaText = areaText;
    // The blank field is the one to compute. With both blank, this branch is taken and reading the
    // area raises "Input Error".
    if (IsBlank(elevationText)) {
        const double area = ReadField(areaText, "Input Error");
        const TableData& table = CollectedTable(mode, inputs, data);
        result.ElevationComputed = true;
        result.ElevationText = FormatNumber(10, 3, ElevationAtArea(table, area));
        return result;
    }
    if (!IsBlank(areaText)) {
        RaiseMessage("Both data have value, clear the one that requires interpolation");
    }
    const double elevation = ReadField(elevationText, "Input Error");
    const TableData& table = CollectedTable(mode, inputs, data);
    result.AreaText = FormatNumber(10, 2, AreaAtElevation(table, elevation));
    return result;
}

OrificeCalculatorResult ComputeOrificeCalculator(const std::string& tailwaterText,
                                                 const std::string& headwaterText,
                                                 ProjectInputs& inputs, ProjectData& data) {
    CollectInputs(inputs, data);
    const double tailwater = ReadField(tailwaterText, "Error in input data");
    const double headwater = ReadField(headwaterText, "Error in input data");
    // Checked before the run tables are built, since the flow takes its opening area by
    // interpolation.
    CheckTwoRows(AreaCalculatorMode::BridgeOpening, data.BridgeAreaTable);
    const RunTables tables = BuildRunTables(data);
    OrificeCalculatorResult result;
    result.Flow = ComputeBridgeFlow(tables, headwater, tailwater);
    result.DischargeText = FormatNumber(12, 3, result.Flow.Discharge);
    // The flow is critical once the head reaches a third of the upper depth above the invert: with
    // invert 0 and headwater 9, tailwater 7 gives orifice flow (2 < 3) and tailwater 5 critical
    // flow (4 >= 3). Equal levels give no flow but still carry the orifice label.
    result.FlowTypeText = result.Flow.Critical ? CriticalFlowLabel : OrificeFlowLabel;
    return result;
}

}  // namespace brenvale
