/*
 * Turns the arguments of one Python call into a MonteCarloRequest, runs it and returns a
 * structured array. Arguments are checked while the GIL is held, so a refused one raises before
 * any run starts. The runs then work on a private copy of the project with the GIL released, and a
 * callback in the request gathers each finished sample into a SampleTable. That table becomes the
 * array, after a warning if samples failed.
 */
#include "py_montecarlo.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/number_parse.h"
#include "py_arrays.h"
#include "py_errors.h"
#include "py_worker.h"
#include "run/monte_carlo.h"

namespace py = pybind11;

namespace brenvale {

namespace {

// vary={"d50": "lognormal:0.003:0.5@0:", "cd": "normal:0.8:0.05@0:1"}: each input's DIST as
// the command line takes it, in the order given (a sample's values depend on it).
std::vector<MonteCarloInput> MonteCarloInputs(const py::dict& vary) {
    std::vector<MonteCarloInput> inputs;
    for (const auto& [key, value] : vary) {
        const std::string name = py::str(key);
        if (!py::isinstance<py::str>(value)) {
            throw py::type_error("vary[\"" + name +
                                 "\"] takes a distribution as a text, such as "
                                 "\"normal:0.8:0.05@0:1\"");
        }
        // Joined into the command's form: "d50" with "lognormal:0.003:0.5@0:" is parsed as
        // "d50=lognormal:0.003:0.5@0:". A BrenvaleError from here is caught in MonteCarlo.
        inputs.push_back(ParseMonteCarloInput(name + "=" + value.cast<std::string>()));
    }
    return inputs;
}

// The seed as the command line takes it: a whole number from 0 to 2^64 - 1.
std::uint64_t Seed(const py::object& given) {
    // Takes ints and objects with __index__, and sets TypeError for a float such as 1.0, so no
    // seed is rounded silently.
    PyObject* index = PyNumber_Index(given.ptr());
    if (index == nullptr) {
        throw py::error_already_set();
    }
    const auto seed = py::reinterpret_steal<py::int_>(index);
    const py::int_ zero(0);
    const py::int_ top(py::reinterpret_steal<py::object>(PyLong_FromUnsignedLongLong(UINT64_MAX)));
    // Compared as Python ints, which have no size limit, so -1 and 2^64 raise ValueError here
    // instead of failing in the cast below.
    if (seed < zero || seed > top) {
        throw py::value_error("seed needs a whole number from 0 to 18446744073709551615: " +
                              std::string(py::str(given)));
    }
    return seed.cast<std::uint64_t>();
}

// shard=(K, M) or "K/M".
void TakeShard(const py::object& shard, MonteCarloRequest& request) {
    if (shard.is_none()) {
        return;
    }
    std::vector<long long> parts;
    if (py::isinstance<py::str>(shard)) {
        const std::string text = shard.cast<std::string>();
        const size_t slash = text.find('/');
        // Without a slash, find gives npos: k reads the whole text, m stays empty, and parts is
        // left empty for the size test below to refuse. "2/8" gives {2, 8}.
        const auto k = TryParseInteger(text.substr(0, std::min(slash, text.size())));
        const auto m =
            slash == std::string::npos ? std::nullopt : TryParseInteger(text.substr(slash + 1));
        if (k && m) {
            parts = {*k, *m};
        }
    } else {
        parts = shard.cast<std::vector<long long>>();
    }
    // The size is tested first because it guards the indexing. With 1 <= K <= M <= INT32_MAX both
    // casts to int keep their value.
    if (parts.size() != 2 || parts[0] < 1 || parts[0] > parts[1] || parts[1] > INT32_MAX) {
        throw py::value_error("shard needs (K, M) or \"K/M\", whole numbers with 1 <= K <= M: " +
                              std::string(py::str(shard)));
    }
    request.Shard = static_cast<int>(parts[0]);
    request.Shards = static_cast<int>(parts[1]);
}

// The sample lines the runs give, in the order of the samples, as the array's numbers.
struct SampleTable {
    std::vector<std::string> Names;  // sample, the inputs, the results
    // Flat, record after record: a sample must add exactly Names.size() numbers, or all later
    // records would shift.
    std::vector<double> Values;
    std::vector<std::string> Statuses;
};

py::array MonteCarlo(const Project& project, const py::dict& vary, long long samples,
                     const py::object& seed, bool scour, std::optional<int> jobs,
                     const py::object& shard) {
    MonteCarloRequest request;
    request.Scour = scour;
    request.Samples = samples;
    request.Seed = Seed(seed);
    request.Jobs = jobs.value_or(DefaultSweepJobs());
    if (request.Jobs < 1) {
        throw py::value_error("jobs needs a whole number above 0: " + std::to_string(request.Jobs));
    }
    if (samples < 1) {
        throw py::value_error("samples needs a whole number above 0: " + std::to_string(samples));
    }
    TakeShard(shard, request);
    // A bad distribution is refused before any run, as the command line refuses it.
    try {
        request.Inputs = MonteCarloInputs(vary);
        CheckMonteCarloRequest(request);
    } catch (const BrenvaleError& e) {
        // Raised as InputError directly, since the module's translator picks the class from the
        // message's words and could choose the base Error.
        RaiseInputError(e.what());
    }
    SampleTable table;
    table.Names = {"sample"};
    for (const MonteCarloInput& input : request.Inputs) {
        table.Names.push_back(input.Name);
    }
    const std::vector<std::string> results = SweepResultNames(scour);
    table.Names.insert(table.Names.end(), results.begin(), results.end());
    // Holds table and results by reference, so both must outlive the runs. It touches no Python
    // object and takes no lock, so it relies on calls coming one at a time and in sample order.
    // With two inputs and six results a sample adds 1 + 2 + 6 = 9 numbers.
    request.Finished = [&table, &results, scour](long long sample, const SweepRow& row) {
        table.Values.push_back(static_cast<double>(sample));
        table.Values.insert(table.Values.end(), row.Values.begin(), row.Values.end());
        AppendSweepResults(row, scour, results.size(), table.Values);
        table.Statuses.push_back(row.Status);
    };
    // Other Python threads can change the project while the GIL is released; the copy keeps every
    // sample on the same base inputs.
    const Project copy = project;
    std::atomic<bool> cancel{false};
    request.Cancel = &cancel;
    MonteCarloResult outcome;
    RunWithoutGil([&] { outcome = RunMonteCarlo(copy, request); }, cancel);
    if (outcome.Failed > 0) {
        const std::string note = std::to_string(outcome.Failed) + " of " +
                                 std::to_string(outcome.Runs) +
                                 " samples failed; their status says why";
        // Nonzero means the warning filters turned the warning into an exception that is already
        // set; the caller then gets no array.
        if (PyErr_WarnEx(PyExc_RuntimeWarning, note.c_str(), 1) != 0) {
            throw py::error_already_set();
        }
    }
    // The 1 makes the sample number int64; it was held as a double, exact up to 2^53.
    return StatusRecords(table.Names, 1, table.Values, table.Statuses);
}

}  // namespace

void RegisterMonteCarlo(py::module_& module) {
    // jobs and shard default to None, which MonteCarlo reads as the default thread count and as no
    // shard.
    module.def(
        "montecarlo", &MonteCarlo, py::arg("project"), py::arg("vary"), py::arg("samples"),
        py::arg("seed"), py::arg("scour") = false, py::arg("jobs") = py::none(),
        py::arg("shard") = py::none(),
        "Runs the project once per sample with the varied inputs drawn from their "
        "distributions, as brenvale-cli montecarlo does, on jobs threads (default: the cores). "
        "vary maps each input's name (as for sweep, with slc and tide_shift) to its "
        "distribution as a text: \"normal:MEAN:SD\", \"lognormal:MEDIAN:COV\", "
        "\"uniform:LOW:HIGH\" or \"triangular:LOW:MODE:HIGH\", each optionally followed by "
        "\"@LOW:HIGH\" to keep the values within bounds (an empty bound is open: \"@0:\"). "
        "Sample i's values depend only on seed (0 to 2**64 - 1), i and the vary list in its "
        "order, never on jobs or shard. shard=(K, M) or \"K/M\" runs only the samples i with "
        "i mod M = K - 1. Returns a structured array like the command's CSV, a record per "
        "sample in the order of the samples: sample (int64), the sampled values, "
        "max_bridge_discharge, max_weir_discharge, max_bridge_velocity, max_total_outflow, "
        "max_basin_elevation, nonconverged_steps (and max_scour, final_invert) as float64, NaN "
        "for a failed sample, and status (\"ok\" or the run's error); failed samples also "
        "raise a RuntimeWarning saying how many. The GIL is released while it runs and Ctrl+C "
        "stops it (KeyboardInterrupt). A bad distribution or input name raises InputError with "
        "the command's message.");
}

}  // namespace brenvale
