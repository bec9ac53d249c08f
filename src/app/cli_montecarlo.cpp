/*
 * Runs a Monte Carlo study of a project and, as a second command, merges the CSV files of such
 * runs into statistics. Options are first collected as text and then parsed, so a malformed one
 * ends with 2 before an input file is read. During a run the Finished hook hands each sample's
 * line to a sink, which writes to the output or to a file; the file is committed only after the
 * run has returned. The summary is complete before it is written.
 */
#include <charconv>
#include <exception>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/cli_commands.h"
#include "common/error.h"
#include "common/safe_file.h"
#include "run/monte_carlo.h"
#include "run/monte_carlo_summary.h"

namespace brenvale {

namespace {

// The options as typed. An empty text means the option was not given, and the checks for missing
// and repeated options rest on that.
struct MonteCarloArguments {
    std::string Project;
    bool Scour = false;
    std::vector<std::string> Vary;
    std::string Samples;
    std::string Seed;
    std::string Jobs;
    std::string Shard;
    std::string Out;
};

// Takes the value of an option given once; false when it was given before or has no value.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& value) {
    if (i + 1 >= args.size() || !value.empty()) {
        return false;
    }
    value = args[++i];
    // An empty value is refused because it would look like an option not given. The index now
    // stands on the value, and the caller's loop steps past it.
    return !value.empty();
}

// PROJECT [--scour] --vary NAME=DIST [--vary ...] --samples N --seed S [--jobs N] [--shard K/M]
// [--out FILE], in any order; false on anything else.
bool ParseMonteCarloArguments(const std::vector<std::string>& args, MonteCarloArguments& mc) {
    for (size_t i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == "--scour") {
            mc.Scour = true;
        } else if (args[i] == "--vary" && i + 1 < args.size()) {
            mc.Vary.push_back(args[++i]);
        } else if (args[i] == "--samples") {
            ok = TakeValue(args, i, mc.Samples);
        } else if (args[i] == "--seed") {
            ok = TakeValue(args, i, mc.Seed);
        } else if (args[i] == "--jobs") {
            ok = TakeValue(args, i, mc.Jobs);
        } else if (args[i] == "--shard") {
            ok = TakeValue(args, i, mc.Shard);
        } else if (args[i] == "--out") {
            ok = TakeValue(args, i, mc.Out);
        } else if (args[i].starts_with("--") || !mc.Project.empty()) {
            return false;
        } else {
            mc.Project = args[i];
        }
        if (!ok) {
            return false;
        }
    }
    return !mc.Project.empty() && !mc.Vary.empty() && !mc.Samples.empty() && !mc.Seed.empty();
}

// A whole decimal number, all of the text.
template <typename Number>
bool ReadWhole(std::string_view text, Number& value) {
    // from_chars accepts no leading blank or plus sign and reports a number too large for the
    // type. Comparing end with the end of the text refuses leftovers: "12x" stops after 12. A
    // signed type still takes "-5", so the callers test the range themselves.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The request of the options, raising the message of a usage error.
MonteCarloRequest MonteCarloRequestOf(const MonteCarloArguments& parsed) {
    MonteCarloRequest request;
    request.Scour = parsed.Scour;
    for (const std::string& text : parsed.Vary) {
        request.Inputs.push_back(ParseMonteCarloInput(text));
    }
    if (!ReadWhole(parsed.Samples, request.Samples) || request.Samples <= 0) {
        RaiseMessage("--samples needs a whole number above 0: " + parsed.Samples);
    }
    if (!ReadWhole(parsed.Seed, request.Seed)) {
        RaiseMessage("--seed needs a whole number from 0 to 18446744073709551615: " + parsed.Seed);
    }
    // Without --jobs the text is empty and JobCount gives the machine's cores, so a 0 can only
    // mean a bad count.
    request.Jobs = JobCount(parsed.Jobs);
    if (request.Jobs == 0) {
        RaiseMessage("--jobs needs a whole number above 0: " + parsed.Jobs);
    }
    if (!parsed.Shard.empty()) {
        const size_t slash = parsed.Shard.find('/');
        const std::string_view shard(parsed.Shard);
        // "2/4" gives Shard 2 and Shards 4. "0/4", "5/4" and "3" are refused, and so is "1/2/3",
        // since what follows the first slash must be a whole number. 1 <= K <= M also keeps M, the
        // divisor that shares out the samples, above 0. The slash test must stay first, because
        // the substr calls need a real position.
        if (slash == std::string::npos || !ReadWhole(shard.substr(0, slash), request.Shard) ||
            !ReadWhole(shard.substr(slash + 1), request.Shards) || request.Shard < 1 ||
            request.Shard > request.Shards) {
            RaiseMessage("--shard needs K/M, whole numbers with 1 <= K <= M: " + parsed.Shard);
        }
    }
    CheckMonteCarloRequest(request);
    return request;
}

// Where the lines go: out, or the file through a safe save, in parts of about 64 KiB.
class TLineSink {
  public:
    // The stream is kept by reference and must outlive the sink; with a file name nothing is
    // written to it.
    TLineSink(std::ostream& out, const std::string& fileName) : out_(out) {
        if (!fileName.empty()) {
            file_ = std::make_unique<TSafeFileWriter>(fileName);
        }
    }

    void Add(const std::string& line) {
        pending_ += line;
        pending_ += '\n';
        // Lines gather until 65,536 bytes are reached, which spares a write per sample. No lock is
        // taken, so calls must come one at a time.
        if (pending_.size() >= (1 << 16)) {
            Flush();
        }
    }

    // Needed after the last line: it writes what is still pending and commits the file. A run that
    // raises never gets here, so its file is not committed.
    void Finish() {
        Flush();
        if (file_) {
            file_->Commit();
        }
    }

  private:
    void Flush() {
        if (file_) {
            file_->Write(pending_);
        } else if (!(out_ << pending_)) {
            RaiseMessage("Cannot write the output");
        }
        pending_.clear();
    }

    std::ostream& out_;
    std::unique_ptr<TSafeFileWriter> file_;
    std::string pending_;
};

// Raises "FILE would replace the input INPUT" when the output is one of the inputs.
void CheckNotAnInput(const std::string& output, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs) {
        std::error_code error;
        // equivalent compares the files themselves, so another path or a link to the same file is
        // found too. With an error code it does not throw: an output that does not exist yet gives
        // false and passes.
        if (!output.empty() && std::filesystem::equivalent(output, input, error)) {
            RaiseMessage(output + " would replace the input " + input);
        }
    }
}

