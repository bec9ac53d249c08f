/*
 * Predicts the tide of a station and lists the stations, both as NumPy structured arrays. Predict
 * turns its times into UTC seconds, checks step, span and datum, builds a predictor and fills
 * three plain vectors with the GIL released, then copies them into the array's fields. Stations
 * filters the reference list, sorts it by distance when asked and cuts it to the limit, in that
 * order. Errors in what the user names are turned into InputError by the two helpers and by
 * Predict itself.
 */
#include "py_tide.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "project/project_data.h"
#include "py_errors.h"
#include "py_worker.h"
#include "tide/prediction.h"
#include "tide/station_search.h"
#include "tide/utc_time.h"

namespace py = pybind11;

namespace brenvale {

namespace {

// As many levels as brenvale-cli tide writes lines at most.
constexpr double MaxTideLevels = 10000000;

// A time given as an ISO text, a datetime (naive: UTC) or a numpy.datetime64, as seconds.
UtcSeconds TimeArgument(const py::handle& time, const char* what) {
    std::string text;
    const py::module_ numpy = py::module_::import("numpy");
    // All three forms are brought to a text, so that one parser decides what a valid time is.
    if (py::isinstance<py::str>(time)) {
        text = time.cast<std::string>();
    } else if (py::isinstance(time, numpy.attr("datetime64"))) {
        // The unit "s" writes a coarser value out to seconds, so a plain day becomes midnight, and
        // drops fractions of a finer one.
        text = py::str(numpy.attr("datetime_as_string")(time, py::arg("unit") = "s"));
    } else if (py::hasattr(time, "isoformat")) {
        // Fractions of a second are dropped, while the offset of a datetime with a zone stays in
        // the text for the parser. A datetime.date has isoformat too, but it takes no timespec, so
        // Python raises TypeError.
        text = py::str(time.attr("isoformat")(py::arg("timespec") = "seconds"));
    } else {
        throw py::type_error(std::string(what) +
                             " takes an ISO time text, a datetime or a numpy.datetime64");
    }
    const std::optional<UtcSeconds> seconds = TryParseIsoTime(text);
    if (!seconds) {
        RaiseInputError(std::string(what) + ": \"" + text +
                        "\" is not a date and time such as 2023-08-29T00:00Z");
    }
    return *seconds;
}

// The station a user names, its errors (no match, several) as InputError.
StationSummary Station(const std::string& text) {
    // Outside the try, so an error from loading the stations keeps its own type and does not
    // become an InputError.
    const std::vector<StationSummary>& stations = ReferenceStations();
    try {
        return ResolveStation(stations, text);
    } catch (const BrenvaleError& e) {
        RaiseInputError(e.what());
    }
}

py::array Predict(const std::string& stationText, const py::handle& startTime,
                  const py::handle& endTime, double step, const std::string& datumText,
                  bool metric) {
    const UtcSeconds start = TimeArgument(startTime, "start");
    const UtcSeconds end = TimeArgument(endTime, "end");
    // Written as a negation so that NaN, for which every comparison is false, is refused too;
    // infinity passes the first test and fails the second.
    if (!(step > 0) || !std::isfinite(step)) {
        throw py::value_error("step needs a number of hours above 0");
    }
    // An end equal to the start is allowed and gives one level.
    if (end < start) {
        throw py::value_error("The end " + FormatUtcTime(end) + " is before the start " +
                              FormatUtcTime(start));
    }
    // The 0.001 makes up for rounding in the division. For 1080 seconds and a step of 0.1, 0.3 /
    // 0.1 comes out just below 3 and would be cut to 2; with the addition there are 3 steps and so
    // 4 levels. The result stays a double, so that a tiny step cannot overflow an integer before
    // the limit below is tested.
    const double steps = std::floor(static_cast<double>(end - start) / 3600 / step + 0.001);
    // Tested before the vectors are allocated; the 1 is the level at the start itself.
    if (steps + 1 > MaxTideLevels) {
        throw py::value_error("The tide has more than 10000000 levels: use a larger step");
    }
    TideDatum datum = TideDatum::MLLW;
    try {
        datum = ParseTideDatum(datumText);
    } catch (const BrenvaleError& e) {
        RaiseInputError(e.what());
    }
    const TidePredictor predictor(ReadStationConstants(Station(stationText)), datum);
    const auto count = static_cast<size_t>(steps) + 1;
    std::vector<std::int64_t> times(count);
    std::vector<double> hours(count);
    std::vector<double> levels(count);
    std::atomic<bool> cancel{false};
    // The function runs without the GIL, so it may use only the vectors and the predictor, and no
    // Python object. The vectors have their full size beforehand.
    RunWithoutGil(
        [&] {
            for (size_t i = 0; i < count && !cancel; ++i) {
                // Multiplied afresh for each level, since adding the step again and again would
                // gather rounding errors.
                hours[i] = static_cast<double>(i) * step;
                // Times are whole seconds: a step of 0.3333 h puts the second level at 1199.88 s,
                // stored as 1200. The level is computed for that rounded time, while hours keeps
                // 0.3333.
                times[i] = start + static_cast<UtcSeconds>(std::llround(hours[i] * 3600));
                const double feet = predictor.LevelFt(static_cast<double>(times[i]));
                levels[i] = metric ? feet * MetresPerFoot : feet;
            }
        },
        cancel);
    const py::module_ numpy = py::module_::import("numpy");
    py::list fields;
    fields.append(py::make_tuple("datetime_utc", "<M8[s]"));
    fields.append(py::make_tuple("hours", "<f8"));
    fields.append(py::make_tuple(metric ? "level_m" : "level_ft", "<f8"));
    // The array starts with arbitrary contents, so all three fields have to be assigned below,
    // under the same names as in the dtype.
    py::array table = numpy.attr("empty")(count, numpy.attr("dtype")(fields));
    // The view takes the integers as they are, without conversion, so they have to be seconds
    // since 1970-01-01, which is where NumPy's datetime64 counts from.
    table[py::str("datetime_utc")] =
        py::array_t<std::int64_t>(static_cast<py::ssize_t>(count), times.data())
            .attr("view")("<M8[s]");
    table[py::str("hours")] = py::array_t<double>(static_cast<py::ssize_t>(count), hours.data());
    table[py::str(metric ? "level_m" : "level_ft")] =
        py::array_t<double>(static_cast<py::ssize_t>(count), levels.data());
    return table;
}

py::array Stations(const std::string& text, const std::optional<std::pair<double, double>>& near,
                   std::optional<int> limit) {
    // Also written as a negation, to refuse NaN. A longitude may be given as -76 or as 284.
    if (near && !(std::abs(near->first) <= 90 && std::abs(near->second) <= 360)) {
        throw py::value_error("near needs (latitude, longitude) in degrees");
    }
    if (limit && *limit < 1) {
        throw py::value_error("limit needs a whole number above 0");
    }
    std::vector<StationSummary> stations = FindStations(ReferenceStations(), text);
    if (near) {
        // Sorting has to come before the cut to the limit, or the limit would keep the first
        // stations of the list and not the nearest.
        stations = NearestStations(std::move(stations), near->first, near->second);
    }
    if (limit && stations.size() > static_cast<size_t>(*limit)) {
        stations.resize(static_cast<size_t>(*limit));
    }
    py::list records;
    // Starts at 1 so that a search that finds nothing still has a text format of some width.
    size_t longest = 1;
    for (const StationSummary& s : stations) {
        records.append(
            py::make_tuple(s.Id, s.Name, s.Latitude, s.Longitude, s.Datum, s.DatumOffsetFt));
        for (const std::string* word : {&s.Id, &s.Name, &s.Datum}) {
            // Measures characters, not UTF-8 bytes, because the width of a NumPy "U" format counts
            // characters. The three text fields share the longest width, as a shorter one would
            // cut texts off.
            longest = std::max(longest, py::len(py::str(*word)));
        }
    }
    const std::string textFormat = "<U" + std::to_string(longest);
    py::list fields;
    for (const char* name : {"id", "name", "latitude", "longitude", "datum", "datum_offset_ft"}) {
        const std::string field = name;
        const bool text = field == "id" || field == "name" || field == "datum";
        fields.append(py::make_tuple(name, text ? textFormat : std::string("<f8")));
    }
    const py::module_ numpy = py::module_::import("numpy");
    // The records are tuples because NumPy fills a structured dtype from tuples.
    return numpy.attr("array")(records, py::arg("dtype") = numpy.attr("dtype")(fields));
}

}  // namespace

void RegisterTide(py::module_& module) {
    py::module_ tide = module.def_submodule(
        "tide",
        "The astronomical tide of NOAA reference water-level stations, from their harmonic "
        "constants (Debian's xtide-data, or the .tcd file BRENVALE_TIDE_DATA names), as "
        "brenvale-cli stations and tide give it.");
    tide.def("predict", &Predict, py::arg("station"), py::arg("start"), py::arg("end"),
             py::arg("step"), py::arg("datum") = "MLLW", py::arg("metric") = false,
             "The astronomical tide of a station (its NOAA id, its name, or a part of its name "
             "only one station holds) from start to end every step hours, as brenvale-cli tide "
             "predicts it: start and end as ISO texts (\"2026-07-15T00:00Z\"; without a zone, "
             "UTC), datetimes (naive: UTC) or numpy.datetime64 (UTC). Returns a structured "
             "array of datetime_utc (datetime64[s]), hours (since start) and level_ft (level_m "
             "when metric) above the datum \"MLLW\" or \"MSL\", unrounded. An unknown station, "
             "datum or time raises InputError; a missing data file FileError; a time outside "
             "the file's years Error. The GIL is released while it computes and Ctrl+C stops "
             "it.");
    // One function and one text serve both brenvale.tide.stations and brenvale.stations, so the
    // two stay alike.
    const auto stations = [](const std::string& text,
                             const std::optional<std::pair<double, double>>& near,
                             std::optional<int> limit) { return Stations(text, near, limit); };
    const char* doc =
        "The reference water-level stations whose name holds text (any case) or whose NOAA id "
        "is text (every station for \"\"), as brenvale-cli stations lists them: in the file's "
        "order, or nearest first with near=(latitude, longitude) in degrees, at most limit. "
        "Returns a structured array of id, name, latitude, longitude (degrees east), datum and "
        "datum_offset_ft (mean sea level above the datum, ft).";
    tide.def("stations", stations, py::arg("text") = "", py::arg("near") = py::none(),
             py::arg("limit") = py::none(), doc);
    module.def("stations", stations, py::arg("text") = "", py::arg("near") = py::none(),
               py::arg("limit") = py::none(), doc);
}

}  // namespace brenvale
