/*
 * Runs the samples of a Monte Carlo request, or of one shard of it, on several threads and hands
 * the results out in sample order. Workers claim positions from a shared MonteCarloState, run them
 * without the lock and park the rows in Waiting, from which giveWaiting passes on the unbroken run
 * of finished ones. A cancel or a failure sets Stop, which ends the workers. The CSV functions at
 * the end format the rows.
 */
#include "run/monte_carlo.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "common/error.h"
#include "run/result_csv.h"

namespace brenvale {

namespace {

// How many finished runs may wait per thread for an earlier one to finish.
constexpr long long WaitingRunsPerJob = 64;

std::vector<std::string> InputNames(const std::vector<MonteCarloInput>& inputs) {
    std::vector<std::string> names;
    for (const MonteCarloInput& input : inputs) {
        names.push_back(input.Name);
    }
    return names;
}

// The number of samples i below samples with i mod shards = shard - 1.
long long ShardSamples(const MonteCarloRequest& request) {
    // Rounds the division up. With 10 samples and 3 shards, shard 1 gets 12/3 = 4 (samples 0, 3,
    // 6, 9), and shards 2 and 3 get 3 each. A shard beyond the samples gets 0.
    const long long first = request.Shard - 1;
    return first < request.Samples ? (request.Samples - first + request.Shards - 1) / request.Shards
                                   : 0;
}

// The runs' common state: the next run to start, the finished runs waiting for an earlier
// one, and how far Finished has got.
struct MonteCarloState {
    // Guards all the fields below while the workers run.
    std::mutex Lock;
    std::condition_variable Moved;
    // Next and Given are positions within the shard, not sample numbers; sampleOf converts them.
    long long Next = 0;
    long long Given = 0;
    // Counts finished runs, including those still waiting, so it can be ahead of Given.
    long long Done = 0;
    bool Stop = false;
    // Sorted by position, so begin() is the earliest run waiting. An empty row marks a cancelled
    // run.
    std::map<long long, std::optional<SweepRow>> Waiting;
    std::exception_ptr Failure;
    MonteCarloResult Result;
};

}  // namespace

void CheckMonteCarloRequest(const MonteCarloRequest& request) {
    if (request.Samples <= 0) {
        RaiseMessage("The samples must be a whole number above 0");
    }
    if (request.Shards < 1 || request.Shard < 1 || request.Shard > request.Shards) {
        RaiseMessage("The shard must be K/M with 1 <= K <= M");
    }
    CheckSweepInputNames(InputNames(request.Inputs), request.Scour);
}

MonteCarloResult RunMonteCarlo(const Project& project, const MonteCarloRequest& request) {
    CheckMonteCarloRequest(request);
    const std::vector<std::string> names = InputNames(request.Inputs);
    CheckPierInputs(project, names);
    // Made once before the threads start and then shared by all the runs.
    const std::optional<RunTables> tables = SharedTables(project, names, request.Scour);
    const long long total = ShardSamples(request);
    // The inner max keeps the upper limit from falling below 1 when the shard has no samples, as
    // clamp requires. The single worker then finds nothing to do.
    const long long jobs = std::clamp<long long>(request.Jobs, 1, std::max(1LL, total));
    const long long window = WaitingRunsPerJob * jobs;
    MonteCarloState state;
    // Shard 2 of 3 maps positions 0, 1, 2 to samples 1, 4, 7.
    const auto sampleOf = [&](long long position) {
        return request.Shard - 1 + position * request.Shards;
    };
    // Gives Finished the runs that follow the last one given; with the lock held.
    const auto giveWaiting = [&] {
        // If runs 0 and 2 are finished, 0 is given and 2 stays until 1 arrives; then both go out
        // in one pass.
        for (auto first = state.Waiting.begin();
             first != state.Waiting.end() && first->first == state.Given && !state.Stop;
             first = state.Waiting.begin()) {
            if (!first->second) {
                state.Stop = true;  // cancelled: no later run can be given
                break;
            }
            if (request.Finished) {
                // An exception leaving a helper thread would end the program, so it is kept for
                // the calling thread.
                try {
                    request.Finished(sampleOf(state.Given), *first->second);
                } catch (...) {
                    state.Failure = std::current_exception();
                    state.Stop = true;
                    break;
                }
            }
            ++state.Result.Runs;
            state.Result.Failed += first->second->Ok ? 0 : 1;
            state.Waiting.erase(first);
            ++state.Given;
        }
    };
    auto work = [&] {
        for (;;) {
            long long position = 0;
            {
                std::unique_lock<std::mutex> lock(state.Lock);
                // The last condition bounds the rows held in Waiting when one run is slow. It
                // cannot block all the workers: if the window is full, the run at Given has been
                // claimed and its worker will move the window on.
                state.Moved.wait(lock, [&] {
                    return state.Stop || state.Next >= total || state.Next < state.Given + window;
                });
                if (request.Cancel != nullptr && request.Cancel->load()) {
                    state.Stop = true;
                    // Workers asleep on the window must be woken to see Stop.
                    state.Moved.notify_all();
                }
                if (state.Stop || state.Next >= total) {
                    return;
                }
                position = state.Next++;
            }
            std::optional<SweepRow> row;
            try {
                const long long sample = sampleOf(position);
                row = RunSweepVariant(
                    project, names,
                    SampleInputs(request.Inputs, request.Seed, static_cast<std::uint64_t>(sample)),
                    request.Scour, request.Cancel, tables ? &*tables : nullptr);
            } catch (...) {
                // Only running out of memory gets here: the run itself catches its errors.
                const std::lock_guard<std::mutex> lock(state.Lock);
                state.Failure = std::current_exception();
                state.Stop = true;
                state.Moved.notify_all();
                return;
            }
            // Held through giveWaiting and Progress, so the callbacks come one at a time, and a
            // slow one holds up the other workers.
            const std::lock_guard<std::mutex> lock(state.Lock);
            state.Waiting.emplace(position, std::move(row));
            giveWaiting();
            ++state.Done;
            if (request.Progress) {
                request.Progress(state.Done, total);
            }
            state.Moved.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    for (long long j = 1; j < jobs; ++j) {
        helpers.emplace_back(work);
    }
    // The calling thread is one of the jobs, which is why the helpers start at 1.
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (state.Failure) {
        std::rethrow_exception(state.Failure);
    }
    // Decided by the runs given, so a cancel that comes after the last run does not count.
    state.Result.Cancelled = state.Result.Runs < total;
    return state.Result;
}

std::string MonteCarloCsvHeader(const std::vector<MonteCarloInput>& inputs, bool scour,
                                const std::vector<std::string>& piers) {
    std::vector<std::string> names = {"sample"};
    for (const MonteCarloInput& input : inputs) {
        names.push_back(input.Name);
    }
    for (const std::string& name : SweepResultNames(scour, piers)) {
        names.push_back(name);
    }
    // MonteCarloCsvLine adds just the sample number itself, so the value for this column has to
    // come from SweepRowFields. Header and lines need the same scour and piers to match.
    names.push_back("status");
    return CsvLine(names);
}

std::string MonteCarloCsvLine(long long sample, const SweepRow& row, bool scour,
                              const std::vector<std::string>& piers) {
    std::vector<std::string> fields = {std::to_string(sample)};
    for (std::string& field : SweepRowFields(row, scour, piers)) {
        fields.push_back(std::move(field));
    }
    return CsvLine(fields);
}

}  // namespace brenvale
