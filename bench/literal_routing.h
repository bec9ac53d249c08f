#pragma once

#include <vector>

#include "engine/routing_run.h"
#include "project/project_data.h"

namespace brenvale::bench {

// The routing run computed literally: every table lookup scans from the table's start and
// every weir evaluation recomputes its 200 slice crests. Kept here only to measure the
// product's run against; it returns the rows the report prints.
std::vector<RoutingStepResult> LiteralRoutingRows(const ProjectData& data);

}  // namespace brenvale::bench
