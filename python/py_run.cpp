/*
 * Runs a project for Python and hands back its rows, maxima, warnings and report text as one
 * result object. Run collects the inputs in a private copy, attaches a RowCollector to the run's
 * hooks and starts the run with the GIL released; the hooks fill plain C++ containers, and Python
 * objects are built from them once the run has returned. The copy has to be collected before its
 * columns are asked for, and it has to outlive the collector, which keeps a reference to its data.
 * WriteCsv later works from the finished array alone.
 */
#include "py_run.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/safe_file.h"
#include "engine/run_steps.h"
#include "engine/tidal_stepper.h"
#include "py_arrays.h"
#include "py_worker.h"
#include "run/result_csv.h"
#include "run/run_command.h"
#include "run/sweep.h"

namespace py = pybind11;

namespace brenvale {

namespace {

// What brenvale.run returns.
struct RunResult {
    // One record per row, holding nothing but doubles side by side; WriteCsv reads the memory on
    // that condition.
    py::array Rows;
    py::dict Summary;
    py::list Warnings;
    // Without a value when the run was asked for no report, which Python sees as None.
    std::optional<std::string> Report;
};

// NotConverged leaves the switch and takes the last return, as would a kind that has no case here.
// The texts are what Python callers compare with, so changing one changes the interface.
const char* WarningKindName(RunWarningKind kind) {
    switch (kind) {
        case RunWarningKind::BasinAboveTable:
            return "basin_above_table";
        case RunWarningKind::BridgeAboveTable:
            return "bridge_above_table";
        case RunWarningKind::HydrographEnded:
            return "hydrograph_ended";
        case RunWarningKind::LiveBed:
            return "live_bed";
        case RunWarningKind::NotConverged:
            break;
    }
    return "not_converged";
}

// The run's rows as their CSV values and its maxima as a sweep takes them, gathered on the
// thread that runs.
class RowCollector {
  public:
    RowCollector(const ProjectData& data, size_t columns) : data_(data), columns_(columns) {
        // Starts far below any real elevation, so that a basin that stays below zero still gets
        // its own maximum and not 0.
        maxima_.MaxBasinElevation = -1e20;
    }
    // The hooks capture this, so the collector must stay where it is until the run has ended. They
    // run without the GIL and may touch C++ data only. Each call must append as many values as
    // there are columns, or all later records shift.
    void Attach(RunHooks& hooks) {
        const bool hydrograph = data_.FlowOption == StreamFlowOption::GivenHydrograph;
        hooks.RoutingRow = [this, hydrograph](const RoutingStepResult& row) {
            Reserve();
            AppendRoutingCsvValues(row, hydrograph, values_);
            AddToSummary(routing_, row);
            KeepMaximum(maxima_.MaxBasinElevation, row.BasinElevation);
        };
        hooks.ScourRow = [this](const ScourStepResult& row) {
            Reserve();
            AppendScourCsvValues(row, values_);
            AddToSummary(scour_, row);
            KeepMaximum(maxima_.MaxBasinElevation, row.BasinElevation);
        };
    }
    std::vector<double>& Values() { return values_; }
    // Meant for the time after the run, when the summaries are complete. The generic lambda lets
    // the routing and the scour summary, two types with the same member names, fill the same four
    // maxima.
    SweepMaxima Maxima(const RunOutcome& outcome) {
        const auto take = [this](const auto& summary) {
            maxima_.MaxBridgeDischarge = summary.MaxBridgeDischarge;
            maxima_.MaxWeirDischarge = summary.MaxWeirDischarge;
            maxima_.MaxBridgeVelocity = summary.MaxBridgeVelocity;
            maxima_.MaxTotalOutflow = summary.MaxTotalOutflow;
        };
        if (data_.ScourMode) {
            take(scour_);
            // The scour depth is the first elevation of the bridge area table less the lowest
            // invert reached: a table starting at -10 and a lowest invert of -14 give 4.
            maxima_.MaxScour = data_.BridgeAreaTable.Col1[0] - scour_.LowestInvert;
            maxima_.FinalInvert = scour_.FinalInvert;
        } else {
            take(routing_);
        }
        // The count of steps that did not converge comes from the warning's rows; without such a
        // warning it keeps its initial value.
        for (const RunWarning& warning : outcome.Warnings) {
            if (warning.Kind == RunWarningKind::NotConverged) {
                maxima_.NonConvergedSteps = warning.Rows;
            }
        }
        return maxima_;
    }

  private:
    // Room for every row at the first one (the run's checks have passed by then), so that the
    // numbers are never moved while the run grows.
    void Reserve() {
        if (values_.empty()) {
            // Sized as one row more than the step count: 100 steps and 12 columns reserve 1212
            // doubles. The test for an empty vector makes this happen before the first row alone.
            values_.reserve(static_cast<size_t>(RoutingStepCount(data_) + 1) * columns_);
        }
    }

