// A project file read, collected and run (routing or scour by the first byte), as the window
// and the command-line program do; runs longer than a few thousand rows are not started.

#include <exception>

#include "engine/report_writer.h"
#include "engine/tidal_stepper.h"
#include "fuzz_support.h"
#include "project/collect_inputs.h"
#include "project/project_file.h"
#include "run/run_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brenvale;
    if (size == 0) {
        return 0;
    }
    const bool scour = data[0] & 1;
    const std::string file = fuzz::WriteInput("project.brv", fuzz::Text(data + 1, size - 1));
    try {
        Project project;
        NewProject(project);
        ReadProjectFile(file, project);
        ProjectData data;
        CollectInputs(project.Inputs, data);
        if (RoutingStepCount(data) > 3000) {
            return 0;
        }
        ReportWriter report;
        ReportInfo info;
        RunCommand(project, scour, info, report);
    } catch (const std::exception&) {
    }
    return 0;
}
