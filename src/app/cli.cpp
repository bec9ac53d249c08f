/*
 * Picks the subcommand named by the first argument, runs it on the remaining ones and turns its
 * outcome into an exit code and messages. RunCommandLine looks the name up in a table, catches
 * what a command lets through and adds the usage text after a code of 2. The helpers beside it
 * serve the commands: they read a project, check an option's number and write errors and warnings
 * with control characters made visible. FinishOutput comes last, once the output is flushed, and
 * can turn a finished command into a failed one.
 */
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <ostream>
#include <string>

#include "app/cli_commands.h"
#include "common/error.h"
#include "common/number_parse.h"
#include "common/text_tools.h"
#include "project/project_file.h"

namespace brenvale {

namespace {

// Goes to standard output for a lone --help or -h, and to the error stream when a command returns
// 2 or no command matches. The literals join into one string, so each line carries its own line
// end. Nothing ties the text to the option parsers: a changed option has to be changed here by
// hand.
const char* const Usage =
    "usage:\n"
    "  brenvale-cli --help\n"
    "      Writes this text to standard output.\n"
    "  brenvale-cli run [--scour] [--timestamp TEXT] [--pdf OUT.pdf] [--csv OUT.csv] [TIDE]\n"
    "                   PROJECT.brv\n"
    "      Routes the tide and the stream inflow through the crossing of a project (with\n"
    "      --scour: with contraction scour) and writes the report to standard output; with\n"
    "      --pdf also its printed pages (Letter, portrait, landscape after --scour) to OUT.pdf,\n"
    "      with --csv its result table, unrounded, to OUT.csv. Warnings go to standard error.\n"
    "  brenvale-cli sweep PROJECT.brv [--scour] --vary NAME=FROM:TO:STEP [--vary ...]\n"
    "                     [--jobs N] [--out FILE.csv] [TIDE]\n"
    "      Runs the project once per combination of the varied inputs (NAME one of start,\n"
    "      end, step, headwater, amplitude, mean, period, peak, discharge, cd, cw, inflow,\n"
    "      and with --scour d50, width, vcsoil, rate) on N threads (default: the cores) and\n"
    "      writes a CSV line per run with its maxima and status to standard output or FILE;\n"
    "      also slc (sea-level change) and tide_shift (hours the tide's time 0 moves).\n"
    "      TIDE options of run and sweep replace the project's tide parts for that run:\n"
    "      --tide-table FILE.csv [--tide-units ft|m] [--tide-zone GMT|-05:00] (a plain\n"
    "      two-column file, hours and level, or a NOAA CO-OPS file), --tide-station\n"
    "      ID_OR_NAME --tide-start ISO [--datum MLLW|MSL] (the station's predicted tide,\n"
    "      the run's time 0 at ISO; the table or the cosine is then the surge), --slc VALUE.\n"
    "  brenvale-cli montecarlo PROJECT.brv [--scour] --vary NAME=DIST [--vary ...]\n"
    "                          --samples N --seed S [--jobs N] [--shard K/M] [--out FILE.csv]\n"
    "      Runs the project once per sample 0 .. N-1 (with --shard K/M only the samples i\n"
    "      with i mod M = K-1) on N threads, each varied input (NAME as for sweep) drawn\n"
    "      from DIST: normal:MEAN:SD, lognormal:MEDIAN:COV, uniform:LOW:HIGH or\n"
    "      triangular:LOW:MODE:HIGH, optionally followed by @LOW:HIGH to keep the values\n"
    "      between LOW and HIGH (a bound left empty is open). A sample's values depend only\n"
    "      on the seed S, its number and the --vary list. Writes a CSV line per sample, in\n"
    "      the order of the samples, to standard output or FILE.\n"
    "  brenvale-cli montecarlo-summary FILE.csv [FILE.csv ...] [--threshold COLUMN=VALUE ...]\n"
    "                                  [--out MERGED.csv]\n"
    "      Merges the CSV files of montecarlo runs (the shards of one run; with --out into\n"
    "      MERGED.csv, as one run would have written it) and writes to standard output the\n"
    "      count of samples that ran, of those that failed (left out of the statistics),\n"
    "      the mean, the SD (n - 1) and the quantiles p5 .. p99 of each maximum (between\n"
    "      the sorted values x[0..n-1], x at (n - 1) p interpolated linearly); with\n"
    "      --threshold the fraction of the samples above VALUE and its 95 % Wilson interval.\n"
    "  brenvale-cli hydrograph --area A --rain R --cn CN --tc TC --dt DT --base B --region N\n"
    "                          [--metric]\n"
    "      Generates the SCS storm hydrograph of one drainage area (area mi^2 or km^2, 24-hour\n"
    "      rainfall in or mm, curve number, time of concentration and time step in hours, base\n"
    "      flow cfs or cms, region 1..5) and writes the peak discharge (cfs), then one line per\n"
    "      hydrograph table row: time and discharge.\n"
    "  brenvale-cli tables FILE.brf [--step S]\n"
    "      Generates the roadway profile and the bridge opening table (elevation step S,\n"
    "      1.0 when not given) from a bridge/roadway file: the roadway rows, a line \"--\",\n"
    "      then the bridge opening rows.\n"
    "  brenvale-cli import-hecras PROJECT.prj [--station RS]\n"
    "      Imports the bridge of a HEC-RAS project (the one at river station RS when there\n"
    "      are several) and writes it as a bridge/roadway file to standard output.\n"
    "  brenvale-cli drawing FILE.brf --hscale H --vscale V\n"
    "      Draws the bridge crossing of a bridge/roadway file with the horizontal and vertical\n"
    "      scales H and V (elevations exaggerated H/V times) and writes it as a DXF file to\n"
    "      standard output.\n"
    "  brenvale-cli plot KIND PROJECT.brv [--scour] [--hscale H --vscale V] --out FILE\n"
    "      Draws a plot of a project, KIND one of basin-rating, bridge-rating (the rating\n"
    "      curves), hydrograph and levels (run first; with --scour the scour run) or\n"
    "      pier-scour (the scour of the pier types in the scour run), with the\n"
    "      scales H and V (units per inch; without them those proposed for a 1000 x 700 pixel\n"
    "      view) and writes it to FILE as .dxf, .svg, .png or .pdf by its extension.\n"
    "  brenvale-cli stations [TEXT] [--near LAT,LON] [--limit N]\n"
    "      Lists the NOAA reference tide stations whose name holds TEXT (any case) or whose\n"
    "      id is TEXT, nearest first with --near, at most N: one CSV line each,\n"
    "      id,name,latitude,longitude,datum,datum_offset_ft.\n"
    "  brenvale-cli tide --station ID_OR_NAME --start ISO --end ISO --step HOURS\n"
    "                    [--datum MLLW|MSL] [--metric] [--slc VALUE]\n"
    "      Predicts the astronomical tide of a station from START to END every STEP hours\n"
    "      (plus the sea-level change VALUE): datetime_utc,hours,level_ft (level_m).\n"
    "  brenvale-cli sea-level --curve low|intermediate|high --rate R --from YEAR --to YEAR\n"
    "                         [--metric]\n"
    "      The USACE sea-level change between the years, R the local historic rate in ft/yr\n"
    "      (m/yr with --metric): one number in ft (m).\n"
    "  brenvale-cli pier-scour --width A --depth Y1 --velocity V1 [--length L]\n"
    "                          [--shape square|round|circular|group|sharp] [--angle DEG]\n"
    "                          [--bed clear-water|plane|small-dunes|medium-dunes|large-dunes]\n"
    "                          [--d50 D50] [--metric]\n"
    "      Computes the local scour at a pier of width A and length L (default A) in a flow\n"
    "      of depth Y1 and velocity V1 (ft and ft/s, with --metric m and m/s), its nose shape\n"
    "      (default round) at DEG degrees to the flow (default 0) over the bed (default\n"
    "      clear-water), with the wide-pier factor when the bed's D50 is given, and writes\n"
    "      ys=VALUE, then K1, K2, K3, Kw and Fr the same way, one per line.\n";

struct Subcommand {
    const char* name;
    int (*run)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

// Searched from the top by whole name, so "montecarlo" does not catch "montecarlo-summary" and the
// order of the rows is free. A new command needs a row here, its declaration in cli_commands.h and
// its lines in Usage.
const Subcommand Subcommands[] = {
    {"run", RunReportCommand},
    {"hydrograph", HydrographCommand},
    {"tables", BridgeTablesCommand},
    {"import-hecras", ImportHecRasCommand},
    {"drawing", CrossingDrawingCommand},
    {"plot", PlotCommand},
    {"sweep", SweepCommand},
    {"montecarlo", MonteCarloCommand},
    {"montecarlo-summary", MonteCarloSummaryCommand},
    {"stations", StationsCommand},
    {"tide", TideCommand},
    {"sea-level", SeaLevelCommand},
    {"pier-scour", PierScourCommand},
};

}  // namespace

// The project starts as NewProject leaves it, so a value that reading does not set stays that of a
// new project. Failures are not caught here: a caller such as MonteCarloCommand calls it inside
// its try block and reports them.
Project ReadProjectArgument(const std::string& fileName) {
    Project project;
    NewProject(project);
    project.FileName = fileName;
    ReadProjectFileNamingLine(fileName, project);
    return project;
}

namespace {

// Control characters (from a file or a file name) are shown as \xNN, never sent to the
// terminal, where they could move the cursor, clear the screen or set its title.
std::string Shown(const std::string& message) {
    static const char* const Hex = "0123456789abcdef";
    std::string shown;
    for (const char c : message) {
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // count as below 0x20, so the letters of UTF-8 text would be escaped too.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            shown += "\\x";
            // Two hex digits, the high half first: the escape character 0x1B gives 0x1B >> 4 = 1
            // and 0x1B & 15 = 11, so it is shown as \x1b. A line feed becomes \x0a, which keeps a
            // message on one line.
            shown += Hex[byte >> 4];
            shown += Hex[byte & 15];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

// The 1 is meant as the exit code, so a command can end by returning this call. A caller that
// wants a usage error ignores it and returns 2, as HydrographCommand does for a bad region.
int ReportFailure(const std::string& message, std::ostream& err) {
    err << "error: " << Shown(message) << '\n';
    return 1;
}

// Returns nothing, since a warning does not decide the exit code: HydrographCommand still returns
// 0 after one.
void ReportWarning(const std::string& message, std::ostream& err) {
    err << "warning: " << Shown(message) << '\n';
}

double OptionNumber(const std::string& option, const std::string& text, bool positive) {
    const std::optional<double> value = TryParseDouble(text);
    // With positive set, "0" parses but fails the second test, and the message then says "above
    // 0"; without it 0 and -2 pass. Asking for !(value > 0) instead of value <= 0 also refuses a
    // NaN, for which both comparisons are false. The dereference below relies on RaiseMessage not
    // returning.
    if (!value || (positive && !(*value > 0))) {
        RaiseMessage("Input error: " + option + " needs a number" + (positive ? " above 0" : "") +
                     ", not \"" + MessageExcerpt(text) + "\"");
    }
    return *value;
}

// A bad_alloc is singled out because its own text is the library's wording and tells a user
// little. The dynamic_cast looks at the real type behind the reference, so classes derived from
// bad_alloc are matched too.
std::string FailureText(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e) != nullptr) {
        return "out of memory";
    }
    return e.what();
}

int ReportFailure(const std::exception& e, std::ostream& err) {
    return ReportFailure(FailureText(e), err);
}

// Either sign of a failure counts, the state of the stream or a nonzero errno. The errno supplies
// the reason when there is one; otherwise the text is "write error". The failure replaces the
// command's own code, so a run that returned 0 ends with 1, and so does one that returned 2.
int FinishOutput(int code, const std::ostream& out, std::ostream& err, int failureErrno) {
    if (!out || failureErrno != 0) {
        return ReportFailure(std::string("Cannot write the output: ") +
                                 (failureErrno != 0 ? std::strerror(failureErrno) : "write error"),
                             err);
    }
    return code;
}

// Without arguments, or with a name that is not in the table, control falls to the end: the usage
// goes to the error stream and the code is 2. --help counts only when it stands alone; after a
// command's name it is handed to that command like its other arguments.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Asked for, the usage is the product.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << Usage;
        return 0;
    }
    if (!args.empty()) {
        for (const Subcommand& command : Subcommands) {
            if (args[0] == command.name) {
                const std::vector<std::string> rest(args.begin() + 1, args.end());
                int code = 1;
                try {
                    code = command.run(rest, out, err);
                } catch (const std::exception& e) {
                    // A failed allocation where no command catches it (a usage check, the
                    // report's lines on their way out): still a message, never an abort.
                    code = ReportFailure(e, err);
                }
                // A command signals a usage error by its code alone, perhaps after a message of
                // its own, and leaves the usage text to this place.
                if (code == 2) {
                    err << Usage;
                }
                return code;
            }
        }
    }
    err << Usage;
    return 2;
}

}  // namespace brenvale
