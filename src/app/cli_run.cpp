#include "app/cli_commands.h"
#include "app/cli_tide_options.h"
#include "app/output_files.h"

#include <exception>
#include <memory>
#include <ostream>

#include "common/error.h"
#include "common/safe_file.h"
#include "run/result_csv.h"
#include "run/run_command.h"

#if BRENVALE_WITH_QT
#include "app/cli_qt.h"
#endif

namespace brenvale {

namespace {

struct RunArguments {
    bool scour = false;
    bool hasTimeStamp = false;
    std::string timeStamp;
    std::string projectFile;
    std::string pdfFile;  // empty: no pages written
    std::string csvFile;  // empty: no result CSV
    TideOptions tide;
};

bool ParseRunArguments(const std::vector<std::string>& args, RunArguments& run) {
    for (size_t i = 0; i < args.size(); ++i) {
        bool bad = false;
        if (TakeTideOption(args, i, run.tide, bad)) {
            if (bad) {
                return false;
            }
        } else if (args[i] == "--scour") {
            run.scour = true;
        } else if (args[i] == "--timestamp" && i + 1 < args.size()) {
            run.hasTimeStamp = true;
            run.timeStamp = args[++i];
        } else if (args[i] == "--pdf" && i + 1 < args.size() && run.pdfFile.empty() &&
                   !args[i + 1].empty()) {
            run.pdfFile = args[++i];
        } else if (args[i] == "--csv" && i + 1 < args.size() && run.csvFile.empty() &&
                   !args[i + 1].empty()) {
            run.csvFile = args[++i];
        } else if (args[i].starts_with("--") || !run.projectFile.empty()) {
            return false;
        } else {
            run.projectFile = args[i];
        }
    }
    return !run.projectFile.empty() && TideOptionsValid(run.tide);
}

// The report's pages as Print Preview lays them out, on Letter pages at 600 dots per inch,
// headed with the project file's name and the time stamp.
void WritePages(const RunArguments& run, const std::vector<std::string>& lines,
                const std::string& stamp) {
#if BRENVALE_WITH_QT
    StartCliQt().WriteReportPdf(run.pdfFile, lines, run.projectFile, stamp, run.scour);
#else
    (void)lines;
    (void)stamp;
    RaiseMessage("This build writes no PDF files: " + run.pdfFile);
#endif
}

// The result CSV on its way to its file: written in parts as the rows come, so memory does not
// grow with the run, and put in place only after a run that ends well (a failed run leaves no
// file). The first failure to write is kept for the end.
class TCsvOutput {
  public:
    explicit TCsvOutput(const std::string& fileName) {
        try {
            file_ = std::make_unique<TSafeFileWriter>(fileName);
        } catch (const std::exception& e) {
            error_ = FailureText(e);
        }
    }
    void Add(const std::string& line) {
        buffer_ += line;
        buffer_ += '\n';
        if (buffer_.size() >= PartBytes) {
            Flush();
        }
    }
    // The header, then a line per row as the run hands it over.
    void Collect(const ProjectData& data, RunHooks& hooks) {
        Add(ResultCsvHeader(data));
        const bool hydrograph = data.FlowOption == StreamFlowOption::GivenHydrograph;
        hooks.RoutingRow = [this, hydrograph](const RoutingStepResult& row) {
            Add(RoutingCsvLine(row, hydrograph));
        };
        hooks.ScourRow = [this](const ScourStepResult& row) { Add(ScourCsvLine(row)); };
    }
    // Every row written; raises the first failure.
    void Complete() {
        Flush();
        if (!error_.empty()) {
            RaiseMessage(error_);
        }
    }
    // The completed file in place.
    void Commit() { file_->Commit(); }

  private:
    static constexpr size_t PartBytes = 1 << 20;

    void Flush() {
        if (file_ != nullptr) {  // null after the first failure
            try {
                file_->Write(buffer_);
            } catch (const std::exception& e) {
                error_ = FailureText(e);
                file_.reset();
            }
        }
        buffer_.clear();
    }

    std::unique_ptr<TSafeFileWriter> file_;
    std::string buffer_;
    std::string error_;
};

// The report goes to out as it is written, so memory does not grow with the run; only the
// pages of --pdf need its lines kept.
int Run(const RunArguments& run, std::ostream& out, std::ostream& err) {
    const std::string stamp = run.hasTimeStamp ? run.timeStamp : CurrentTimeStamp();
    std::vector<std::string> kept;
    std::unique_ptr<TCsvOutput> csv;
    RunOutcome outcome;
    std::string failure;
    try {
        Project project = ReadProjectArgument(run.projectFile);
        ApplyTideOptions(run.tide, project, err);
        CollectForRun(project, run.scour);
        RunHooks hooks;
        hooks.Lines = [&](const std::string& line) {
            out << line << '\n';
            if (!run.pdfFile.empty()) {
                kept.push_back(line);
            }
        };
        if (!run.csvFile.empty()) {
            csv = std::make_unique<TCsvOutput>(run.csvFile);
            csv->Collect(project.Data, hooks);
        }
        ReportInfo info;
        info.TimeStamp = stamp;
        RunCollected(project.Inputs, project.Data, info, hooks, outcome);
    } catch (const std::exception& e) {
        failure = FailureText(e);
    }
    out.flush();
    if (!failure.empty()) {
        return ReportFailure(failure, err);
    }
    if (!out) {
        // The report is lost: the command fails with the write error alone (FinishOutput), and
        // no file is put in place.
        return 0;
    }
    // Every output is made whole before the first is put in place, so a failure replaces none;
    // the pages are put in place whole, the CSV last by a rename.
    try {
        if (csv != nullptr) {
            csv->Complete();
        }
        if (!run.pdfFile.empty()) {
            WritePages(run, kept, stamp);
        }
        if (csv != nullptr) {
            csv->Commit();
        }
    } catch (const std::exception& e) {
        return ReportFailure(e, err);
    }
    for (const RunWarning& warning : outcome.Warnings) {
        ReportWarning(warning.Text, err);
    }
    return 0;
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    RunArguments run;
    if (!ParseRunArguments(args, run)) {
        return 2;
    }
    std::vector<std::string> outputs;
    for (const std::string& output : {run.pdfFile, run.csvFile}) {
        if (!output.empty()) {
            outputs.push_back(output);
        }
    }
    if (CheckOutputFiles({run.projectFile}, outputs, &out, err) != 0) {
        return 2;
    }
    return Run(run, out, err);
}

}  // namespace brenvale
