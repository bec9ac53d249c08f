#pragma once

#include "engine/report_header.h"
#include "engine/report_writer.h"
#include "project/project.h"

namespace brenvale {

// The "Brenvale" (scour false) and "Brenvale Scour" run commands: collect the inputs for the
// mode (blank Cd and Cw receive their defaults), run, report into out; on success the project
// remembers which run wrote the report last.
void RunCommand(Project& project, bool scour, const ReportInfo& info, ReportWriter& out);

}  // namespace brenvale
