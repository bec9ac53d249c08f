/*
 * Supplies the field names that input errors show, and empties a project's typed inputs in place.
 * The two parts share no state: one is a plain lookup by enum value, the other changes only the
 * ProjectInputs it is given, so numbers already collected from those inputs stay as they were.
 */
#include "project/project_data.h"

namespace brenvale {

std::string InputFieldName(InputField field) {
    switch (field) {
        case InputField::ProjectTitle:
            // An empty name, as the title is not converted and so has no input error.
            return "";
        case InputField::StartTime:
            return "Starting time";
        case InputField::EndTime:
            return "Ending time";
        case InputField::TimeStep:
            return "Time step";
        case InputField::StartHeadwater:
            return "Starting bridge headwater elevation";
        case InputField::TideAmplitude:
            return "Tide amplitude";
        case InputField::TideMeanElevation:
            return "Tide mean elevation";
        case InputField::TidePeriod:
            return "Tide period";
        case InputField::ConstantDischarge:
            return "Constant flow discharge";
        case InputField::BasinElevation:
            return "Driange basin elevation data";
        case InputField::BasinArea:
            return "Drainage basin area data";
        case InputField::BridgeElevation:
            return "Bridge opening elevation data";
        case InputField::BridgeArea:
            return "Bridge opening area data";
        case InputField::TidePeakTime:
            return "Tide peak time";
        case InputField::HydrographTime:
            return "Hydrograph time";
        case InputField::HydrographDischarge:
            return "Hudrograph discharge";
        case InputField::WeirCoefficient:
            return "Roadway overflow weir coefficient";
        case InputField::RoadwayStation:
            return "Roadway station";
        case InputField::RoadwayElevation:
            return "Roadway elevation";
        case InputField::DischargeCoefficient:
            return "Bridge flow orifice coefficient";
        case InputField::D50Size:
            return "D50 Size";
        case InputField::ChannelWidth:
            return "Channel Width";
        case InputField::VcSoil:
            return "Vc soil data";
        case InputField::ChannelElevation:
            return "Channel elevation";
        case InputField::ScourRate:
            return "YMax";
    }
    // Reached only by a value outside the enum. With no default case above, a compiler can warn
    // when a new field lacks its name.
    return "";
}

namespace {

// Blanks the rows but keeps their number, so a grid of 200 rows still has 200 afterwards and code
// that indexes up to the capacity stays in range.
void ClearRows(std::vector<GridRow>& rows) {
    for (GridRow& row : rows) {
        row = GridRow{};
    }
}

}  // namespace

void ClearInputs(ProjectInputs& inputs) {
    // These texts become empty rather than returning to their initial values: the tide period ends
    // blank, not "24". A new text input must be added to this list or it survives the clearing.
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
    // Unlike the texts above, the tide inputs go back to their initial state.
    inputs.Tide = TideInputs{};
    inputs.Piers.clear();
    inputs.ScourBothDirections = false;
    // Kept sections are written back on saving, so any left here would end up in the next
    // project's file.
    inputs.OtherSections.clear();
}

}  // namespace brenvale
