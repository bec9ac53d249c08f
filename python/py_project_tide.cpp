/*
 * Gives Python's Project class its tide properties: a text property for each entry of one table of
 * names and member pointers, a switch, and the tide table as a two-column array. DefineTideInputs
 * walks that table to define the properties and adds their names to the caller's lists, while
 * FindTideTextInput searches the same table by name. The text setters store texts, and the tide
 * table's texts are parsed into numbers when it is read.
 */
#include <pybind11/numpy.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/error.h"
#include "common/number_parse.h"
#include "py_arrays.h"
#include "py_project_parts.h"
#include "tide/tide_table.h"

namespace py = pybind11;

namespace brenvale {

namespace {

// An entry here is enough to get a property, a listed name and a lookup result. The third text is
// nullptr for the entries that hold a word or a time and set for those that hold a number.
const TideTextInput TideTextInputs[] = {
    {"tide_station", &TideInputs::Station, nullptr},
    {"tide_start", &TideInputs::StationStart, nullptr},
    {"tide_datum", &TideInputs::Datum, nullptr},
    {"tide_datum_offset", &TideInputs::DatumOffset, "Station datum offset"},
    {"sea_level", &TideInputs::SeaLevel, nullptr},
    {"sea_level_value", &TideInputs::SeaLevelValue, "Sea-level change"},
    {"sea_level_curve", &TideInputs::SeaLevelCurve, nullptr},
    {"sea_level_rate", &TideInputs::SeaLevelRate, "Sea-level rate"},
    {"sea_level_from", &TideInputs::SeaLevelFrom, "Sea-level base year"},
    {"sea_level_to", &TideInputs::SeaLevelTo, "Sea-level target year"},
    {"tide_shift", &TideInputs::Shift, "Tide shift"},
};

// The last return serves every name without a branch of its own and calls it a number, so a new
// entry that takes words needs its own branch.
const char* TideTextDoc(const std::string& name) {
    if (name == "tide_station") {
        return "The NOAA id or name of the tide station whose astronomical tide the run adds "
               "(\"\": none).";
    }
    if (name == "tide_start") {
        return "The run's time 0 as an ISO time (\"2026-07-15T00:00Z\") for the station's tide.";
    }
    if (name == "tide_datum") {
        return "The station tide's datum: \"MLLW\" or \"MSL\".";
    }
    if (name == "sea_level") {
        return "The sea-level change: \"\" (none), \"typed\" (sea_level_value) or \"usace\" "
               "(sea_level_curve, sea_level_rate, sea_level_from, sea_level_to).";
    }
    if (name == "sea_level_curve") {
        return "The USACE curve: \"low\", \"intermediate\" or \"high\".";
    }
    return "A number of the tide page as typed (a text; a number given becomes its shortest "
           "text).";
}

// The rows before the first blank time, as a run reads them.
py::array_t<double> GetTideTable(const Project& project) {
    const std::vector<GridRow>& rows = project.Inputs.Tide.Table;
    // Rows after the first blank time are left out even when they are filled: times "0", "1", "",
    // "3" give a count of 2. A blank first time gives an array of shape (0, 2).
    const auto blank = std::find_if(rows.begin(), rows.end(),
                                    [](const GridRow& row) { return IsBlank(row.Col1); });
    const auto count = static_cast<py::ssize_t>(blank - rows.begin());
    py::array_t<double> table({count, py::ssize_t{2}});
    auto cells = table.mutable_unchecked<2>();
    for (py::ssize_t i = 0; i < count; ++i) {
        const auto time = TryParseDouble(rows[static_cast<size_t>(i)].Col1);
        const auto level = TryParseDouble(rows[static_cast<size_t>(i)].Col2);
        // The dereferences below need both values, so they rely on RaiseMessage not returning. The
        // row number in the message counts from 1.
        if (!time || !level) {
            RaiseMessage("Input Error: Tide table row " + std::to_string(i + 1));
        }
        cells(i, 0) = *time;
        cells(i, 1) = *level;
    }
    return table;
}

}  // namespace

// The pointer leads into the static table, so it stays valid and the caller doesn't own it; an
// unknown name gives nullptr.
const TideTextInput* FindTideTextInput(const std::string& name) {
    for (const TideTextInput& input : TideTextInputs) {
        if (name == input.Name) {
            return &input;
        }
    }
    return nullptr;
}

void DefineTideInputs(py::class_<Project>& cls, py::list& inputNames, py::list& tableNames) {
    for (const TideTextInput& input : TideTextInputs) {
        // The member pointer and the name are copied into the lambdas, which outlive this loop and
        // its reference.
        const auto text = input.Text;
        const std::string name = input.Name;
        cls.def_property(
            input.Name, [text](const Project& project) { return project.Inputs.Tide.*text; },
            [text, name](Project& project, const py::handle& value) {
                project.Inputs.Tide.*text = InputText(value, name);
            },
            TideTextDoc(name));
        inputNames.append(input.Name);
    }
    cls.def_property(
        "use_tide_table", [](const Project& project) { return project.Inputs.Tide.UseTable; },
        [](Project& project, bool on) { project.Inputs.Tide.UseTable = on; },
        "True when the bay-side level is the tide table instead of the cosine.");
    cls.def_property(
        "tide_table", &GetTideTable,
        [](Project& project, const py::handle& values) {
            // TableRows finishes before the assignment, so values it refuses with an exception
            // leave the old table in place. UseTable is not touched here: filling the table does
            // not switch it on.
            project.Inputs.Tide.Table = TableRows(values, TideTableCapacity, "tide");
        },
        "The tide table (time in h, level in ft or m): a float64 array of shape (n, 2), used "
        "when use_tide_table is True. Set it with any array-like of two columns (at most "
        "100000 rows).");
    tableNames.append("tide_table");
}

}  // namespace brenvale
