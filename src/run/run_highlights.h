#pragma once

#include <string>
#include <vector>

#include "engine/routing_run.h"
#include "project/project_data.h"
#include "scour/scour_run.h"

namespace brenvale {

// A value an engineer looks for first after a run, with the row where it stands: the maximum
// basin elevation, bridge discharge and velocity, weir discharge and total outflow, and after a
// scour run the maximum scour and the final invert. A maximum stands at the first row that
// reaches it, as the report's summary takes it; the maximum scour at the row of the lowest
// invert; the final invert at the last row. Values have the report's decimals.
struct RunHighlight {
    std::string Label;  // "Max basin elevation"
    std::string Value;  // "12.345 ft"
    std::string Time;   // "18.30 h"
    long long Row = 0;  // the row (from 0) among the run's rows
};

std::vector<RunHighlight> RoutingHighlights(const std::vector<RoutingStepResult>& rows,
                                            UnitSystem units);
std::vector<RunHighlight> ScourHighlights(const std::vector<ScourStepResult>& rows,
                                          UnitSystem units);

}  // namespace brenvale
