/*
 * Turns a project's typed texts into numbers and checks the results. CollectInputs takes the
 * fields in order, with Convert recording the current field before it tries each text, and
 * CollectTable converts the grids row by row. CheckInputValues is a separate step for limits that
 * conversion does not test, and it reads the collected numbers, so it has to run after
 * CollectInputs has succeeded.
 */
#include "project/collect_inputs.h"

#include <algorithm>
#include <string>

#include "common/error.h"
#include "common/number_parse.h"
#include "project/project_file.h"

namespace brenvale {

namespace {

// Must not return: Convert reads its value right after the call.
[[noreturn]] void FailOn(ProjectData& data, InputField field) {
    data.CurrentField = field;
    RaiseMessage("Input Error: " + InputFieldName(field));
}

double Convert(const std::string& text, ProjectData& data, InputField field) {
    data.CurrentField = field;
    const auto value = TryParseDouble(text);
    if (!value) {
        FailOn(data, field);
    }
    return *value;
}

void CollectTable(const std::vector<GridRow>& rows, TableData& table, InputField field1,
                  InputField field2, ProjectData& data) {
    // The table's capacity is the limit, so the loop cannot write past its columns.
    const int count = CountedRows(rows, table.Capacity());
    for (int i = 0; i < count; ++i) {
        table.Col1[i] = Convert(rows[i].Col1, data, field1);
        table.Col2[i] = Convert(rows[i].Col2, data, field2);
    }
    // Set only after all rows have converted; a bad cell leaves the old count beside the rows
    // already overwritten.
    table.Count = count;
}

void CollectScourFields(const ProjectInputs& inputs, ProjectData& data) {
    if (data.OverrideVc) {
        // With the override the D50 text is not read at all, so it may be blank or hold something
        // that is no number.
        data.D50Size = 0;
    } else {
        data.D50Size = Convert(inputs.D50Size, data, InputField::D50Size);
    }
    data.ChannelWidth = Convert(inputs.ChannelWidth, data, InputField::ChannelWidth);
    data.ScourRate = Convert(inputs.ScourRate, data, InputField::ScourRate);
    // The text is only required to be there; CollectInputs has already passed it on unconverted in
    // VcSoilText.
    if (data.OverrideVc && IsBlank(inputs.VcSoil)) {
        FailOn(data, InputField::VcSoil);
    }
    data.Piers = CollectPiers(inputs.Piers);
    data.CurrentField = InputField::DischargeCoefficient;
}

void CheckAreasNotNegative(const TableData& table, InputField field) {
    for (int i = 0; i < table.Count; ++i) {
        if (table.Col2[i] < 0) {
            RaiseMessage("Input Error: " + InputFieldName(field) + ", row " +
                         std::to_string(i + 1) + ": below 0");
        }
    }
}

void CheckAboveZero(double value, InputField field) {
    // Written as a negation so that a NaN, which compares false with everything, is refused too.
    if (!(value > 0)) {
        RaiseMessage("Input Error: " + InputFieldName(field) + ": not above 0");
    }
}

}  // namespace

void CheckInputValues(const ProjectData& data) {
    CheckAreasNotNegative(data.BasinTable, InputField::BasinArea);
    CheckAreasNotNegative(data.BridgeAreaTable, InputField::BridgeArea);
    CheckAboveZero(data.DischargeCoefficient, InputField::DischargeCoefficient);
    CheckAboveZero(data.WeirCoefficient, InputField::WeirCoefficient);
    // The scour's flow area is the channel width times the depth, and a negative rate would
    // take the depth's power of a negative number.
    if (data.ScourMode) {
        CheckAboveZero(data.ChannelWidth, InputField::ChannelWidth);
        if (data.ScourRate < 0) {
            RaiseMessage("Input Error: " + InputFieldName(InputField::ScourRate) + ": below 0");
        }
    }
}

int CountedRows(const std::vector<GridRow>& rows, int limit) {
    const int last = std::min(static_cast<int>(rows.size()), limit);
    for (int i = 0; i < last; ++i) {
        // Only column 1 ends the table: with its third cell blank the count is 2, and any rows
        // filled in further down are ignored.
        if (IsBlank(rows[i].Col1)) {
            return i;
        }
    }
    return last;
}

void CollectInputs(ProjectInputs& inputs, ProjectData& data) {
    data.ProjectTitle = inputs.ProjectTitle;
    data.Units = inputs.Units;
    data.OverrideVc = inputs.OverrideVc;
    data.VcSoilText = inputs.VcSoil;
    data.ScourBothDirections = inputs.ScourBothDirections;
    data.ScourSection = ScourSectionLines(inputs);
    data.StartTime = Convert(inputs.StartTime, data, InputField::StartTime);
    data.EndTime = Convert(inputs.EndTime, data, InputField::EndTime);
    data.TimeStep = Convert(inputs.TimeStep, data, InputField::TimeStep);
    if (IsBlank(inputs.StartHeadwater)) {
        // StartHeadwater keeps its earlier number here, so readers have to look at the flag first.
        data.UseDefaultHeadwater = true;
    } else {
        data.StartHeadwater = Convert(inputs.StartHeadwater, data, InputField::StartHeadwater);
        // Comes after the conversion, so a text that fails leaves the flag as it was.
        data.UseDefaultHeadwater = false;
    }
    // With a tide table or a station's tide, a blank cosine field counts as 0.
    const bool blankCosine = !IsCosineOnly(inputs.Tide);
    const auto cosine = [&](const std::string& text, InputField field) {
        // A field that is filled in is still converted, and can still fail, when the tide comes
        // from a table or station.
        return blankCosine && IsBlank(text) ? 0.0 : Convert(text, data, field);
    };
    data.TideAmplitude = cosine(inputs.TideAmplitude, InputField::TideAmplitude);
    data.TideMeanElevation = cosine(inputs.TideMeanElevation, InputField::TideMeanElevation);
    data.TidePeriod = cosine(inputs.TidePeriod, InputField::TidePeriod);
    data.TidePeakTime = cosine(inputs.TidePeakTime, InputField::TidePeakTime);
    // A blank coefficient takes its default without going through Convert, so the current field is
    // set by hand.
    data.CurrentField = InputField::DischargeCoefficient;
    if (data.ScourMode) {
        CollectScourFields(inputs, data);
    }
    if (IsBlank(inputs.DischargeCoefficient)) {
        data.DischargeCoefficient = 0.8;
        // The default goes back into the inputs as text too, so the next collection finds the
        // field filled and converts it like a typed one.
        inputs.DischargeCoefficient = "0.8";
    } else {
        data.DischargeCoefficient =
            Convert(inputs.DischargeCoefficient, data, InputField::DischargeCoefficient);
    }
    if (!IsBlank(inputs.WeirCoefficient)) {
        data.WeirCoefficient = Convert(inputs.WeirCoefficient, data, InputField::WeirCoefficient);
    } else if (data.Units == UnitSystem::English) {
        data.WeirCoefficient = 2.6;
        inputs.WeirCoefficient = "2.6";
    } else {
        data.WeirCoefficient = 1.44;
        inputs.WeirCoefficient = "1.44";
    }
    data.FlowOption = inputs.FlowOption;
    // Under any other option the discharge text is not read and the earlier number stays.
    if (data.FlowOption == StreamFlowOption::ConstantDischarge) {
        data.ConstantDischarge =
            Convert(inputs.ConstantDischarge, data, InputField::ConstantDischarge);
    }
    // The tables are converted whatever the flow option, so a bad hydrograph cell raises its error
    // even with a constant discharge.
    CollectTable(inputs.StreamHydrograph, data.StreamHydrograph, InputField::HydrographTime,
                 InputField::HydrographDischarge, data);
    CollectTable(inputs.BasinTable, data.BasinTable, InputField::BasinElevation,
                 InputField::BasinArea, data);
    CollectTable(inputs.BridgeAreaTable, data.BridgeAreaTable, InputField::BridgeElevation,
                 InputField::BridgeArea, data);
    CollectTable(inputs.RoadwayProfile, data.RoadwayProfile, InputField::RoadwayStation,
                 InputField::RoadwayElevation, data);
    CollectTideInputs(inputs.Tide, data);
}

}  // namespace brenvale
