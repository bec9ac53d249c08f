/*
 * Runs a project once for each combination of varied input values, spread over threads, and lays
 * the results out as CSV. RunSweep checks the pier names, tries to build tables that the runs can
 * share, then lets workers draw combination numbers from one atomic counter and store each result
 * in its own slot, so the output order does not depend on which thread finishes first. Each run
 * works on its own project copy and turns a std::exception into a row with its message. Result
 * names and values come from separate functions whose orders must match.
 */
#include "run/sweep.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "common/error.h"
#include "common/number_format.h"
#include "engine/run_steps.h"
#include "run/result_csv.h"
#include "run/run_command.h"

namespace brenvale {

namespace {

// Scales both the constant discharge and the hydrograph, so the factor holds for either source of
// stream flow: 1.5 turns 200 into 300. The hydrograph's times stay as they are.
void ScaleInflow(ProjectData& data, double factor) {
    data.ConstantDischarge *= factor;
    for (int i = 0; i < data.StreamHydrograph.Count; ++i) {
        data.StreamHydrograph.Col2[i] *= factor;
    }
}

// The project of one combination, collected for the mode.
void PrepareVariant(Project& project, const std::vector<std::string>& names,
                    const std::vector<double>& values, bool scour) {
    // The texts must be replaced before CollectForRun, which converts them into project.Data.
    for (size_t i = 0; i < values.size(); ++i) {
        if (std::string* text = SweepInputText(project.Inputs, names[i])) {
            *text = ShortestNumber(values[i]);
        }
        if (names[i] == "vcsoil") {
            // The value would go unused without the override.
            project.Inputs.OverrideVc = true;
        }
        if (names[i] == "slc") {
            // The swept change replaces the project's, typed or from a curve.
            project.Inputs.Tide.SeaLevel = "typed";
        }
    }
    CollectForRun(project, scour);
    // The factor multiplies collected numbers, not input text, so it has to wait until
    // CollectForRun has filled them.
    for (size_t i = 0; i < values.size(); ++i) {
        if (names[i] == "inflow") {
            ScaleInflow(project.Data, values[i]);
        }
    }
}

// The rows whose basin level search did not converge, as the run's warning counts them.
long long NonConvergedRows(const std::vector<RunWarning>& warnings) {
    // The watch gives at most one warning per kind, so the first match holds the full count;
    // without one, every row converged.
    for (const RunWarning& warning : warnings) {
        if (warning.Kind == RunWarningKind::NotConverged) {
            return warning.Rows;
        }
    }
    return 0;
}

// The largest local and total scour of each pier type so far.
void KeepPierMaxima(SweepMaxima& maxima, const ScourStepResult& row) {
    // resize fills only the elements it adds: the first row creates the low start values, and
    // later rows with as many piers keep the maxima reached so far.
    maxima.MaxPierScour.resize(row.Piers.size(), -1e20);
    maxima.MaxTotalScour.resize(row.Piers.size(), -1e20);
    for (size_t i = 0; i < row.Piers.size(); ++i) {
        KeepMaximum(maxima.MaxPierScour[i], row.Piers[i].Scour);
        // Both parts are taken from the same row: an invert lowered from 10 to 7 with 2 of pier
        // scour gives 5. Adding the two separate maxima could overstate it.
        KeepMaximum(maxima.MaxTotalScour[i], row.Invert - row.NewInvert + row.Piers[i].Scour);
    }
}

}  // namespace

void CheckPierInputs(const Project& project, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (name.starts_with(PierWidthPrefix)) {
            // SweepInputText hands out a pointer for writing, so the lookup works on a copy of the
            // const project's inputs.
            ProjectInputs inputs = project.Inputs;
            if (SweepInputText(inputs, name) == nullptr) {
                RaiseMessage("Unknown input to vary: " + name + " (the project has no pier type " +
                             name.substr(std::string(PierWidthPrefix).size()) + ")");
            }
        }
    }
}

std::vector<std::string> SweepPierNames(const Project& project, bool scour) {
    std::vector<std::string> names;
    if (scour) {
        for (const PierInputs& pier : project.Inputs.Piers) {
            names.push_back(pier.Name);
        }
    }
    return names;
}

