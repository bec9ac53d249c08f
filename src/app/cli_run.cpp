#include "app/cli_commands.h"

#include <ctime>
#include <exception>
#include <ostream>

#include "common/error.h"
#include "common/safe_file.h"
#include "run/result_csv.h"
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
    std::string csvFile;  // empty: no result CSV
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
        } else if (args[i] == "--csv" && i + 1 < args.size() && run.csvFile.empty()) {
            run.csvFile = args[++i];
        } else if (args[i].starts_with("--") || !run.projectFile.empty()) {
            return false;
        } else {
            run.projectFile = args[i];
        }
    }
    return !run.projectFile.empty();
}

// The report's pages as Print Preview lays them out, on Letter pages at 600 dots per inch,
// headed with the project file's name and the time stamp.
void WritePages(const RunArguments& run, const std::vector<std::string>& lines,
                const std::string& stamp) {
#if BRENVALE_WITH_QT
    EnsureGuiApplication();
    WriteReportPdf(run.pdfFile, lines, run.projectFile, stamp, run.scour);
#else
    (void)lines;
    (void)stamp;
    RaiseMessage("This build writes no PDF files: " + run.pdfFile);
#endif
}

// The result CSV's header, then a line per row as the run hands it over.
void CollectCsv(const ProjectData& data, RunHooks& hooks, std::string& csv) {
    csv = ResultCsvHeader(data) + '\n';
    const bool hydrograph = data.FlowOption == StreamFlowOption::GivenHydrograph;
    hooks.RoutingRow = [&csv, hydrograph](const RoutingStepResult& row) {
        csv += RoutingCsvLine(row, hydrograph) + '\n';
    };
    hooks.ScourRow = [&csv](const ScourStepResult& row) { csv += ScourCsvLine(row) + '\n'; };
}

// The report goes to out as it is written, so memory does not grow with the run; only the
// pages of --pdf need its lines kept.
int Run(const RunArguments& run, std::ostream& out, std::ostream& err) {
    const std::string stamp = run.hasTimeStamp ? run.timeStamp : CurrentTimeStamp();
    std::vector<std::string> kept;
    std::string csv;
    RunOutcome outcome;
    std::string failure;
    try {
        Project project = ReadProjectArgument(run.projectFile);
        CollectForRun(project, run.scour);
        RunHooks hooks;
        hooks.Lines = [&](const std::string& line) {
            out << line << '\n';
            if (!run.pdfFile.empty()) {
                kept.push_back(line);
            }
        };
        if (!run.csvFile.empty()) {
            CollectCsv(project.Data, hooks, csv);
        }
        ReportInfo info;
        info.TimeStamp = stamp;
        RunCollected(project.Inputs, project.Data, info, hooks, outcome);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    out.flush();
    // A failed run's pages hold the lines it wrote.
    if (!run.pdfFile.empty()) {
        try {
            WritePages(run, kept, stamp);
        } catch (const std::exception& e) {
            if (failure.empty()) {
                failure = e.what();
            }
        }
    }
    if (!failure.empty()) {
        return ReportFailure(failure, err);
    }
    if (!out) {
        // The report is lost: the command fails with the write error alone (FinishOutput).
        return 0;
    }
    if (!run.csvFile.empty()) {
        try {
            WriteFileSafely(run.csvFile, csv);
        } catch (const std::exception& e) {
            return ReportFailure(e.what(), err);
        }
    }
    for (const RunWarning& warning : outcome.Warnings) {
        err << "warning: " << warning.Text << '\n';
    }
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
