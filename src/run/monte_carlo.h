#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/run_stop.h"
#include "project/project.h"
#include "run/distribution.h"
#include "run/sweep.h"

namespace brenvale {

struct MonteCarloRequest {
    std::vector<MonteCarloInput> Inputs;
    bool Scour = false;
    long long Samples = 0;  // the samples 0, 1, ..., Samples - 1
    std::uint64_t Seed = 0;
    int Shard = 1;  // K of Shards: only the samples i with i mod Shards = Shard - 1
    int Shards = 1;
    int Jobs = 1;  // threads; the calling thread is one of them
    // Each finished run in the order of the samples, one call at a time from any of the threads.
    // What it throws stops the runs and is raised again by RunMonteCarlo.
    std::function<void(long long sample, const SweepRow& row)> Finished;
    // After each run, from the thread that ran it, one call at a time; must not throw.
    std::function<void(long long runsDone, long long runsTotal)> Progress;
    CancelFlag Cancel = nullptr;  // set from any thread: no further run starts, running ones stop
};

struct MonteCarloResult {
    long long Runs = 0;      // passed to Finished
    long long Failed = 0;    // among them, those whose run raised its Status
    bool Cancelled = false;  // some runs were not made or not finished
};

// Raises "The samples must be a whole number above 0", "The shard must be K/M with 1 <= K <=
// M" and the errors of CheckSweepInputNames.
void CheckMonteCarloRequest(const MonteCarloRequest& request);

// Runs the project once per sample of the request's shard (a pier width must name a pier type
// of the project, as in a sweep) on request.Jobs threads, each run
// with the sample's values of the inputs (SampleInputs) set as a sweep sets them, and gives
// the runs to Finished in the order of the samples. A run that fails does not stop the
// others. Only a bounded number of finished runs wait for an earlier one, so the memory does
// not grow with the number of samples. The rows are the same for any number of jobs and
// shards.
MonteCarloResult RunMonteCarlo(const Project& project, const MonteCarloRequest& request);

// The Monte Carlo CSV: "sample", the inputs' names, the sweep's result columns (with those of
// the pier types, piers: SweepPierNames) and "status"; a line gives the sample's number, then
// the fields of its sweep row.
std::string MonteCarloCsvHeader(const std::vector<MonteCarloInput>& inputs, bool scour,
                                const std::vector<std::string>& piers = {});
std::string MonteCarloCsvLine(long long sample, const SweepRow& row, bool scour,
                              const std::vector<std::string>& piers = {});

}  // namespace brenvale
