#pragma once

#include <cstdint>
#include <string>

#include "engine/hydraulics.h"
#include "engine/run_tables.h"
#include "project/project_data.h"

namespace brenvale {

// Where the critical velocity of the bed comes from, and the channel of the scour run.
struct ScourInputs {
    bool OverrideVc = false;
    std::string VcSoilText;  // converted at every evaluation when OverrideVc
    double D50Size = 0;
    double ChannelWidth = 0;
    double ScourRate = 0;
    UnitSystem Units = UnitSystem::English;
    bool BothDirections = false;  // flood flow (a negative velocity) scours by its magnitude
};

ScourInputs ScourInputsOf(const ProjectData& data);

// The critical velocity of the last depth it was computed for. The trials of a step share their
// depth, so they share its powers.
struct CriticalVelocityMemo {
    bool Known = false;
    std::uint64_t DepthBits = 0;
    double Vc = 0;
};

// The running scour values of one scour run, in project units.
struct ScourState {
    double CurrentInvert = 0;  // channel invert after the previous steps
    double NewInvert = 0;      // invert after the last evaluation's scour
    double ScourArea = 0;      // width x depth opened below the table invert
    double RateLimitedScour = 0;
    double Y1 = 0;
    double Y2 = 0;
    double Ys = 0;
    double Vc = 0;
    CriticalVelocityMemo VcMemo;
};

struct ScourBridgeResult {
    BridgeFlowResult Flow;
    double Y1 = 0;  // flow depth at the bay end of the bridge
    double Vc = 0;  // critical velocity of the bed
    double Y2 = 0;  // clear-water equilibrium depth
    double Ys = 0;  // clear-water scour before the rate limit
    double SelectedScour = 0;
    double NewInvert = 0;
};

// The velocity that scours the contraction: the bridge velocity, or its magnitude when flow in
// both directions scours.
double ScouringVelocity(const ScourInputs& scour, double velocity);

// Critical velocity (ft/s) of bed material of size D50 (ft) at a flow depth (ft), never below 1.
// A negative depth raises "Error in x^y with x negative and y not an integer".
double CriticalVelocity(double d50, double depth);

// The bed's critical velocity: the user's value, or CriticalVelocity of D50 at the depth. The
// relation holds in feet and ft/s, so a Metric project's D50 and depth (m) are turned into
// feet and the velocity back into m/s.
double BedCriticalVelocity(const ScourInputs& scour, double depth);

// Instantaneous form (first row and default headwater search): a rectangular channel of the
// channel width; the clear-water scour is applied without the rate limit.
ScourBridgeResult ComputeScourBridgeFlow(const RunTables& tables, const ScourInputs& scour,
                                         ScourState& state, double headwater, double tailwater);

// Step form: adds the area scoured so far and limits the scour to the rate-limited scour.
ScourBridgeResult ComputeAveragedScourBridgeFlow(const RunTables& tables, const ScourInputs& scour,
                                                 ScourState& state, double headwaterEnd,
                                                 double headwaterStart, double tailwaterEnd,
                                                 double tailwaterStart,
                                                 OpeningCursors* cursors = nullptr);

}  // namespace brenvale
