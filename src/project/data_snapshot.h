#pragma once

#include <string>
#include <vector>

#include "project/project_data.h"

namespace brenvale {

// The choices, row counts and table values of a project as last opened or saved.
struct DataSnapshot {
    UnitSystem Units = UnitSystem::English;
    StreamFlowOption FlowOption = StreamFlowOption::ConstantDischarge;
    std::vector<std::vector<double>> Tables;  // per table: col1, col2 of rows 1..count in turn
    std::vector<int> Counts;
    std::vector<std::string> TideSection;
    std::vector<std::string> ScourSection;  // the scour option and the pier types
};

DataSnapshot TakeSnapshot(const ProjectData& data);

// True when a choice, a row count, the tide inputs, the scour option or a pier type's text
// differs, or a counted value moved by more than 0.0001.
bool DiffersFromSnapshot(const ProjectData& data, const DataSnapshot& snapshot);

// CollectInputs (its failure propagates), then DiffersFromSnapshot.
bool DataChanged(ProjectInputs& inputs, ProjectData& data, const DataSnapshot& snapshot);

}  // namespace brenvale
