/*
 * Runs a job on a second thread while the calling thread waits without the GIL, taking it back
 * about every 100 ms to let Python look at signals. The mutex guards the done flag the two threads
 * share; the job's exception is carried over and raised after the join.
 */
#include "py_worker.h"

#include <pybind11/pybind11.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace py = pybind11;

namespace brenvale {

void RunWithoutGil(const std::function<void()>& job, std::atomic<bool>& cancel) {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr failure;
    std::optional<py::error_already_set> interrupt;
    {
        py::gil_scoped_release release;
        std::thread worker([&] {
            try {
                job();
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard<std::mutex> guard(lock);
            done = true;
            finished.notify_one();
        });
        std::unique_lock<std::mutex> guard(lock);
        while (!finished.wait_for(guard, std::chrono::milliseconds(100), [&] { return done; })) {
            if (interrupt) {
                continue;  // cancelled: waiting for the job to stop
            }
            // The mutex is dropped before the GIL is taken, so a job that ends meanwhile can set
            // done without waiting for Python.
            guard.unlock();
            {
                py::gil_scoped_acquire acquire;
                if (PyErr_CheckSignals() != 0) {
                    interrupt.emplace();  // takes the pending exception
                    cancel = true;
                }
            }
            guard.lock();
        }
        guard.unlock();
        worker.join();
    }
    // An interrupt goes first, and a failure of the cancelled job is dropped. The throw stands
    // outside the release scope because Python exceptions need the GIL.
    if (interrupt) {
        throw *interrupt;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace brenvale
