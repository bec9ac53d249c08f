#pragma once

#include <vector>

#include "project/project_data.h"
#include "scour/scour_run.h"

namespace brenvale::bench {

// The scour run computed literally, beside the literal routing run and in its manner: every
// table lookup scans from the table's start, every weir evaluation recomputes its 200 slice
// crests and every bridge evaluation its critical velocity with all its powers. A start level
// given in the project (no default headwater search). Kept here only to measure the product's
// scour run against; it returns the rows the report prints.
std::vector<ScourStepResult> LiteralScourRows(const ProjectData& data);

}  // namespace brenvale::bench
