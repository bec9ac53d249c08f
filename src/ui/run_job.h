#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "run/run_command.h"
#include "ui/report_view.h"

namespace brenvale {

// What a run wrote since the window last took it: its report lines, where the result rows'
// lines carry no text (the page writes them from the rows), and those rows.
struct TReportBatch {
    std::vector<TReportLine> Lines;
    std::vector<RoutingStepResult> RoutingRows;
    std::vector<ScourStepResult> ScourRows;
};

// A run of the main window made on a worker thread (Work), so the window stays responsive: the
// report's lines and the result rows gathered for the window to take in batches, the progress,
// and a cancel flag. The run reads only its own copy of the collected project.
class TRunJob {
  public:
    TRunJob(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info);

    // The run, on the worker thread; its error is kept, never thrown.
    void Work();
    // Stops the run before its next row.
    void Cancel() { cancel_ = true; }

    // What the run wrote since the last call.
    TReportBatch TakeBatch();
    long long RowsDone() const { return rowsDone_; }
    long long RowsTotal() const { return rowsTotal_; }

    // Once Work has ended: how the run went and the error that ended it (empty: none).
    const RunOutcome& Outcome() const { return outcome_; }
    const std::string& Error() const { return error_; }

  private:
    const ProjectInputs inputs_;
    const ProjectData data_;
    const ReportInfo info_;
    std::atomic<bool> cancel_ = false;
    std::atomic<long long> rowsDone_ = 0;
    std::atomic<long long> rowsTotal_ = 0;

    std::mutex batchLock_;
    TReportBatch pending_;  // under batchLock_

    // The worker's alone until Work has ended. The last line written is held until it is known
    // whether a row's (the row comes right after its line).
    std::string held_;
    bool holding_ = false;
    RunOutcome outcome_;
    std::string error_;

    // The held line goes to the window as a text.
    void ReleaseHeld();
};

}  // namespace brenvale