struct SummaryArguments {
    std::vector<std::string> Files;
    std::vector<std::string> Thresholds;
    std::string Out;
};

bool ParseSummaryArguments(const std::vector<std::string>& args, SummaryArguments& summary) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--threshold" && i + 1 < args.size()) {
            summary.Thresholds.push_back(args[++i]);
        } else if (args[i] == "--out") {
            if (!TakeValue(args, i, summary.Out)) {
                return false;
            }
        } else if (args[i].starts_with("--")) {
            return false;
        } else {
            summary.Files.push_back(args[i]);
        }
    }
    return !summary.Files.empty();
}

}  // namespace

int MonteCarloCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    MonteCarloArguments parsed;
    if (!ParseMonteCarloArguments(args, parsed)) {
        return 2;
    }
    // A bad option is a usage error, found before the project is read.
    MonteCarloRequest request;
    try {
        request = MonteCarloRequestOf(parsed);
    } catch (const std::exception& e) {
        ReportFailure(e, err);
        return 2;
    }
    if (IsTerminal(err)) {
        request.Progress = [&err](long long done, long long total) {
            // The carriage return lets each count overwrite the last one; the line ends only when
            // done reaches total.
            err << "\rmontecarlo: " << done << " of " << total << " runs"
                << (done == total ? "\n" : "") << std::flush;
        };
    }
    MonteCarloResult result;
    try {
        CheckNotAnInput(parsed.Out, {parsed.Project});
        const Project project = ReadProjectArgument(parsed.Project);
        TLineSink sink(out, parsed.Out);
        // The header and the sample lines use this same list, which keeps their pier columns in
        // step.
        const std::vector<std::string> piers = SweepPierNames(project, request.Scour);
        sink.Add(MonteCarloCsvHeader(request.Inputs, request.Scour, piers));
        // The hook refers to sink and piers, which end with this block, so it may be called only
        // while RunMonteCarlo is running.
        request.Finished = [&](long long sample, const SweepRow& row) {
            sink.Add(MonteCarloCsvLine(sample, row, request.Scour, piers));
        };
        result = RunMonteCarlo(project, request);
        sink.Finish();
    } catch (const std::exception& e) {
        return ReportFailure(e.what(), err);
    }
    // Failed samples do not fail the command: their lines are in the CSV, and the code stays 0.
    if (result.Failed > 0) {
        err << "warning: " << result.Failed << " of " << result.Runs
            << " samples failed; their status says why\n";
    }
    return 0;
}

int MonteCarloSummaryCommand(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err) {
    SummaryArguments parsed;
    if (!ParseSummaryArguments(args, parsed)) {
        return 2;
    }
    std::vector<MonteCarloThreshold> thresholds;
    try {
        for (const std::string& text : parsed.Thresholds) {
            thresholds.push_back(ParseMonteCarloThreshold(text));
        }
    } catch (const std::exception& e) {
        ReportFailure(e, err);
        return 2;
    }
    std::string summary;
    try {
        CheckNotAnInput(parsed.Out, parsed.Files);
        std::vector<MonteCarloTable> tables;
        for (const std::string& file : parsed.Files) {
            tables.push_back(ReadMonteCarloCsv(file, ReadWholeFile(file)));
        }
        const MonteCarloTable merged = MergeMonteCarloTables(std::move(tables), parsed.Files);
        // Computed before the merged file is saved, so a failure in the statistics leaves no new
        // file. The output gets the summary only after the save has succeeded.
        summary = MonteCarloSummaryCsv(merged, thresholds);
        if (!parsed.Out.empty()) {
            WriteFileSafely(parsed.Out, MonteCarloCsvText(merged));
        }
    } catch (const std::exception& e) {
        return ReportFailure(e.what(), err);
    }
    out << summary;
    return 0;
}

}  // namespace brenvale
