/*
 * Runs a project over every combination of varied inputs for Python and returns one structured
 * array. Sweep turns the vary dict into input ranges, checks them, copies the project and runs the
 * sweep with the GIL released; SweepArray then flattens the rows into doubles and a list of status
 * texts. The checks come first, so a bad range costs no run, and the Python array is built once
 * the GIL is held again.
 */
#include "py_sweep.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "common/error.h"
#include "py_arrays.h"
#include "py_errors.h"
#include "py_worker.h"
#include "run/sweep.h"

namespace py = pybind11;

namespace brenvale {

namespace {

// vary={"cd": (0.7, 0.9, 0.05), "inflow": "0.5:1.5:0.5"}: each input's FROM, TO and STEP as
// three numbers or as the command line's "FROM:TO:STEP".
std::vector<SweepInput> SweepInputs(const py::dict& vary) {
    std::vector<SweepInput> inputs;
    // A dict yields its keys in the order they were inserted, and that order decides which input
    // varies slowest.
    for (const auto& [key, value] : vary) {
        const std::string name = py::str(key);
        if (py::isinstance<py::str>(value)) {
            // A text range is joined with its name into the command line's form, such as
            // "inflow=0.5:1.5:0.5", and goes through that parser.
            inputs.push_back(ParseSweepInput(name + "=" + value.cast<std::string>()));
            continue;
        }
        const auto range = value.cast<std::vector<double>>();
        if (range.size() != 3) {
            throw py::value_error("vary[\"" + name +
                                  "\"] takes (FROM, TO, STEP) or \"FROM:TO:STEP\"");
        }
        inputs.push_back({name, range[0], range[1], range[2]});
    }
    return inputs;
}

// The sweep's CSV as a structured array: the inputs' and the results' fields float64 (a failed
// run's results NaN), then "status" as text.
py::array SweepArray(const std::vector<SweepInput>& inputs, bool scour, const SweepResult& result) {
    std::vector<std::string> names = SweepColumnNames(inputs, scour, result.PierNames);
    names.pop_back();  // the status
    // What remains besides the inputs is the number of result columns. Two inputs without scour
    // give 9 names, 8 without the status, and so 6 results.
    const size_t results = names.size() - inputs.size();
    std::vector<double> values;
    values.reserve(result.Rows.size() * names.size());
    std::vector<std::string> statuses;
    for (const SweepRow& row : result.Rows) {
        // Each row has to add exactly one value per name, inputs first, because the records are
        // cut from this flat list by position.
        values.insert(values.end(), row.Values.begin(), row.Values.end());
        AppendSweepResults(row, scour, results, values);
        statuses.push_back(row.Status);
    }
    return StatusRecords(names, 0, values, statuses);
}

py::array Sweep(const Project& project, const py::dict& vary, bool scour, std::optional<int> jobs) {
    SweepRequest request;
    request.Scour = scour;
    request.Jobs = jobs.value_or(DefaultSweepJobs());
    if (request.Jobs < 1) {
        throw py::value_error("jobs needs a whole number above 0: " + std::to_string(request.Jobs));
    }
    // A bad variation is refused before any run, as the command line refuses it.
    try {
        request.Inputs = SweepInputs(vary);
        // Called for its checks alone, and the combinations are dropped. It also covers ranges
        // given as three numbers, which did not pass through the text parser. A py::value_error
        // from SweepInputs is not caught here and reaches Python as ValueError.
        SweepCombinations(request.Inputs, request.Scour);
    } catch (const BrenvaleError& e) {
        RaiseInputError(e.what());
    }
    // Copied while the GIL is still held, since other Python threads may change the project once
    // it is released.
    const Project copy = project;
    std::atomic<bool> cancel{false};
    request.Cancel = &cancel;
    SweepResult result;
    RunWithoutGil([&] { result = RunSweep(copy, request); }, cancel);
    return SweepArray(request.Inputs, scour, result);
}

}  // namespace

void RegisterSweep(py::module_& module) {
    module.def("sweep", &Sweep, py::arg("project"), py::arg("vary"), py::arg("scour") = false,
               py::arg("jobs") = py::none(),
               "Runs the project once per combination of the varied inputs, as brenvale-cli "
               "sweep does, on jobs threads (default: the cores). vary maps each input's name "
               "(start, end, step, headwater, amplitude, mean, period, peak, discharge, cd, cw, "
               "inflow; with scour=True also d50, width, vcsoil, rate) to (FROM, TO, STEP) or "
               "\"FROM:TO:STEP\"; the first varies slowest. Returns a structured array like the "
               "sweep's CSV: the inputs' values, max_bridge_discharge, max_weir_discharge, "
               "max_bridge_velocity, max_total_outflow, max_basin_elevation, nonconverged_steps "
               "(and max_scour, final_invert, and for each pier type max_pier_scour_NAME and "
               "max_total_scour_NAME) as float64, NaN for a failed run, and status "
               "(\"ok\" or the run's error). The GIL is released while it runs and Ctrl+C stops "
               "it (KeyboardInterrupt). A bad variation raises InputError.");
}

}  // namespace brenvale
