/*
 * Runs one job at a time on a worker thread and brings its end back to the thread that owns the
 * controller. Start stores the job and launches Work, a timer calls Tick meanwhile, and Finish,
 * queued by the worker, joins it and calls Done. The job must stay in job_ while the worker runs,
 * since the worker reads it there.
 */
#include "ui/run_controller.h"

#include <system_error>

#include "common/error.h"

namespace brenvale {

std::string BusyMessage(const std::string& name) {
    return "A run or a sweep is going on: the " + name +
           " can start when it has ended or been cancelled.";
}

TRunController::TRunController(QObject* parent, int tickMilliseconds) : QObject(parent) {
    ticks_.setInterval(tickMilliseconds);
    connect(&ticks_, &QTimer::timeout, this, [this] {
        if (busy_ && job_.Tick) {
            job_.Tick();
        }
    });
}

TRunController::~TRunController() {
    if (worker_.joinable()) {
        if (job_.Cancel) {
            job_.Cancel();
        }
        worker_.join();
    }
}

void TRunController::Start(TLongJob job) {
    if (busy_) {
        RaiseMessage(BusyMessage(job.Name));
    }
    const std::string name = job.Name;
    job_ = std::move(job);
    try {
        worker_ = std::thread([this] {
            job_.Work();
            // Queued: Finish runs on the windows' thread, and never after this object is gone.
            QMetaObject::invokeMethod(this, &TRunController::Finish, Qt::QueuedConnection);
        });
    } catch (const std::system_error& e) {
        job_ = {};
        RaiseMessage("The " + name + " could not start: " + e.what());
    }
    // Work may have ended by now, but its queued Finish waits for the event loop and cannot run
    // before busy_ is set.
    busy_ = true;
    ticks_.start();
    emit Started();
}

void TRunController::Cancel() {
    if (busy_ && job_.Cancel) {
        job_.Cancel();
    }
}

void TRunController::Finish() {
    worker_.join();
    ticks_.stop();
    // The job is moved out and busy_ cleared first, so that Done may start the next job.
    TLongJob job = std::move(job_);
    job_ = {};
    busy_ = false;
    if (job.Tick) {
        job.Tick();
    }
    if (job.Done) {
        job.Done();
    }
    emit Ended();
}

}  // namespace brenvale
