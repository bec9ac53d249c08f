#include "app/cli_commands.h"

#include <ctime>
#include <exception>
#include <ostream>

#include "common/error.h"
#include "engine/report_writer.h"
#include "project/project_file.h"
#include "run/run_command.h"

namespace brenvale {

namespace {

std::string CurrentTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    const size_t length = std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return std::string(text, length);
}

struct RunArguments {
    bool scour = false;
    bool hasTimeStamp = false;
    std::string timeStamp;
    std::string projectFile;
};

bool ParseRunArguments(const std::vector<std::string>& args, RunArguments& run) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--scour") {
            run.scour = true;
        } else if (args[i] == "--timestamp" && i + 1 < args.size()) {
            run.hasTimeStamp = true;
            run.timeStamp = args[++i];
        } else if (args[i].starts_with("--") || !run.projectFile.empty()) {
            return false;
        } else {
            run.projectFile = args[i];
        }
    }
    return !run.projectFile.empty();
}

void WriteLines(const ReportWriter& report, std::ostream& out) {
    for (const std::string& line : report.Lines()) {
        out << line << '\n';
    }
}

int Run(const RunArguments& run, std::ostream& out, std::ostream& err) {
    ReportWriter report;
    try {
        Project project;
        NewProject(project);
        project.FileName = run.projectFile;
        ReadProjectFile(run.projectFile, project);
        ReportInfo info;
        info.TimeStamp = run.hasTimeStamp ? run.timeStamp : CurrentTimeStamp();
        RunCommand(project, run.scour, info, report);
    } catch (const std::exception& e) {
        WriteLines(report, out);
        out.flush();
        return ReportFailure(e.what(), err);
    }
    WriteLines(report, out);
    return 0;
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunArguments run;
    if (!ParseRunArguments(args, run)) {
        return 2;
    }
    return Run(run, out, err);
}

}  // namespace brenvale
