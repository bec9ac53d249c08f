#include "project/project_data.h"

#include <array>

namespace brenvale {

const std::string& InputFieldName(int index) {
    static const std::array<std::string, 25> names = {
        "",
        "Starting time",
        "Ending time",
        "Time step",
        "Starting bridge headwater elevation",
        "Tide amplitude",
        "Tide mean elevation",
        "Tide period",
        "Constant flow discharge",
        "Driange basin elevation data",
        "Drainage basin area data",
        "Bridge opening elevation data",
        "Bridge opening area data",
        "Tide peak time",
        "Hydrograph time",
        "Hudrograph discharge",
        "Roadway overflow weir coefficient",
        "Roadway station",
        "Roadway elevation",
        "Bridge flow orifice coefficient",
        "D50 Size",
        "Channel Width",
        "Vc soil data",
        "Channel elevation",
        "YMax",
    };
    return names[index >= 1 && index <= 24 ? index : 0];
}

namespace {

void ClearRows(std::vector<GridRow>& rows) {
    for (GridRow& row : rows) {
        row = GridRow{};
    }
}

}  // namespace

void ClearInputs(ProjectInputs& inputs) {
    for (std::string* text :
         {&inputs.ProjectTitle, &inputs.StartTime, &inputs.EndTime, &inputs.TimeStep,
          &inputs.StartHeadwater, &inputs.TideAmplitude, &inputs.TideMeanElevation,
          &inputs.TidePeriod, &inputs.TidePeakTime, &inputs.ConstantDischarge,
          &inputs.DischargeCoefficient, &inputs.WeirCoefficient, &inputs.D50Size,
          &inputs.ChannelWidth, &inputs.ScourRate, &inputs.VcSoil}) {
        text->clear();
    }
    inputs.OverrideVc = false;
    ClearRows(inputs.StreamHydrograph);
    ClearRows(inputs.BasinTable);
    ClearRows(inputs.BridgeAreaTable);
    ClearRows(inputs.RoadwayProfile);
}

}  // namespace brenvale
