/*
 * Carries a run out on a worker thread and hands its report over in batches. A line is held until
 * the next hook call shows what it was: another line releases it as text, while a result row
 * replaces it by an entry with its length alone. The worker appends to pending_ under batchLock_,
 * and TakeBatch swaps it for an empty batch under the same lock.
 */
#include "ui/run_job.h"

#include <exception>

namespace brenvale {

TRunJob::TRunJob(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info)
    : inputs_(inputs), data_(data), info_(info) {}

TReportBatch TRunJob::TakeBatch() {
    TReportBatch batch;
    const std::lock_guard<std::mutex> lock(batchLock_);
    std::swap(batch, pending_);
    return batch;
}

void TRunJob::ReleaseHeld() {
    if (holding_) {
        const std::lock_guard<std::mutex> lock(batchLock_);
        pending_.Lines.push_back({std::move(held_), -1});
        holding_ = false;
    }
}

void TRunJob::Work() {
    RunHooks hooks;
    hooks.Lines = [this](const std::string& line) {
        ReleaseHeld();
        held_ = line;
        holding_ = true;
    };
    // A row's report line comes just before the row: the held line is the row's, and the
    // window writes it from the row.
    hooks.RoutingRow = [this](const RoutingStepResult& row) {
        const std::lock_guard<std::mutex> lock(batchLock_);
        // A held line of 80 characters becomes an entry with no text and a length of 80; clearing
        // holding_ below keeps it from being sent as text too.
        pending_.Lines.push_back({{}, static_cast<int>(held_.size())});
        pending_.RoutingRows.push_back(row);
        holding_ = false;
    };
    hooks.ScourRow = [this](const ScourStepResult& row) {
        const std::lock_guard<std::mutex> lock(batchLock_);
        pending_.Lines.push_back({{}, static_cast<int>(held_.size())});
        pending_.ScourRows.push_back(row);
        holding_ = false;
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
    // No hook call follows the last line, so it is released here, after a failed run as well. The
    // run's own error is kept over one raised here.
    try {
        ReleaseHeld();
    } catch (const std::exception& e) {
        if (error_.empty()) {
            error_ = e.what();
        }
    }
}

}  // namespace brenvale
