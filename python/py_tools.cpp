/*
 * Offers the hydrograph generator, the bridge table generator and the HEC-RAS import to Python as
 * plain functions. Numbers given by the caller are first turned into texts, because the generators
 * take their inputs as texts, and the rows they return are parsed back into arrays of doubles by
 * GeneratedRows. Nothing is kept between calls.
 */
#include "py_tools.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <vector>

#include "geometry/bridge_file.h"
#include "geometry/hecras_import.h"
#include "geometry/table_generation.h"
#include "hydro/hydrograph_generator.h"
#include "py_arrays.h"

namespace py = pybind11;

namespace brenvale {

namespace {

// Generated rows hold the generator's own number texts.
py::array_t<double> GeneratedRows(const std::vector<GridRow>& rows) {
    // One message for each of the two columns, for a text that does not convert.
    const std::string messages[2] = {"Error in input data", "Error in input data"};
    return TableArray(rows, messages);
}

// A region as its list position 1..5 or its name as listed ("Piedmont").
int RegionIndex(const py::handle& region) {
    if (py::isinstance<py::str>(region)) {
        const std::string name = region.cast<std::string>();
        const int index = RegionIndexOfText(name);
        // Listed positions start at 1, so 0 is free to mean that the name is not in the list.
        if (index == 0) {
            throw py::value_error("Unknown region: " + name);
        }
        return index;
    }
    // A number is passed on as it is; a value that cannot become an int raises an exception in the
    // cast.
    return region.cast<int>();
}

py::tuple Hydrograph(const py::handle& area, const py::handle& rain, const py::handle& cn,
                     const py::handle& tc, const py::handle& dt, const py::handle& base,
                     const py::handle& region, bool metric) {
    HydrographInputTexts texts;
    // The second argument names the input, so that an error can say which one was wrong. Each
    // input may be a number or a text.
    texts.Area = InputText(area, "area");
    texts.Rainfall = InputText(rain, "rain");
    texts.CurveNumber = InputText(cn, "cn");
    texts.Tc = InputText(tc, "tc");
    texts.TimeStep = InputText(dt, "dt");
    texts.BaseFlow = InputText(base, "base");
    texts.Region = RegionIndex(region);
    texts.Metric = metric;
    const GeneratedHydrograph hydrograph = GenerateHydrograph(texts);
    py::object warning = py::none();
    // The generator marks the lack of a warning with an empty text; Python gets None for it, so
    // the third item can be tested with "is None".
    if (!hydrograph.Warning.empty()) {
        warning = py::str(hydrograph.Warning);
    }
    return py::make_tuple(hydrograph.PeakDischarge, GeneratedRows(hydrograph.Rows), warning);
}

py::tuple BridgeTables(const std::string& fileName, const py::handle& step) {
    GeneratedTables tables;
    // C++ leaves open which argument is evaluated first, so when both the file and the step are
    // bad, either error may be the one raised. GenerateTables fills both tables through its last
    // argument.
    GenerateTables(ReadBridgeFile(fileName), InputText(step, "step"), tables);
    return py::make_tuple(GeneratedRows(tables.Roadway), GeneratedRows(tables.BridgeOpening));
}

std::string ImportHecRas(const std::string& fileName, const std::optional<py::object>& station) {
    std::optional<std::string> stationText;
    // None arrives here as an empty optional and stays one, which keeps "no station given" apart
    // from any station text.
    if (station) {
        stationText = InputText(*station, "station");
    }
    const THECRasGeometry geometry(fileName);
    std::string text;
    for (const std::string& line : BridgeFileLines(
             ImportBridgeTexts(geometry, ChosenBridge(geometry, stationText, "station=")))) {
        // Each line gets its line feed, the last one too, so the text can be written to a file
        // unchanged.
        text += line + '\n';
    }
    return text;
}

}  // namespace

void RegisterTools(py::module_& module) {
    module.def("hydrograph", &Hydrograph, py::arg("area"), py::arg("rain"), py::arg("cn"),
               py::arg("tc"), py::arg("dt"), py::arg("base"),
               py::arg("region") = py::int_(DefaultRegionIndex), py::arg("metric") = false,
               "The SCS storm hydrograph of one drainage area, as brenvale-cli hydrograph makes "
               "it: area (mi^2, km^2 when metric), 24-hour rainfall (in, mm), curve number, time "
               "of concentration and time step (h), base flow (cfs, cms) as numbers or texts, "
               "region 1..5 or its name (\"Eastern Coastal Plain\", \"Western Coastal Plain\", "
               "\"Piedmont\", \"Blue Ridge\", \"Appalachian\"). Returns (peak discharge in cfs, "
               "rows as an array of (time, discharge), the warning text or None). A text that "
               "does not convert raises InputError.");
    // The default step goes through InputText like a step the caller gives.
    module.def("bridge_tables", &BridgeTables, py::arg("brf_path"), py::arg("step") = 1.0,
               "The roadway profile and the bridge opening table of a bridge/roadway file with "
               "the elevation step, as brenvale-cli tables generates them: (roadway, opening), "
               "each an array of two columns.");
    module.def("import_hecras", &ImportHecRas, py::arg("prj_path"), py::arg("station") = py::none(),
               "The bridge of a HEC-RAS project (the one at river station station when there are "
               "several) as the text of a bridge/roadway file, as brenvale-cli import-hecras "
               "writes it.");
}

}  // namespace brenvale