std::optional<RunTables> SharedTables(const Project& project, const std::vector<std::string>& names,
                                      bool scour) {
    // One varied inflow rules sharing out, as its factor changes the data the tables are built
    // from.
    for (const std::string& name : names) {
        if (name == "inflow") {
            return std::nullopt;
        }
    }
    // A project that does not collect as it stands may do so once the varied values are in, so the
    // error is dropped here; a run that still fails reports it in its own row.
    try {
        Project collected = project;
        CollectForRun(collected, scour);
        return BuildRunTables(collected.Data);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<SweepRow> RunSweepVariant(const Project& base, const std::vector<std::string>& names,
                                        const std::vector<double>& values, bool scour,
                                        CancelFlag cancel, const RunTables* tables) {
    SweepRow result;
    // Set before the try block, so a failed row still shows which values it was run with.
    result.Values = values;
    try {
        Project project = base;
        PrepareVariant(project, names, values, scour);
        RoutingSummary routing;
        ScourSummary scourSummary;
        SweepMaxima& maxima = result.Maxima;
        // Starts far below real elevations, so a basin that stays under zero still gets its true
        // maximum.
        maxima.MaxBasinElevation = -1e20;
        RunHooks hooks;
        // The row functions write to locals of this call by reference; that holds because
        // RunCollected calls them on this same thread, before it returns.
        hooks.RoutingRow = [&](const RoutingStepResult& row) {
            AddToSummary(routing, row);
            KeepMaximum(maxima.MaxBasinElevation, row.BasinElevation);
        };
        hooks.ScourRow = [&](const ScourStepResult& row) {
            AddToSummary(scourSummary, row);
            KeepMaximum(maxima.MaxBasinElevation, row.BasinElevation);
            KeepPierMaxima(maxima, row);
        };
        hooks.Cancel = cancel;
        hooks.Tables = tables;
        RunOutcome outcome;
        RunCollected(project.Inputs, project.Data, ReportInfo{}, hooks, outcome);
        // A stopped run gives no row, since the maxima of part of a run would look like a full
        // result.
        if (outcome.Cancelled) {
            return std::nullopt;
        }
        // A generic lambda, because the two summaries are different types that share these member
        // names.
        const auto takeMaxima = [&maxima](const auto& summary) {
            maxima.MaxBridgeDischarge = summary.MaxBridgeDischarge;
            maxima.MaxWeirDischarge = summary.MaxWeirDischarge;
            maxima.MaxBridgeVelocity = summary.MaxBridgeVelocity;
            maxima.MaxTotalOutflow = summary.MaxTotalOutflow;
        };
        if (scour) {
            takeMaxima(scourSummary);
            // As the report: the bridge table's invert less the lowest new invert.
            maxima.MaxScour = project.Data.BridgeAreaTable.Col1[0] - scourSummary.LowestInvert;
            maxima.FinalInvert = scourSummary.FinalInvert;
        } else {
            takeMaxima(routing);
        }
        maxima.NonConvergedSteps = NonConvergedRows(outcome.Warnings);
        result.Ok = true;
        result.Status = "ok";
    } catch (const std::exception& e) {
        // Clears maxima gathered before the error, so a failed row carries no partial results.
        result.Maxima = SweepMaxima{};
        result.Status = e.what();
    }
    return result;
}

SweepResult RunSweep(const Project& project, const SweepRequest& request) {
    const std::vector<std::vector<double>> combinations =
        SweepCombinations(request.Inputs, request.Scour);
    const long long total = static_cast<long long>(combinations.size());
    std::vector<std::string> names;
    for (const SweepInput& input : request.Inputs) {
        names.push_back(input.Name);
    }
    // Needed before any run: PrepareVariant passes over a name without an input text, so an
    // unknown pier would otherwise give runs in which nothing varied.
    CheckPierInputs(project, names);
    const std::optional<RunTables> tables = SharedTables(project, names, request.Scour);
    std::vector<std::optional<SweepRow>> rows(combinations.size());
    std::atomic<long long> next{0};
    std::atomic<bool> stopped{false};
    std::mutex progressLock;
    long long done = 0;
    // Each worker takes the next index until none is left or a stop is seen. An index is handed
    // out once, so no two threads write the same slot and rows needs no lock; tables is shared but
    // passed as const.
    auto work = [&] {
        for (;;) {
            if (stopped || (request.Cancel != nullptr && request.Cancel->load())) {
                return;
            }
            const long long index = next++;
            if (index >= total) {
                return;
            }
            rows[index] = RunSweepVariant(project, names, combinations[index], request.Scour,
                                          request.Cancel, tables ? &*tables : nullptr);
            // The lock covers the count and the call together, so Progress sees done rise by one
            // each time and is not entered by two threads at once.
            const std::lock_guard<std::mutex> lock(progressLock);
            ++done;
            if (request.Progress) {
                request.Progress(done, total);
            }
        }
    };
    // More threads than runs would be idle: 8 jobs for 3 combinations become 3, the calling thread
    // and two helpers.
    const long long jobs = std::clamp<long long>(request.Jobs, 1, total);
    std::vector<std::thread> helpers;
    // A helper that cannot start ends the sweep with a message, once those started have
    // stopped.
    std::string failure;
    for (long long j = 1; j < jobs && failure.empty(); ++j) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error& e) {
            failure = e.what();
            // Makes the helpers already running quit before their next combination.
            stopped = true;
        }
    }
    if (failure.empty()) {
        work();
    }
    // Joining must come before the error is raised, as destroying a joinable std::thread ends the
    // program. It also makes the slots complete before they are read below.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (!failure.empty()) {
        RaiseMessage("The sweep could not start its threads: " + failure);
    }
    SweepResult result;
    result.PierNames = SweepPierNames(project, request.Scour);
    // An empty slot is a run that was stopped or not started. Finished runs are kept in
    // combination order even when the sweep was cancelled.
    for (std::optional<SweepRow>& row : rows) {
        if (row) {
            result.Rows.push_back(std::move(*row));
        } else {
            result.Cancelled = true;
        }
    }
    return result;
}

