#include "app/cli_commands.h"

#include <ctime>
#include <exception>
#include <ostream>

#include "common/error.h"
#include "engine/report_writer.h"
#include "project/project_file.h"
#include "run/run_command.h"

#if BRENVALE_WITH_QT
#include "app/cli_qt.h"
#include "printing/qt/report_preview.h"
#endif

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
    std::string pdfFile;  // empty: no pages written
};

bool ParseRunArguments(const std::vector<std::string>& args, RunArguments& run) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--scour") {
            run.scour = true;
        } else if (args[i] == "--timestamp" && i + 1 < args.size()) {
            run.hasTimeStamp = true;
            run.timeStamp = args[++i];
        } else if (args[i] == "--pdf" && i + 1 < args.size() && run.pdfFile.empty()) {
            run.pdfFile = args[++i];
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

// The report's pages as Print Preview lays them out, on Letter pages at 600 dots per inch,
// headed with the project file's name and the time stamp.
void WritePages(const RunArguments& run, const ReportWriter& report, const std::string& stamp) {
#if BRENVALE_WITH_QT
    EnsureGuiApplication();
    WriteReportPdf(run.pdfFile, report.Lines(), run.projectFile, stamp, run.scour);
#else
    (void)report;
    (void)stamp;
    RaiseMessage("This build writes no PDF files: " + run.pdfFile);
#endif
}

int Run(const RunArguments& run, std::ostream& out, std::ostream& err) {
    ReportWriter report;
    const std::string stamp = run.hasTimeStamp ? run.timeStamp : CurrentTimeStamp();
    std::string failure;
    try {
        Project project;
        NewProject(project);
        project.FileName = run.projectFile;
        ReadProjectFile(run.projectFile, project);
        ReportInfo info;
        info.TimeStamp = stamp;
        RunCommand(project, run.scour, info, report);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    WriteLines(report, out);
    out.flush();
    // A failed run's pages hold the lines it wrote.
    if (!run.pdfFile.empty()) {
        try {
            WritePages(run, report, stamp);
        } catch (const std::exception& e) {
            if (failure.empty()) {
                failure = e.what();
            }
        }
    }
    return failure.empty() ? 0 : ReportFailure(failure, err);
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
