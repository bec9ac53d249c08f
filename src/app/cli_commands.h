#pragma once

#include <exception>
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

// montecarlo PROJECT.brv [--scour] --vary NAME=DIST [--vary ...] --samples N --seed S
// [--jobs N] [--shard K/M] [--out FILE]: one run per sample of the shard on N threads, a CSV
// line each in the order of the samples, written as they finish. A bad option is a usage error.
int MonteCarloCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// montecarlo-summary FILE.csv [FILE.csv ...] [--threshold COLUMN=VALUE ...] [--out MERGED.csv]:
// the shards merged, their statistics (and exceedance fractions) as CSV on out.
int MonteCarloSummaryCommand(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err);

// The --jobs of a subcommand: the machine's cores when text is empty; 0 for a count that is not
// a whole number above 0.
int JobCount(const std::string& text);

// A progress line is for a person watching a terminal, never for a file or a pipe.
bool IsTerminal(const std::ostream& err);
// stations [TEXT] [--near LAT,LON] [--limit N]: the reference tide stations whose name holds
// TEXT (or whose id it is), nearest first with --near, one CSV line each:
// id,name,latitude,longitude,datum,datum_offset_ft.
int StationsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// tide --station ID_OR_NAME --start ISO --end ISO --step HOURS [--datum MLLW|MSL] [--metric]
// [--slc VALUE]: the predicted tide, "datetime_utc,hours,level_ft" then a line per step.
int TideCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// sea-level --curve low|intermediate|high --rate R --from YEAR --to YEAR [--metric]: the USACE
// sea-level change between the years, one number.
int SeaLevelCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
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

// The number of an option: a number (above 0 when positive is set) or "Input error: OPTION
// needs a number[ above 0], not \"TEXT\"".
double OptionNumber(const std::string& option, const std::string& text, bool positive);

// Writes "error: MESSAGE" and returns 1; control characters in MESSAGE are written as \xNN.
int ReportFailure(const std::string& message, std::ostream& err);

// Writes "warning: MESSAGE", control characters as \xNN.
void ReportWarning(const std::string& message, std::ostream& err);

// The message of a failure: its own text, "out of memory" for a failed allocation.
std::string FailureText(const std::exception& e);

// Writes "error: " and the failure's text and returns 1.
int ReportFailure(const std::exception& e, std::ostream& err);

}  // namespace brenvale
