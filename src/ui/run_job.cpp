#include "ui/run_job.h"

#include <exception>

namespace brenvale {

TRunJob::TRunJob(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info)
    : inputs_(inputs), data_(data), info_(info) {}

std::vector<std::string> TRunJob::TakeLines() {
    std::vector<std::string> lines;
    const std::lock_guard<std::mutex> lock(linesLock_);
    lines.swap(pending_);
    return lines;
}

void TRunJob::Work() {
    RunHooks hooks;
    hooks.Lines = [this](const std::string& line) {
        ++linesWritten_;
        const std::lock_guard<std::mutex> lock(linesLock_);
        pending_.push_back(line);
    };
    // A row's report line comes just before the row.
    hooks.RoutingRow = [this](const RoutingStepResult& row) {
        routingRows_.push_back(row);
        rowLines_.push_back(linesWritten_ - 1);
    };
    hooks.ScourRow = [this](const ScourStepResult& row) {
        scourRows_.push_back(row);
        rowLines_.push_back(linesWritten_ - 1);
    };
    hooks.Progress = [this](long long done, long long total) {
        rowsDone_ = done;
        rowsTotal_ = total;
    };
    hooks.Cancel = &cancel_;
    try {
        RunCollected(inputs_, data_, info_, hooks, outcome_);
    } catch (const std::exception& e) {
        error_ = e.what();
    }
}

}  // namespace brenvale
