#include "run/run_command.h"

#include "engine/routing_run.h"
#include "project/collect_inputs.h"
#include "scour/scour_run.h"

namespace brenvale {

void RunCommand(Project& project, bool scour, const ReportInfo& info, ReportWriter& out) {
    project.Data.ScourMode = scour;
    CollectInputs(project.Inputs, project.Data);
    if (scour) {
        RunScour(project.Inputs, project.Data, info, out);
    } else {
        RunRouting(project.Inputs, project.Data, info, out);
    }
    project.Data.LastRunWasScour = scour;
}

}  // namespace brenvale
