/*
 * Tells whether a project has moved away from a remembered state. TakeSnapshot copies the choices,
 * the text sections and the counted rows of four tables, and DiffersFromSnapshot compares them
 * with the current data. Both go through the tables in the order of TablesOf, which is what ties
 * an index in the snapshot to its table.
 */
#include "project/data_snapshot.h"

#include <array>
#include <cmath>

#include "project/collect_inputs.h"

namespace brenvale {

namespace {

std::array<const TableData*, 4> TablesOf(const ProjectData& data) {
    // The pointers lead into data and are valid only while it lives.
    return {&data.StreamHydrograph, &data.BasinTable, &data.BridgeAreaTable, &data.RoadwayProfile};
}

std::vector<double> CountedValues(const TableData& table) {
    std::vector<double> values;
    for (int i = 0; i < table.Count; ++i) {
        // The rows (1, 10) and (2, 20) become 1, 10, 2, 20.
        values.push_back(table.Col1[i]);
        values.push_back(table.Col2[i]);
    }
    return values;
}

}  // namespace

DataSnapshot TakeSnapshot(const ProjectData& data) {
    DataSnapshot snapshot;
    snapshot.Units = data.Units;
    snapshot.FlowOption = data.FlowOption;
    snapshot.TideSection = data.TideSection;
    snapshot.ScourSection = data.ScourSection;
    for (const TableData* table : TablesOf(data)) {
        snapshot.Counts.push_back(table->Count);
        snapshot.Tables.push_back(CountedValues(*table));
    }
    return snapshot;
}

bool DiffersFromSnapshot(const ProjectData& data, const DataSnapshot& snapshot) {
    if (data.Units != snapshot.Units || data.FlowOption != snapshot.FlowOption ||
        data.TideSection != snapshot.TideSection || data.ScourSection != snapshot.ScourSection) {
        return true;
    }
    const auto tables = TablesOf(data);
    for (size_t t = 0; t < tables.size(); ++t) {
        // A snapshot never taken has no counts and so differs. Equal counts also mean equally long
        // value lists, which keeps the index into the snapshot's values below in range.
        if (t >= snapshot.Counts.size() || tables[t]->Count != snapshot.Counts[t]) {
            return true;
        }
        const std::vector<double> values = CountedValues(*tables[t]);
        for (size_t i = 0; i < values.size(); ++i) {
            if (std::fabs(values[i] - snapshot.Tables[t][i]) > 0.0001) {
                return true;
            }
        }
    }
    return false;
}

bool DataChanged(ProjectInputs& inputs, ProjectData& data, const DataSnapshot& snapshot) {
    // Asking has side effects: data is overwritten and blank coefficient fields are filled with
    // their defaults.
    CollectInputs(inputs, data);
    return DiffersFromSnapshot(data, snapshot);
}

}  // namespace brenvale
