#pragma once

#include <atomic>
#include <functional>

namespace brenvale {

// Runs job on a worker thread while the calling thread, which holds the GIL on entry, lets it
// go and looks for a pending signal (Ctrl+C) every 100 ms. On one it sets cancel, which the job
// passes to the run as its cancel hook, waits for the job to stop and raises the signal's
// exception (KeyboardInterrupt). Otherwise the job's own exception, if any, is raised. The job
// must not touch Python objects.
void RunWithoutGil(const std::function<void()>& job, std::atomic<bool>& cancel);

}  // namespace brenvale
