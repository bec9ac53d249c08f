#pragma once

#include <string>
#include <vector>

#include "engine/report_writer.h"
#include "project/project.h"
#include "run/run_command.h"

namespace brenvale::test {

// The report line that starts with the text; empty when none does.
inline std::string LineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines) {
        if (line.starts_with(start)) {
            return line;
        }
    }
    return "";
}

// The report of one run of the project, its lines kept.
inline std::vector<std::string> KeptReport(Project project, bool scour) {
    ReportWriter out;
    RunCommand(project, scour, ReportInfo{}, out);
    return out.Lines();
}

}  // namespace brenvale::test