    const ProjectData& data_;
    size_t columns_;
    std::vector<double> values_;
    RoutingSummary routing_;
    ScourSummary scour_;
    SweepMaxima maxima_;
};

RunResult Run(const Project& project, bool scour, const std::optional<std::string>& timeStamp,
              bool report) {
    // Collecting writes into the project it is given, so it works on a copy. That also keeps the
    // run apart from changes other Python threads make to the caller's project while the GIL is
    // released.
    auto copy = std::make_unique<Project>(project);
    CollectForRun(*copy, scour);
    const std::vector<std::string> columns = ResultCsvColumns(copy->Data);
    RowCollector collector(copy->Data, columns.size());
    RunHooks hooks;
    collector.Attach(hooks);
    std::string text;
    if (report) {
        // The hook is set for a report alone; text is a local that the lambda refers to, so it has
        // to live until the run is over.
        hooks.Lines = [&text](const std::string& line) {
            text += line;
            text += '\n';
        };
    }
    // The run sees this flag through the hooks and RunWithoutGil gets the same one, which is how
    // an interrupt reaches the run. It is declared before the call because both hold it by address
    // or reference.
    std::atomic<bool> cancel{false};
    hooks.Cancel = &cancel;
    ReportInfo info;
    info.TimeStamp = timeStamp.value_or(CurrentTimeStamp());
    RunOutcome outcome;
    RunWithoutGil([&] { RunCollected(copy->Inputs, copy->Data, info, hooks, outcome); }, cancel);

    RunResult result;
    const SweepMaxima maxima = collector.Maxima(outcome);
    const std::vector<std::string> names = SweepResultNames(scour);
    const std::vector<double> values = SweepResultValues(maxima, scour);
    for (size_t i = 0; i < names.size(); ++i) {
        // Taken from the maxima and not from the list of doubles, so that Python gets the count in
        // its own type. The names and values are matched by position and have to come in the same
        // order.
        if (names[i] == "nonconverged_steps") {
            result.Summary[py::str(names[i])] = maxima.NonConvergedSteps;
        } else {
            result.Summary[py::str(names[i])] = values[i];
        }
    }
    for (const RunWarning& warning : outcome.Warnings) {
        py::dict entry;
        entry["kind"] = WarningKindName(warning.Kind);
        entry["first_time"] = warning.FirstTime;
        entry["rows"] = warning.Rows;
        entry["text"] = warning.Text;
        result.Warnings.append(entry);
    }
    // The values are moved out, so the collector's rows must not be used after this line.
    result.Rows = FloatRecords(columns, std::move(collector.Values()));
    result.Rows.attr("flags").attr("writeable") = false;
    if (report) {
        result.Report = std::move(text);
    }
    return result;
}

// The rows as brenvale-cli run --csv writes them: a NaN is an empty field.
void WriteCsv(const RunResult& result, const std::string& fileName) {
    const py::tuple names = result.Rows.dtype().attr("names");
    std::vector<std::string> columns;
    for (const py::handle& name : names) {
        columns.push_back(name.cast<std::string>());
    }
    const auto records = static_cast<size_t>(result.Rows.shape(0));
    // The cells are read as one flat block, record after record: with 12 columns, record 2 and
    // column 3, both counted from 0, are cell 2 * 12 + 3 = 27.
    const auto* cells = static_cast<const double*>(result.Rows.data());
    TSafeFileWriter file(fileName);
    std::string buffer = CsvLine(columns) + '\n';
    std::vector<std::string> fields(columns.size());
    for (size_t i = 0; i < records; ++i) {
        for (size_t j = 0; j < columns.size(); ++j) {
            const double value = cells[i * columns.size() + j];
            fields[j] = std::isnan(value) ? std::string() : ShortestNumber(value);
        }
        buffer += CsvLine(fields);
        buffer += '\n';
        // Writing in pieces of about 1 MiB keeps a long table from being held as text in full. The
        // header sits in the buffer from the start, so a result without rows still writes it.
        if (buffer.size() >= (1 << 20)) {
            file.Write(buffer);
            buffer.clear();
        }
    }
    // Writes what is left below the limit; Commit has to follow the last piece.
    file.Write(buffer);
    file.Commit();
}

}  // namespace

void RegisterRun(py::module_& module) {
    // No constructor is bound, so Python gets a RunResult from run alone. The attributes cannot be
    // replaced, but the summary dict and the warnings list themselves can still be changed by the
    // caller.
    py::class_<RunResult>(module, "RunResult", "The result of brenvale.run.")
        .def_readonly("rows", &RunResult::Rows,
                      "The result table: a read-only NumPy structured array, a record per report "
                      "row, its fields (float64) named as the CSV's columns (\"Time (hrs)\", "
                      "\"Basin EL. (ft)\", ...), values unrounded; \"Critical depth\" is NaN where "
                      "the flow is not critical, \"Converged\" 1 or 0.")
        .def_readonly("summary", &RunResult::Summary,
                      "The maxima as a dict: max_bridge_discharge, max_weir_discharge, "
                      "max_bridge_velocity, max_total_outflow, max_basin_elevation, "
                      "nonconverged_steps, and after a scour run max_scour and final_invert.")
        .def_readonly("warnings", &RunResult::Warnings,
                      "What the rows show that the report does not say: a dict per kind with "
                      "kind (basin_above_table, bridge_above_table, hydrograph_ended, "
                      "not_converged), first_time (h), rows and text.")
        .def_readonly("report", &RunResult::Report,
                      "The report text, as brenvale-cli run writes it (lines ending with LF); "
                      "None after run(..., report=False).")
        .def("to_csv", &WriteCsv, py::arg("path"),
             "Writes the rows as brenvale-cli run --csv does, replacing the file safely.")
        .def("__repr__", [](const RunResult& result) {
            return "<brenvale.RunResult of " + std::to_string(result.Rows.shape(0)) + " rows>";
        });
    module.def("run", &Run, py::arg("project"), py::arg("scour") = false,
               py::arg("timestamp") = py::none(), py::arg("report") = true,
               "Runs the project as brenvale-cli run does (with scour=True the scour run): the "
               "inputs are collected from a copy, the project itself is left as it is. timestamp "
               "is the report's time stamp (default: now). report=False drops the report text, "
               "which a long run then need not format. The GIL is released while the run goes "
               "and Ctrl+C stops it (KeyboardInterrupt). Raises InputError for an input that "
               "does not convert and Error for a run that fails, with the program's message.");
}

}  // namespace brenvale
