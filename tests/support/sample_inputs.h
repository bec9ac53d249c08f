#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "project/project_data.h"

namespace brenvale::test {

inline void FillRows(std::vector<GridRow>& rows,
                     const std::vector<std::pair<std::string, std::string>>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        rows[i] = GridRow{values[i].first, values[i].second};
    }
}

// A small, complete English project: constant inflow, a V-shaped opening, a roadway that can
// overtop.
inline ProjectInputs SampleInputs() {
    ProjectInputs in;
    in.ProjectTitle = "Sample crossing";
    in.StartTime = "0";
    in.EndTime = "2";
    in.TimeStep = "0.5";
    in.TideAmplitude = "2";
    in.TideMeanElevation = "1";
    in.TidePeriod = "12";
    in.TidePeakTime = "0";
    in.ConstantDischarge = "100";
    in.D50Size = "0.01";
    in.ChannelWidth = "40";
    in.ScourRate = "2";
    FillRows(in.BasinTable, {{"-4", "0"}, {"0", "200000"}, {"4", "600000"}, {"10", "1500000"}});
    FillRows(in.BridgeAreaTable, {{"-4", "0"}, {"0", "120"}, {"4", "300"}, {"6", "380"}});
    FillRows(in.RoadwayProfile, {{"0", "8"}, {"50", "5"}, {"100", "8"}});
    return in;
}

// The sample crossing whose basin table tops out at 0 with an inflow far beyond what the
// crossing passes there: the steps after the first cannot balance.
inline ProjectInputs UnbalancedInputs() {
    ProjectInputs in = SampleInputs();
    FillRows(in.BasinTable, {{"-4", "100"}, {"0", "200"}});
    in.BasinTable[2] = {};
    in.BasinTable[3] = {};
    in.StartHeadwater = "-1";
    in.ConstantDischarge = "1000000";
    in.TideAmplitude = "0";
    in.TideMeanElevation = "-3";
    return in;
}

// An absurd tide: its low water drains the basin at a finite rate, its flood over the roadway
// (the weir's head to the power 1.5) overflows from 3.5 h on.
inline void MakeTideOverflow(ProjectInputs& in) {
    in.TideAmplitude = "1e308";
    in.TidePeakTime = "6";
    in.EndTime = "6";
    in.StartHeadwater = "1";
}

// A fresh folder of its own for one test.
inline std::filesystem::path TestFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("brenvale-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string ReplaceLineEnds(const std::string& text, const std::string& lineEnd) {
    std::string result;
    for (char c : text) {
        result += c == '\n' ? lineEnd : std::string(1, c);
    }
    return result;
}

}  // namespace brenvale::test
