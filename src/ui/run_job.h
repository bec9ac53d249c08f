#pragma once

#include <QObject>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "run/run_command.h"

namespace brenvale {

// A run of the main window on a worker thread, so the window stays responsive: the report's
// lines gathered for the window to take in batches, the rows kept for the result CSV and the
// summary of the run, the progress, and a cancel flag. The run reads only its own copy of the
// collected project.
class TRunJob : public QObject {
    Q_OBJECT

  public:
    TRunJob(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
            QObject* parent = nullptr);
    ~TRunJob() override;  // waits for the worker

    void Start();
    // Stops the run before its next row.
    void Cancel() { cancel_ = true; }

    // The lines written since the last call.
    std::vector<std::string> TakeLines();
    long long RowsDone() const { return rowsDone_; }
    long long RowsTotal() const { return rowsTotal_; }

    // Once Finished: how the run went, the error that ended it (empty: none) and its rows,
    // each with the number of its report line, which the Take calls move out (a long run has
    // many).
    const RunOutcome& Outcome() const { return outcome_; }
    const std::string& Error() const { return error_; }
    std::vector<RoutingStepResult> TakeRoutingRows() { return std::move(routingRows_); }
    std::vector<ScourStepResult> TakeScourRows() { return std::move(scourRows_); }
    std::vector<long long> TakeRowLines() { return std::move(rowLines_); }

  signals:
    // The run ended, on the window's thread.
    void Finished();

  private:
    void Work();

    const ProjectInputs inputs_;
    const ProjectData data_;
    const ReportInfo info_;
    std::thread worker_;
    std::atomic<bool> cancel_ = false;
    std::atomic<long long> rowsDone_ = 0;
    std::atomic<long long> rowsTotal_ = 0;

    std::mutex linesLock_;
    std::vector<std::string> pending_;  // under linesLock_

    // The worker's alone until Finished.
    long long linesWritten_ = 0;
    RunOutcome outcome_;
    std::string error_;
    std::vector<RoutingStepResult> routingRows_;
    std::vector<ScourStepResult> scourRows_;
    std::vector<long long> rowLines_;
};

}  // namespace brenvale
