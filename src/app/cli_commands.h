#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "project/project.h"

namespace brenvale {

// The subcommands of brenvale-cli. Each receives the arguments after its name and returns the
// exit code: 0 done, 1 failed (the message on err as "error: MESSAGE"), 2 usage error.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int HydrographCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// tables FILE.brf [--step S]: the roadway rows, "--", the bridge opening rows.
int BridgeTablesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// import-hecras PROJECT.prj [--station RS]: the .brf lines of the imported bridge.
int ImportHecRasCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// drawing FILE.brf --hscale H --vscale V: the DXF of the bridge crossing drawn with those
// scales, as the bridge/roadway window saves it.
int CrossingDrawingCommand(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err);

// plot KIND PROJECT.brv [--scour] [--hscale H --vscale V] --out FILE: a rating curve
// (basin-rating, bridge-rating) or a result plot (hydrograph, levels) as DXF, SVG, PNG or PDF.
int PlotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// sweep PROJECT.brv [--scour] --vary NAME=FROM:TO:STEP [--vary ...] [--jobs N] [--out FILE]:
// one run per combination of the varied inputs on N threads, a CSV line each. A bad --vary or
// --jobs is a usage error ("error: MESSAGE", 2).
int SweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// pier-scour --width A --depth Y1 --velocity V1 [--length L] [--shape S] [--angle DEG] [--bed B]
// [--d50 D50] [--metric]: the local scour at one pier and its factors, one "NAME=VALUE" a line.
int PierScourCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// brenvale-cli with all its arguments (without the program name).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// After a subcommand, its output flushed: when the output could not be written (a full disk, a
// closed pipe) "error: Cannot write the output: REASON" and 1, since the product is lost;
// REASON is the system's text of the failed write's errno. Otherwise the subcommand's code.
int FinishOutput(int code, const std::ostream& out, std::ostream& err, int failureErrno);

// The project file a subcommand names, read as the window opens it and named after it.
Project ReadProjectArgument(const std::string& fileName);

// Writes "error: MESSAGE" and returns 1.
int ReportFailure(const std::string& message, std::ostream& err);

}  // namespace brenvale
