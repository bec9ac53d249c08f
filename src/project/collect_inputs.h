#pragma once

#include "project/project_data.h"

namespace brenvale {

// Converts the typed inputs into numbers, in a fixed order, for the mode in data.ScourMode.
// The first text that does not convert raises "Input Error: " + its field name; the fields
// converted before it stay updated and data.CurrentFieldIndex names it. Blank Cd and Cw
// fields receive their default texts ("0.8"; "2.6" English, "1.44" Metric).
void CollectInputs(ProjectInputs& inputs, ProjectData& data);

}  // namespace brenvale
