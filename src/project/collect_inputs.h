#pragma once

#include <vector>

#include "project/project_data.h"

namespace brenvale {

// Converts the typed inputs into numbers, in a fixed order, for the mode in data.ScourMode.
// The first text that does not convert raises "Input Error: " + its field name; the fields
// converted before it stay updated and data.CurrentField names it. Blank Cd and Cw
// fields receive their default texts ("0.8"; "2.6" English, "1.44" Metric).
void CollectInputs(ProjectInputs& inputs, ProjectData& data);

// What converts but cannot be: an area below 0 in the tidal basin or bridge opening table
// raises "Input Error: " + the column's field name + ", row N: below 0"; a discharge or weir
// coefficient of 0 or less "Input Error: " + its field name + ": not above 0"; in a scour run
// likewise a channel width of 0 or less, and a rate of scour below 0 ": below 0".
void CheckInputValues(const ProjectData& data);

// The rows a table holds: those before the first blank column-1 cell, at most limit of them.
// Collection and the file reader both count by this rule, so that a file opened and closed
// again is not taken for changed.
int CountedRows(const std::vector<GridRow>& rows, int limit);

}  // namespace brenvale
