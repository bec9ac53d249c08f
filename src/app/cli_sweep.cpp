/*
 * Runs one project over a set of varied inputs and delivers the results as a CSV text.
 * SweepCommand parses the words, then checks the output name, the job count and the variations; a
 * fault in these is a usage error and returns 2 with the project still unread. Only then does it
 * read the project, lay the tide options over it, run the sweep and write the CSV to the named
 * file or to out.
 */
#include <unistd.h>

#include <exception>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "app/cli_tide_options.h"
#include "app/output_files.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "run/sweep.h"

namespace brenvale {

namespace {

struct SweepArguments {
    std::string Project;
    bool Scour = false;
    std::vector<std::string> Vary;
    std::string Jobs;
    std::string Out;
    TideOptions Tide;
};

// PROJECT [--scour] --vary NAME=FROM:TO:STEP [--vary ...] [--jobs N] [--out FILE], in any
// order; false on anything else.
bool ParseSweepArguments(const std::vector<std::string>& args, SweepArguments& sweep) {
    // An option whose branch test fails falls through to the test for a leading "--" and is
    // refused there. That is how a missing value, a second --jobs and a second --out end in false,
    // without a check of their own. --vary may repeat, so its branch has no such test.
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        bool bad = false;
        // TakeTideOption moves i onto the value itself, and the loop then steps past it. bad has a
        // meaning only when the call returned true.
        if (TakeTideOption(args, i, sweep.Tide, bad)) {
            if (bad) {
                return false;
            }
        } else if (args[i] == "--scour") {
            sweep.Scour = true;
        } else if (args[i] == "--vary" && hasValue) {
            sweep.Vary.push_back(args[++i]);
        } else if (args[i] == "--jobs" && hasValue && sweep.Jobs.empty()) {
            sweep.Jobs = args[++i];
        } else if (args[i] == "--out" && hasValue && sweep.Out.empty() && !args[i + 1].empty()) {
            sweep.Out = args[++i];
        } else if (args[i].starts_with("--") || !sweep.Project.empty()) {
            return false;
        } else {
            sweep.Project = args[i];
        }
    }
    return !sweep.Project.empty() && !sweep.Vary.empty() && TideOptionsValid(sweep.Tide);
}

}  // namespace

// The machine's cores when --jobs is not given; 0 for a count that is not a whole number above 0.
int JobCount(const std::string& text) {
    if (text.empty()) {
        return DefaultSweepJobs();
    }
    // Text that does not parse and a count below 1 share the answer 0: "4" gives 4, "-2" and "x"
    // give 0.
    const auto jobs = TryParseInteger(text);
    return jobs && *jobs > 0 ? *jobs : 0;
}

// A progress line is for a person watching a terminal, never for a file or a pipe.
bool IsTerminal(const std::ostream& err) {
    // The buffers are compared, so a caller that passes a stream of its own gets no progress lines
    // even while descriptor 2 is a terminal.
    return err.rdbuf() == std::cerr.rdbuf() && isatty(STDERR_FILENO) == 1;
}

int SweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    SweepArguments parsed;
    if (!ParseSweepArguments(args, parsed)) {
        return 2;
    }
    // The product is null because with --out nothing goes to standard output; without --out there
    // is no file to clobber and the check is not needed.
    if (!parsed.Out.empty() &&
        CheckOutputFiles({parsed.Project}, {parsed.Out}, nullptr, err) != 0) {
        return 2;
    }
    SweepRequest request;
    request.Scour = parsed.Scour;
    request.Jobs = JobCount(parsed.Jobs);
    if (request.Jobs == 0) {
        ReportFailure("--jobs needs a whole number above 0: " + parsed.Jobs, err);
        return 2;
    }
    // A bad variation is a usage error, found before the project is read.
    try {
        for (const std::string& text : parsed.Vary) {
            request.Inputs.push_back(ParseSweepInput(text));
        }
        // No result is taken from this call. It stands inside this try so that what it raises
        // still counts as a usage error.
        SweepCombinations(request.Inputs, request.Scour);
    } catch (const std::exception& e) {
        ReportFailure(e, err);
        return 2;
    }
    if (IsTerminal(err)) {
        // The carriage return makes each count overwrite the one before, and the last adds a line
        // end so that later messages start on a fresh line. Without the flush a line with no end
        // could stay in the buffer.
        request.Progress = [&err](long long done, long long total) {
            err << "\rsweep: " << done << " of " << total << " runs" << (done == total ? "\n" : "")
                << std::flush;
        };
    }
    // Kept outside the try so that out gets the text only after the whole sweep has succeeded; a
    // failure leaves out untouched.
    std::string csv;
    try {
        Project project = ReadProjectArgument(parsed.Project);
        ApplyTideOptions(parsed.Tide, project, err);
        const SweepResult result = RunSweep(project, request);
        csv = SweepCsv(request.Inputs, request.Scour, result);
        if (!parsed.Out.empty()) {
            WriteFileSafely(parsed.Out, csv);
        }
    } catch (const std::exception& e) {
        return ReportFailure(e, err);
    }
    if (parsed.Out.empty()) {
        out << csv;
    }
    return 0;
}

}  // namespace brenvale
