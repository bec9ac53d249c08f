#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/report_header.h"
#include "engine/report_writer.h"
#include "engine/routing_run.h"
#include "engine/run_stop.h"
#include "project/project.h"
#include "run/run_warnings.h"
#include "scour/scour_run.h"

namespace brenvale {

// What a caller receives from a run while it goes, and the flag that stops it; every member may
// stay empty. The functions are called on the thread that runs, in row order, each row's report
// line first, then its row, then the progress.
struct RunHooks {
    LineSink Lines;             // each report line as written; empty: the lines are dropped
    RoutingRowSink RoutingRow;  // each row of a routing run, unrounded
    ScourRowSink ScourRow;      // each row of a scour run, unrounded
    std::function<void(long long rowsDone, long long rowsTotal)> Progress;  // after each row
    CancelFlag Cancel = nullptr;  // set from any thread: the run stops before its next row
    // The project's tables built once for many runs (a sweep's); null: the run builds its own.
    const RunTables* Tables = nullptr;
};

// How a run went. Filled as it runs, so after an error it holds the rows written before it.
struct RunOutcome {
    bool Cancelled = false;  // stopped by the cancel flag: the report ends with its last row
    long long Rows = 0;      // result rows written
    double LastTime = 0;     // hours: the last row's time (the starting time before any row)
    std::vector<RunWarning> Warnings;
};

// Collects the inputs for the mode (blank Cd and Cw receive their defaults) and leaves the mode
// in project.Data.ScourMode. Raises the input error of the first field that does not convert.
void CollectForRun(Project& project, bool scour);

// Runs a collected project, the scour run when data.ScourMode, writing its report to
// hooks.Lines. Reads only its arguments, so a worker thread may run a copy of the window's
// project. Errors end the run (outcome then holds the rows so far).
void RunCollected(const ProjectInputs& inputs, const ProjectData& data, const ReportInfo& info,
                  const RunHooks& hooks, RunOutcome& outcome);

// The "Brenvale" (scour false) and "Brenvale Scour" run commands: CollectForRun, then
// RunCollected; a run that ends without an error (cancelled or not) leaves the project
// remembering which run wrote the report last.
void RunCommand(Project& project, bool scour, const ReportInfo& info, const RunHooks& hooks,
                RunOutcome& outcome);

// The same with the report's lines kept in out.
void RunCommand(Project& project, bool scour, const ReportInfo& info, ReportWriter& out);

// The time stamp of a report run without a window (the command line, a script): the local
// date and time as MM/DD/YYYY HH:MM:SS.
std::string CurrentTimeStamp();

// "Run cancelled at T h", T as the report prints times.
std::string CancelledRunText(double time);

}  // namespace brenvale
