#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/run_stop.h"
#include "engine/run_tables.h"
#include "project/project.h"
#include "run/sweep_inputs.h"

namespace brenvale {

// The summary values of one run of a sweep, as its report's summary gives them, and what the
// rows show besides.
struct SweepMaxima {
    double MaxBridgeDischarge = 0;
    double MaxWeirDischarge = 0;
    double MaxBridgeVelocity = 0;
    double MaxTotalOutflow = 0;
    double MaxBasinElevation = 0;
    long long NonConvergedSteps = 0;
    double MaxScour = 0;                // scour sweeps
    double FinalInvert = 0;             // scour sweeps
    std::vector<double> MaxPierScour;   // scour sweeps: per pier type, the largest local scour
    std::vector<double> MaxTotalScour;  // and the largest contraction plus local scour
};

// One run of a sweep.
struct SweepRow {
    std::vector<double> Values;  // the varied inputs' values, in the order of the inputs
    bool Ok = false;             // false: the run raised Status
    SweepMaxima Maxima;          // when Ok
    std::string Status;          // "ok" or the run's error message
};

struct SweepRequest {
    std::vector<SweepInput> Inputs;
    bool Scour = false;
    int Jobs = 1;  // threads; the calling thread is one of them
    // After each run, from the thread that ran it, one call at a time; must not throw.
    std::function<void(long long runsDone, long long runsTotal)> Progress;
    CancelFlag Cancel = nullptr;  // set from any thread: no further run starts, running ones stop
};

struct SweepResult {
    std::vector<SweepRow> Rows;          // the finished runs, in the order of the combinations
    bool Cancelled = false;              // some runs were not made or not finished
    std::vector<std::string> PierNames;  // scour sweeps: the project's pier types
};

// Raises "Unknown input to vary: pier_width_NAME (the project has no pier type NAME)" for a
// pier width the project has no pier type for.
void CheckPierInputs(const Project& project, const std::vector<std::string>& names);

// The pier types whose results a sweep of the project gives: their names in a scour sweep, none
// in a routing sweep.
std::vector<std::string> SweepPierNames(const Project& project, bool scour);

// The project's rating tables, built once for all the runs that vary the named inputs when none
// of them changes the tables (only the inflow factor does; the coefficients are the run's own):
// nothing when the inflow varies or the project does not collect as it stands, and each run
// builds its own.
std::optional<RunTables> SharedTables(const Project& project, const std::vector<std::string>& names,
                                      bool scour);

// One run of a copy of the project with the named inputs given the values, as RunSweep makes
// each; nothing when the cancel flag stopped it. A failed run is a row with its message. tables,
// when given, are SharedTables' for these names.
std::optional<SweepRow> RunSweepVariant(const Project& project,
                                        const std::vector<std::string>& names,
                                        const std::vector<double>& values, bool scour,
                                        CancelFlag cancel, const RunTables* tables = nullptr);

// Runs the project once per combination of the inputs' values (SweepCombinations: its errors,
// and "Unknown input to vary: pier_width_NAME (the project has no pier type NAME)", are raised
// before any run) on request.Jobs threads. Each run takes a copy of the project:
// every value's shortest text replaces its input's text (varying vcsoil also ticks its
// override), the inputs are collected for the mode, an inflow factor multiplies every stream
// discharge, and the routing or scour run goes without report. A run that fails does not stop
// the others. The rows are the same for any number of jobs.
SweepResult RunSweep(const Project& project, const SweepRequest& request);

// The results a sweep gives of each run, named as its CSV names them, and their values; a scour
// sweep of a project with pier types (piers: their names) adds max_pier_scour_NAME, then
// max_total_scour_NAME, for each.
std::vector<std::string> SweepResultNames(bool scour, const std::vector<std::string>& piers = {});
std::vector<double> SweepResultValues(const SweepMaxima& maxima, bool scour);

// The sweep's columns (the inputs' names, the results' names and "status") and one run's
// fields as the CSV writes them; a failed run's result fields are empty.
std::vector<std::string> SweepColumnNames(const std::vector<SweepInput>& inputs, bool scour,
                                          const std::vector<std::string>& piers = {});
std::vector<std::string> SweepRowFields(const SweepRow& row, bool scour,
                                        const std::vector<std::string>& piers = {});

// The sweep's CSV: the inputs' names, max_bridge_discharge, max_weir_discharge,
// max_bridge_velocity, max_total_outflow, max_basin_elevation, nonconverged_steps, in scour
// sweeps max_scour, final_invert and the pier types' results, and status. A failed run's value
// fields are empty.
std::string SweepCsvHeader(const std::vector<SweepInput>& inputs, bool scour,
                           const std::vector<std::string>& piers = {});
std::string SweepCsvLine(const SweepRow& row, bool scour,
                         const std::vector<std::string>& piers = {});

// The whole CSV of a sweep (with the result's pier types): the header and a line per run, each
// ending with LF.
std::string SweepCsv(const std::vector<SweepInput>& inputs, bool scour, const SweepResult& result);

// How many runs a sweep makes at once when nobody says: the machine's cores, at least 1.
int DefaultSweepJobs();

}  // namespace brenvale
