#pragma once

#include <string>
#include <vector>

#include "engine/report_writer.h"
#include "scour/pier_scour.h"
#include "scour/scour_relations.h"

namespace brenvale {

// The local scour of each pier type at one step of the scour run: y1 the step's Y1, V1 the
// magnitude of its bridge velocity (ebb and flood alike), the wide-pier factor with the step's
// critical velocity and the project's D50 (none when the user gives the critical velocity).
std::vector<PierScourResult> PierScourAtStep(const std::vector<PierType>& piers,
                                             const ScourInputs& scour,
                                             const ScourBridgeResult& bridge);

// The design values of one pier type over a scour run.
struct PierMaximum {
    double LocalScour = -1;  // the largest local scour, the first step to reach it
    double Time = 0;
    double Depth = 0;     // y1 there
    double Velocity = 0;  // V1 there
    PierScourResult At;
    double TotalScour = -1;  // the largest contraction plus local scour
    double TotalTime = 0;
    double ContractionAtTotal = 0;
};

// Keeps the maxima of a step: contraction is the contraction scour at the step (the bridge
// table's invert minus the step's new invert).
void AddPierStep(std::vector<PierMaximum>& maxima, const std::vector<PierScourResult>& piers,
                 double time, const ScourBridgeResult& bridge, double contraction);

// The block after the scour report's summary: per pier type the largest local scour, its time,
// depth, velocity, Froude number and factors, and the largest total scour.
void WritePierSummary(const std::vector<PierType>& piers, const std::vector<PierMaximum>& maxima,
                      UnitSystem units, ReportWriter& out);

}  // namespace brenvale
