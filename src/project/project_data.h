#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/grid_row.h"
#include "project/keyed_sections.h"
#include "project/pier_data.h"
#include "project/tide_inputs.h"
#include "tide/bay_side.h"

namespace brenvale {

enum class UnitSystem { English = 1, Metric = 2 };
inline constexpr double MetresPerFoot = 0.3048;
enum class StreamFlowOption { ConstantDischarge = 1, GivenHydrograph = 2 };

// The inputs of a project, numbered as the "Input Error: " messages and the close question
// number them; InputFieldName gives each its name in those messages. The title is never
// converted and has no name.
enum class InputField {
    ProjectTitle = 0,
    StartTime = 1,
    EndTime = 2,
    TimeStep = 3,
    StartHeadwater = 4,
    TideAmplitude = 5,
    TideMeanElevation = 6,
    TidePeriod = 7,
    ConstantDischarge = 8,
    BasinElevation = 9,
    BasinArea = 10,
    BridgeElevation = 11,
    BridgeArea = 12,
    TidePeakTime = 13,
    HydrographTime = 14,
    HydrographDischarge = 15,
    WeirCoefficient = 16,
    RoadwayStation = 17,
    RoadwayElevation = 18,
    DischargeCoefficient = 19,
    D50Size = 20,
    ChannelWidth = 21,
    VcSoil = 22,
    ChannelElevation = 23,
    ScourRate = 24,
};

// The field's name in the messages, as the users know it (misspellings included).
std::string InputFieldName(InputField field);

constexpr int HydrographCapacity = 1000;
constexpr int TableCapacity = 200;

// Every input as the user typed it: what the project file stores and the window shows.
struct ProjectInputs {
    std::string ProjectTitle;
    std::string StartTime;
    std::string EndTime;
    std::string TimeStep;
    std::string StartHeadwater;
    std::string TideAmplitude;
    std::string TideMeanElevation;
    std::string TidePeriod = "24";
    std::string TidePeakTime = "0";
    std::string ConstantDischarge;
    std::string DischargeCoefficient;  // Cd
    std::string WeirCoefficient;       // Cw
    std::string D50Size;
    std::string ChannelWidth;
    std::string ScourRate = "2";
    std::string VcSoil;
    bool OverrideVc = false;
    UnitSystem Units = UnitSystem::English;
    StreamFlowOption FlowOption = StreamFlowOption::ConstantDischarge;
    std::vector<GridRow> StreamHydrograph = std::vector<GridRow>(HydrographCapacity);
    std::vector<GridRow> BasinTable = std::vector<GridRow>(TableCapacity);
    std::vector<GridRow> BridgeAreaTable = std::vector<GridRow>(TableCapacity);
    std::vector<GridRow> RoadwayProfile = std::vector<GridRow>(TableCapacity);
    TideInputs Tide;
    // Stored after the tables.
    std::vector<PierInputs> Piers;
    bool ScourBothDirections = false;         // flood rows scour the contraction too
    std::vector<KeyedSection> OtherSections;  // of other inputs: written back as read
};

// A project table as numbers: rows 1..Count of the two columns, never more than the capacity.
struct TableData {
    explicit TableData(int capacity) : Col1(capacity), Col2(capacity) {}
    int Capacity() const { return static_cast<int>(Col1.size()); }

    int Count = 0;
    std::vector<double> Col1;
    std::vector<double> Col2;
};

// The numbers every computation reads, made from ProjectInputs by CollectInputs.
struct ProjectData {
    std::string ProjectTitle;
    double StartTime = 0;
    double EndTime = 0;
    double TimeStep = 0;
    double StartHeadwater = 0;
    double TideAmplitude = 0;
    double TideMeanElevation = 0;
    double TidePeriod = 0;
    double TidePeakTime = 0;
    double ConstantDischarge = 0;
    double DischargeCoefficient = 0;
    double WeirCoefficient = 0;
    double D50Size = 0;
    double ChannelWidth = 0;
    double ScourRate = 0;
    // The user's critical velocity stays text: the scour run converts it where it uses it.
    std::string VcSoilText;
    UnitSystem Units = UnitSystem::English;
    StreamFlowOption FlowOption = StreamFlowOption::ConstantDischarge;
    bool UseDefaultHeadwater = false;
    bool OverrideVc = false;
    bool ScourMode = false;
    bool LastRunWasScour = false;
    TableData StreamHydrograph{HydrographCapacity};
    TableData BasinTable{TableCapacity};
    TableData BridgeAreaTable{TableCapacity};
    TableData RoadwayProfile{TableCapacity};
    // The bay-side level beyond the cosine; null when the project uses the cosine alone.
    std::shared_ptr<const BaySide> Tide;
    // The tide inputs as the file stores them, which the snapshot compares.
    std::vector<std::string> TideSection;
    std::vector<PierType> Piers;  // collected for the scour run only
    bool ScourBothDirections = false;
    // The scour option and the pier types as the file stores them, which the snapshot compares.
    std::vector<std::string> ScourSection;
    // The field being converted; kept after a failure.
    InputField CurrentField = InputField::ProjectTitle;
};

// Blank texts, unticked override, emptied grid rows; unit and flow choices are kept.
void ClearInputs(ProjectInputs& inputs);

}  // namespace brenvale
