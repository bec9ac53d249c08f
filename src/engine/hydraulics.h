#pragma once

#include "engine/level_search.h"
#include "engine/run_tables.h"

namespace brenvale {

// Signed flow through the bridge opening: positive from basin to bay.
struct BridgeFlowResult {
    double Discharge = 0;
    double Velocity = 0;
    double FlowArea = 0;
    bool Critical = false;     // inlet control
    double CriticalDepth = 0;  // above the invert, when Critical
};

// The two levels of a relation in the order the water flows: Sign 1 from the headwater (basin)
// to the tailwater (bay), -1 the other way; Upper and Lower the higher and the lower level.
struct FlowLevels {
    double Sign = 1;
    double Upper = 0;
    double Lower = 0;
};

FlowLevels OrderLevels(double headwater, double tailwater);

// Cursors over the opening table for the levels a step's evaluation looks up: the two levels of
// the side whose area the flow takes and the two critical levels. The levels the trials of one
// step share (the tide's, the step's start) are then looked up once per step.
struct OpeningCursors {
    TableCursor SideStart;
    TableCursor SideEnd;
    TableCursor Critical1;
    TableCursor Critical2;
};

// Opening area at level z, held at the table's ends; through the cursor when given.
double OpeningArea(const RunTables& tables, double z, TableCursor* cursor = nullptr);

// The parts both bridge relations and the scour run's relations share. Orifice flow for the
// head between the upper and lower level through r.FlowArea, or no flow at all (no head, or
// both levels below the invert): true when done; false when the opening runs critical.
bool OrificeOrNoFlow(const RunTables& tables, const FlowLevels& levels, BridgeFlowResult& r);

// Critical flow at one instant: the critical depth is two thirds of the upper depth above the
// invert, the area the opening's at that depth.
void InstantCriticalFlow(const RunTables& tables, const FlowLevels& levels, BridgeFlowResult& r);

// Critical flow over a step: the two levels of one side set the critical depth (the mean of two
// thirds of each depth) and the area (the mean of the opening's at the two critical levels).
void StepCriticalFlow(const RunTables& tables, double s, double level1, double level2,
                      BridgeFlowResult& r, OpeningCursors* cursors = nullptr);

// Mean opening area of a step from the levels at its start and end.
double StepOpeningArea(const RunTables& tables, double levelStart, double levelEnd,
                       OpeningCursors* cursors = nullptr);

// Orifice flow, or critical flow when the lower level lies at or below two thirds of the upper
// depth above the invert. Levels in ft or m.
BridgeFlowResult ComputeBridgeFlow(const RunTables& tables, double headwater, double tailwater);

// The same over one time step, from the levels at its start and its end.
BridgeFlowResult ComputeAveragedBridgeFlow(const RunTables& tables, double headwaterEnd,
                                           double headwaterStart, double tailwaterEnd,
                                           double tailwaterStart,
                                           OpeningCursors* cursors = nullptr);

// Signed overtopping discharge summed over 200 slices of the roadway; a slice under the
// tailwater has its crest raised to it.
double ComputeWeirFlow(const RunTables& tables, double headwater, double tailwater);

// Bounds on ComputeWeirFlow at the same levels, from the slices' heads raised to 1.5 as
// h sqrt(h) in place of the power: a small fraction of its time. Exact (equal) when the
// roadway is out of reach; infinite when the flow overflows.
WeirBounds WeirFlowBounds(const RunTables& tables, double headwater, double tailwater);

// Inflow of the hydrograph at time t (hr): 0 before it starts, its last discharge after it.
double StreamInflowAt(const RunTables& tables, double t);

// x raised to y as e^(y ln x); a negative x needs a whole y, else
// "Error in x^y with x negative and y not an integer" is raised.
double Power(double x, double y);

}  // namespace brenvale
