#include "project/collect_inputs.h"

#include <algorithm>

#include "common/error.h"
#include "common/number_parse.h"

namespace brenvale {

namespace {

[[noreturn]] void FailOn(ProjectData& data, int index) {
    data.CurrentFieldIndex = index;
    RaiseMessage("Input Error: " + InputFieldName(index));
}

double Convert(const std::string& text, ProjectData& data, int index) {
    data.CurrentFieldIndex = index;
    const auto value = TryParseDouble(text);
    if (!value) {
        FailOn(data, index);
    }
    return *value;
}

void CollectTable(const std::vector<GridRow>& rows, TableData& table, int index1, int index2,
                  ProjectData& data) {
    const int count = CountedRows(rows, table.Capacity());
    for (int i = 0; i < count; ++i) {
        table.Col1[i] = Convert(rows[i].Col1, data, index1);
        table.Col2[i] = Convert(rows[i].Col2, data, index2);
    }
    table.Count = count;
}

void CollectScourFields(const ProjectInputs& inputs, ProjectData& data) {
    if (data.OverrideVc) {
        data.D50Size = 0;
    } else {
        data.D50Size = Convert(inputs.D50Size, data, 20);
    }
    data.ChannelWidth = Convert(inputs.ChannelWidth, data, 21);
    data.ScourRate = Convert(inputs.ScourRate, data, 24);
    if (data.OverrideVc && IsBlank(inputs.VcSoil)) {
        FailOn(data, 22);
    }
    data.CurrentFieldIndex = 19;
}

}  // namespace

int CountedRows(const std::vector<GridRow>& rows, int limit) {
    const int last = std::min(static_cast<int>(rows.size()), limit);
    for (int i = 0; i < last; ++i) {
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
    data.StartTime = Convert(inputs.StartTime, data, 1);
    data.EndTime = Convert(inputs.EndTime, data, 2);
    data.TimeStep = Convert(inputs.TimeStep, data, 3);
    if (IsBlank(inputs.StartHeadwater)) {
        data.UseDefaultHeadwater = true;
    } else {
        data.StartHeadwater = Convert(inputs.StartHeadwater, data, 4);
        data.UseDefaultHeadwater = false;
    }
    data.TideAmplitude = Convert(inputs.TideAmplitude, data, 5);
    data.TideMeanElevation = Convert(inputs.TideMeanElevation, data, 6);
    data.TidePeriod = Convert(inputs.TidePeriod, data, 7);
    data.TidePeakTime = Convert(inputs.TidePeakTime, data, 13);
    data.CurrentFieldIndex = 19;
    if (data.ScourMode) {
        CollectScourFields(inputs, data);
    }
    if (IsBlank(inputs.DischargeCoefficient)) {
        data.DischargeCoefficient = 0.8;
        inputs.DischargeCoefficient = "0.8";
    } else {
        data.DischargeCoefficient = Convert(inputs.DischargeCoefficient, data, 19);
    }
    if (!IsBlank(inputs.WeirCoefficient)) {
        data.WeirCoefficient = Convert(inputs.WeirCoefficient, data, 16);
    } else if (data.Units == UnitSystem::English) {
        data.WeirCoefficient = 2.6;
        inputs.WeirCoefficient = "2.6";
    } else {
        data.WeirCoefficient = 1.44;
        inputs.WeirCoefficient = "1.44";
    }
    data.FlowOption = inputs.FlowOption;
    if (data.FlowOption == StreamFlowOption::ConstantDischarge) {
        data.ConstantDischarge = Convert(inputs.ConstantDischarge, data, 8);
    }
    CollectTable(inputs.StreamHydrograph, data.StreamHydrograph, 14, 15, data);
    CollectTable(inputs.BasinTable, data.BasinTable, 9, 10, data);
    CollectTable(inputs.BridgeAreaTable, data.BridgeAreaTable, 11, 12, data);
    CollectTable(inputs.RoadwayProfile, data.RoadwayProfile, 17, 18, data);
}

}  // namespace brenvale