std::vector<std::string> SweepResultNames(bool scour, const std::vector<std::string>& piers) {
    // SweepResultValues must list its values in this same order, since SweepRowFields pairs the
    // two by index.
    std::vector<std::string> names = {"max_bridge_discharge", "max_weir_discharge",
                                      "max_bridge_velocity",  "max_total_outflow",
                                      "max_basin_elevation",  "nonconverged_steps"};
    if (scour) {
        names.insert(names.end(), {"max_scour", "final_invert"});
        for (const std::string& pier : piers) {
            names.push_back("max_pier_scour_" + pier);
            names.push_back("max_total_scour_" + pier);
        }
    }
    return names;
}

std::vector<double> SweepResultValues(const SweepMaxima& m, bool scour) {
    std::vector<double> values = {m.MaxBridgeDischarge, m.MaxWeirDischarge,
                                  m.MaxBridgeVelocity,  m.MaxTotalOutflow,
                                  m.MaxBasinElevation,  static_cast<double>(m.NonConvergedSteps)};
    if (scour) {
        values.insert(values.end(), {m.MaxScour, m.FinalInvert});
        // Local and total scour alternate per pier, as the names do; this relies on KeepPierMaxima
        // giving both vectors the same size.
        for (size_t i = 0; i < m.MaxPierScour.size(); ++i) {
            values.push_back(m.MaxPierScour[i]);
            values.push_back(m.MaxTotalScour[i]);
        }
    }
    return values;
}

std::vector<std::string> SweepColumnNames(const std::vector<SweepInput>& inputs, bool scour,
                                          const std::vector<std::string>& piers) {
    std::vector<std::string> names;
    for (const SweepInput& input : inputs) {
        names.push_back(input.Name);
    }
    for (const std::string& name : SweepResultNames(scour, piers)) {
        names.push_back(name);
    }
    names.push_back("status");
    return names;
}

std::vector<std::string> SweepRowFields(const SweepRow& row, bool scour,
                                        const std::vector<std::string>& piers) {
    std::vector<std::string> fields;
    for (double value : row.Values) {
        fields.push_back(ShortestNumber(value));
    }
    const std::vector<std::string> names = SweepResultNames(scour, piers);
    const std::vector<double> results = SweepResultValues(row.Maxima, scour);
    for (size_t i = 0; i < names.size(); ++i) {
        // The steps are counted: a whole number, never "1e+05".
        const bool count = names[i] == "nonconverged_steps";
        // Goes by the names, not the values, so the status stays in its column: a failed run, or
        // one with fewer pier results than names, gets empty fields.
        fields.push_back(!row.Ok || i >= results.size() ? ""
                         : count ? std::to_string(row.Maxima.NonConvergedSteps)
                                 : ShortestNumber(results[i]));
    }
    fields.push_back(row.Status);
    return fields;
}

std::string SweepCsvHeader(const std::vector<SweepInput>& inputs, bool scour,
                           const std::vector<std::string>& piers) {
    return CsvLine(SweepColumnNames(inputs, scour, piers));
}

std::string SweepCsvLine(const SweepRow& row, bool scour, const std::vector<std::string>& piers) {
    return CsvLine(SweepRowFields(row, scour, piers));
}

std::string SweepCsv(const std::vector<SweepInput>& inputs, bool scour, const SweepResult& result) {
    std::string csv = SweepCsvHeader(inputs, scour, result.PierNames) + '\n';
    for (const SweepRow& row : result.Rows) {
        csv += SweepCsvLine(row, scour, result.PierNames) + '\n';
    }
    return csv;
}

int DefaultSweepJobs() {
    // hardware_concurrency may return 0 when the number is not known, hence the lower bound.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace brenvale
