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

void ScaleInflow(ProjectData& data, double factor) {
    data.ConstantDischarge *= factor;
    for (int i = 0; i < data.StreamHydrograph.Count; ++i) {
        data.StreamHydrograph.Col2[i] *= factor;
    }
}

// The project of one combination, collected for the mode.
void PrepareVariant(Project& project, const SweepRequest& request,
                    const std::vector<double>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (std::string* text = SweepInputText(project.Inputs, request.Inputs[i].Name)) {
            *text = ShortestNumber(values[i]);
        }
        if (request.Inputs[i].Name == "vcsoil") {
            // The value would go unused without the override.
            project.Inputs.OverrideVc = true;
        }
    }
    CollectForRun(project, request.Scour);
    for (size_t i = 0; i < values.size(); ++i) {
        if (request.Inputs[i].Name == "inflow") {
            ScaleInflow(project.Data, values[i]);
        }
    }
}

// The rows whose basin level search did not converge, as the run's warning counts them.
long long NonConvergedRows(const std::vector<RunWarning>& warnings) {
    for (const RunWarning& warning : warnings) {
        if (warning.Kind == RunWarningKind::NotConverged) {
            return warning.Rows;
        }
    }
    return 0;
}

// One run without report; nothing when the cancel flag stopped it.
std::optional<SweepRow> RunVariant(const Project& base, const SweepRequest& request,
                                   const std::vector<double>& values) {
    SweepRow result;
    result.Values = values;
    try {
        Project project = base;
        PrepareVariant(project, request, values);
        RoutingSummary routing;
        ScourSummary scour;
        SweepMaxima& maxima = result.Maxima;
        maxima.MaxBasinElevation = -1e20;
        RunHooks hooks;
        hooks.RoutingRow = [&](const RoutingStepResult& row) {
            AddToSummary(routing, row);
            KeepMaximum(maxima.MaxBasinElevation, row.BasinElevation);
        };
        hooks.ScourRow = [&](const ScourStepResult& row) {
            AddToSummary(scour, row);
            KeepMaximum(maxima.MaxBasinElevation, row.BasinElevation);
        };
        hooks.Cancel = request.Cancel;
        RunOutcome outcome;
        RunCollected(project.Inputs, project.Data, ReportInfo{}, hooks, outcome);
        if (outcome.Cancelled) {
            return std::nullopt;
        }
        const auto takeMaxima = [&maxima](const auto& summary) {
            maxima.MaxBridgeDischarge = summary.MaxBridgeDischarge;
            maxima.MaxWeirDischarge = summary.MaxWeirDischarge;
            maxima.MaxBridgeVelocity = summary.MaxBridgeVelocity;
            maxima.MaxTotalOutflow = summary.MaxTotalOutflow;
        };
        if (request.Scour) {
            takeMaxima(scour);
            // As the report: the bridge table's invert less the lowest new invert.
            maxima.MaxScour = project.Data.BridgeAreaTable.Col1[0] - scour.LowestInvert;
            maxima.FinalInvert = scour.FinalInvert;
        } else {
            takeMaxima(routing);
        }
        maxima.NonConvergedSteps = NonConvergedRows(outcome.Warnings);
        result.Ok = true;
        result.Status = "ok";
    } catch (const std::exception& e) {
        result.Maxima = SweepMaxima{};
        result.Status = e.what();
    }
    return result;
}

}  // namespace

SweepResult RunSweep(const Project& project, const SweepRequest& request) {
    const std::vector<std::vector<double>> combinations =
        SweepCombinations(request.Inputs, request.Scour);
    const long long total = static_cast<long long>(combinations.size());
    std::vector<std::optional<SweepRow>> rows(combinations.size());
    std::atomic<long long> next{0};
    std::atomic<bool> stopped{false};
    std::mutex progressLock;
    long long done = 0;
    auto work = [&] {
        for (;;) {
            if (stopped || (request.Cancel != nullptr && request.Cancel->load())) {
                return;
            }
            const long long index = next++;
            if (index >= total) {
                return;
            }
            rows[index] = RunVariant(project, request, combinations[index]);
            const std::lock_guard<std::mutex> lock(progressLock);
            ++done;
            if (request.Progress) {
                request.Progress(done, total);
            }
        }
    };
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
            stopped = true;
        }
    }
    if (failure.empty()) {
        work();
    }
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (!failure.empty()) {
        RaiseMessage("The sweep could not start its threads: " + failure);
    }
    SweepResult result;
    for (std::optional<SweepRow>& row : rows) {
        if (row) {
            result.Rows.push_back(std::move(*row));
        } else {
            result.Cancelled = true;
        }
    }
    return result;
}

std::vector<std::string> SweepResultNames(bool scour) {
    std::vector<std::string> names = {"max_bridge_discharge", "max_weir_discharge",
                                      "max_bridge_velocity",  "max_total_outflow",
                                      "max_basin_elevation",  "nonconverged_steps"};
    if (scour) {
        names.insert(names.end(), {"max_scour", "final_invert"});
    }
    return names;
}

std::vector<double> SweepResultValues(const SweepMaxima& m, bool scour) {
    std::vector<double> values = {m.MaxBridgeDischarge, m.MaxWeirDischarge,
                                  m.MaxBridgeVelocity,  m.MaxTotalOutflow,
                                  m.MaxBasinElevation,  static_cast<double>(m.NonConvergedSteps)};
    if (scour) {
        values.insert(values.end(), {m.MaxScour, m.FinalInvert});
    }
    return values;
}

std::vector<std::string> SweepColumnNames(const std::vector<SweepInput>& inputs, bool scour) {
    std::vector<std::string> names;
    for (const SweepInput& input : inputs) {
        names.push_back(input.Name);
    }
    for (const std::string& name : SweepResultNames(scour)) {
        names.push_back(name);
    }
    names.push_back("status");
    return names;
}

std::vector<std::string> SweepRowFields(const SweepRow& row, bool scour) {
    std::vector<std::string> fields;
    for (double value : row.Values) {
        fields.push_back(ShortestNumber(value));
    }
    const std::vector<std::string> names = SweepResultNames(scour);
    const std::vector<double> results = SweepResultValues(row.Maxima, scour);
    for (size_t i = 0; i < results.size(); ++i) {
        // The steps are counted: a whole number, never "1e+05".
        const bool count = names[i] == "nonconverged_steps";
        fields.push_back(!row.Ok ? ""
                         : count ? std::to_string(row.Maxima.NonConvergedSteps)
                                 : ShortestNumber(results[i]));
    }
    fields.push_back(row.Status);
    return fields;
}

std::string SweepCsvHeader(const std::vector<SweepInput>& inputs, bool scour) {
    return CsvLine(SweepColumnNames(inputs, scour));
}

std::string SweepCsvLine(const SweepRow& row, bool scour) {
    return CsvLine(SweepRowFields(row, scour));
}

std::string SweepCsv(const std::vector<SweepInput>& inputs, bool scour, const SweepResult& result) {
    std::string csv = SweepCsvHeader(inputs, scour) + '\n';
    for (const SweepRow& row : result.Rows) {
        csv += SweepCsvLine(row, scour) + '\n';
    }
    return csv;
}

int DefaultSweepJobs() {
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace brenvale
