#include <cstring>
#include <ostream>
#include <string>

#include "app/cli_commands.h"
#include "project/project_file.h"

namespace brenvale {

namespace {

const char* const Usage =
    "usage:\n"
    "  brenvale-cli run [--scour] [--timestamp TEXT] [--pdf OUT.pdf] [--csv OUT.csv] PROJECT.brv\n"
    "      Routes the tide and the stream inflow through the crossing of a project (with\n"
    "      --scour: with contraction scour) and writes the report to standard output; with\n"
    "      --pdf also its printed pages (Letter, portrait, landscape after --scour) to OUT.pdf,\n"
    "      with --csv its result table, unrounded, to OUT.csv. Warnings go to standard error.\n"
    "  brenvale-cli sweep PROJECT.brv [--scour] --vary NAME=FROM:TO:STEP [--vary ...]\n"
    "                     [--jobs N] [--out FILE.csv]\n"
    "      Runs the project once per combination of the varied inputs (NAME one of start,\n"
    "      end, step, headwater, amplitude, mean, period, peak, discharge, cd, cw, inflow,\n"
    "      and with --scour d50, width, vcsoil, rate) on N threads (default: the cores) and\n"
    "      writes a CSV line per run with its maxima and status to standard output or FILE.\n"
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
    "      curves), hydrograph and levels (run first; with --scour the scour run), with the\n"
    "      scales H and V (units per inch; without them those proposed for a 1000 x 700 pixel\n"
    "      view) and writes it to FILE as .dxf, .svg, .png or .pdf by its extension.\n"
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

const Subcommand Subcommands[] = {
    {"run", RunReportCommand},
    {"hydrograph", HydrographCommand},
    {"tables", BridgeTablesCommand},
    {"import-hecras", ImportHecRasCommand},
    {"drawing", CrossingDrawingCommand},
    {"plot", PlotCommand},
    {"sweep", SweepCommand},
    {"pier-scour", PierScourCommand},
};

}  // namespace

Project ReadProjectArgument(const std::string& fileName) {
    Project project;
    NewProject(project);
    project.FileName = fileName;
    ReadProjectFile(fileName, project);
    return project;
}

int ReportFailure(const std::string& message, std::ostream& err) {
    err << "error: " << message << '\n';
    return 1;
}

int FinishOutput(int code, const std::ostream& out, std::ostream& err, int failureErrno) {
    if (!out || failureErrno != 0) {
        return ReportFailure(std::string("Cannot write the output: ") +
                                 (failureErrno != 0 ? std::strerror(failureErrno) : "write error"),
                             err);
    }
    return code;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        for (const Subcommand& command : Subcommands) {
            if (args[0] == command.name) {
                const std::vector<std::string> rest(args.begin() + 1, args.end());
                const int code = command.run(rest, out, err);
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
