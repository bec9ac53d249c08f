#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "run/run_command.h"

namespace brenvale {

// A run of the main window made on a worker thread (Work), so the window stays responsive: the
// report's lines gathered for the window to take in batches, the rows kept for the result CSV
// and the summary of the run, the progress, and a cancel flag. The run reads only its own copy
// of the collected project.
class TRunJob {
  public:
    TRunJob(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info);

    // The run, on the worker thread; its error is kept, never thrown.
    void Work();
    // Stops the run before its next row.
    void Cancel() { cancel_ = true; }

    // The lines written since the last call.
    std::vector<std::string> TakeLines();
    long long RowsDone() const { return rowsDone_; }
    long long RowsTotal() const { return rowsTotal_; }

    // Once Work has ended: how the run went, the error that ended it (empty: none) and its rows,
    // each with the number of its report line, which the Take calls move out (a long run has
    // many).
    const RunOutcome& Outcome() const { return outcome_; }
    const std::string& Error() const { return error_; }
    std::vector<RoutingStepResult> TakeRoutingRows() { return std::move(routingRows_); }
    std::vector<ScourStepResult> TakeScourRows() { return std::move(scourRows_); }
    std::vector<long long> TakeRowLines() { return std::move(rowLines_); }

  private:
    const ProjectInputs inputs_;
    const ProjectData data_;
    const ReportInfo info_;
    std::atomic<bool> cancel_ = false;
    std::atomic<long long> rowsDone_ = 0;
    std::atomic<long long> rowsTotal_ = 0;

    std::mutex linesLock_;
    std::vector<std::string> pending_;  // under linesLock_

    // The worker's alone until Work has ended.
    long long linesWritten_ = 0;
    RunOutcome outcome_;
    std::string error_;
    std::vector<RoutingStepResult> routingRows_;
    std::vector<ScourStepResult> scourRows_;
    std::vector<long long> rowLines_;
};

}  // namespace brenvale
