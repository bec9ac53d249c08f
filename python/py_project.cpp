/*
 * Exposes the C++ Project to Python as a class whose attributes read and write its inputs. Two
 * static tables pair each attribute name with a pointer to a member of ProjectInputs and the field
 * its messages name, so one getter and one setter serve many attributes. Inputs stay texts in
 * project.Inputs and are converted only when read as a number or an array, or when save collects
 * them into project.Data. RegisterProject ties it together: it creates the class, lets the tide
 * page and the piers add their parts, then publishes the lists of names and defines the
 * attributes.
 */
#include "py_project.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "common/number_format.h"
#include "common/number_parse.h"
#include "project/collect_inputs.h"
#include "project/project.h"
#include "project/project_file.h"
#include "py_arrays.h"
#include "py_project_parts.h"

namespace py = pybind11;

namespace brenvale {

namespace {

// A text input of the main window and the field that names it in the messages.
struct TextInput {
    // The Python attribute's name, also the key that number() and set_number() look up.
    const char* Name;
    std::string ProjectInputs::*Text;
    // Gives the label in error messages, and marks the one text here that is not a number,
    // ProjectTitle.
    InputField Field;
};

// A row added here becomes an attribute, an entry of INPUT_NAMES and a name for number() and
// set_number() without further code.
const TextInput TextInputs[] = {
    {"project_title", &ProjectInputs::ProjectTitle, InputField::ProjectTitle},
    {"start_time", &ProjectInputs::StartTime, InputField::StartTime},
    {"end_time", &ProjectInputs::EndTime, InputField::EndTime},
    {"time_step", &ProjectInputs::TimeStep, InputField::TimeStep},
    {"start_headwater", &ProjectInputs::StartHeadwater, InputField::StartHeadwater},
    {"tide_amplitude", &ProjectInputs::TideAmplitude, InputField::TideAmplitude},
    {"tide_mean_elevation", &ProjectInputs::TideMeanElevation, InputField::TideMeanElevation},
    {"tide_period", &ProjectInputs::TidePeriod, InputField::TidePeriod},
    {"tide_peak_time", &ProjectInputs::TidePeakTime, InputField::TidePeakTime},
    {"constant_discharge", &ProjectInputs::ConstantDischarge, InputField::ConstantDischarge},
    {"discharge_coefficient", &ProjectInputs::DischargeCoefficient,
     InputField::DischargeCoefficient},
    {"weir_coefficient", &ProjectInputs::WeirCoefficient, InputField::WeirCoefficient},
    {"d50_size", &ProjectInputs::D50Size, InputField::D50Size},
    {"channel_width", &ProjectInputs::ChannelWidth, InputField::ChannelWidth},
    {"scour_rate", &ProjectInputs::ScourRate, InputField::ScourRate},
    {"vc_soil", &ProjectInputs::VcSoil, InputField::VcSoil},
};

// A table of the main window and the fields of its two columns. The tide table and the piers
// are defined with the tide page's and the piers' inputs.
struct TableInput {
    const char* Name;
    const char* Title;  // in the module's own messages
    std::vector<GridRow> ProjectInputs::*Rows;
    // In column order: Fields[0] names the first column in a conversion message, Fields[1] the
    // second.
    InputField Fields[2];
};

// The accessors made in DefineTables keep pointers to these elements, so the array needs its
// static lifetime.
const TableInput TableInputs[] = {
    {"stream_hydrograph",
     "stream hydrograph",
     &ProjectInputs::StreamHydrograph,
     {InputField::HydrographTime, InputField::HydrographDischarge}},
    {"basin_table",
     "tidal basin",
     &ProjectInputs::BasinTable,
     {InputField::BasinElevation, InputField::BasinArea}},
    {"bridge_area_table",
     "bridge opening",
     &ProjectInputs::BridgeAreaTable,
     {InputField::BridgeElevation, InputField::BridgeArea}},
    {"roadway_profile",
     "roadway profile",
     &ProjectInputs::RoadwayProfile,
     {InputField::RoadwayStation, InputField::RoadwayElevation}},
};

// Returns null for an unknown name rather than raising, so that NumberInput can go on to the tide
// page's inputs.
const TextInput* FindTextInput(const std::string& name) {
    for (const TextInput& input : TextInputs) {
        if (name == input.Name) {
            return &input;
        }
    }
    return nullptr;
}

// The text of a number input of the main window or the tide page and its run's message.
std::pair<std::string*, std::string> NumberInput(Project& project, const std::string& name) {
    // The main window's names are tried before the tide page's. A name that is found but holds no
    // number leaves its branch and reaches the last throw: "project_title" is reported as not a
    // number, while an unknown name gets the "No input named" message. The pointer returned leads
    // into project itself, so it is usable only while that project lives, and writing through it
    // changes the input.
    if (const TextInput* input = FindTextInput(name)) {
        if (input->Field != InputField::ProjectTitle) {
            return {&(project.Inputs.*input->Text), "Input Error: " + InputFieldName(input->Field)};
        }
    } else if (const TideTextInput* tide = FindTideTextInput(name)) {
        if (tide->Field != nullptr) {
            return {&(project.Inputs.Tide.*tide->Text), std::string("Input Error: ") + tide->Field};
        }
    } else {
        throw py::key_error("No input named " + name);
    }
    throw py::key_error("The input " + name + " is not a number");
}

// The "Input Error" prefix matters beyond the wording: the module's exception translator looks for
// it at the start of a message to choose InputError.
std::string InputErrorText(InputField field) {
    return "Input Error: " + InputFieldName(field);
}

// The input's text as a number, converted as a run converts it.
double InputNumber(Project& project, const std::string& name) {
    // The project is taken as non-const only because NumberInput also serves the setter; nothing
    // is written here, and a text that does not convert stays as typed.
    const auto [text, message] = NumberInput(project, name);
    const auto value = TryParseDouble(*text);
    if (!value) {
        RaiseMessage(message);
    }
    return *value;
}

void SetInputNumber(Project& project, const std::string& name, double value) {
    // Looked up before the value is tested, so an unknown name raises KeyError even when the value
    // is NaN. Both checks come before the assignment, and a refused call leaves the old text.
    const auto input = NumberInput(project, name);
    if (!std::isfinite(value)) {
        throw py::value_error(name + " takes a finite number");
    }
    *input.first = ShortestNumber(value);
}

py::array_t<double> GetTable(const Project& project, const TableInput& table) {
    // The grid holds texts, so the array built from it is separate: changing an element of the
    // returned array does not change the project, and a script must assign the whole table back.
    const std::vector<GridRow>& rows = project.Inputs.*table.Rows;
    const int count = CountedRows(rows, static_cast<int>(rows.size()));
    const std::string messages[2] = {InputErrorText(table.Fields[0]),
                                     InputErrorText(table.Fields[1])};
    // Only the first count rows are passed on, so a text beyond them cannot raise a conversion
    // error. A text within them that does not convert raises the message of its own column.
    return TableArray(std::vector<GridRow>(rows.begin(), rows.begin() + count), messages);
}

// The rows replace the table's; the grid's other rows are emptied.
void SetTable(Project& project, const TableInput& table, const py::handle& values) {
    std::vector<GridRow>& rows = project.Inputs.*table.Rows;
    // The grid's size is the capacity and does not change here. TableRows refuses more rows than
    // that, which keeps the copy below within the grid, and it raises before anything is cleared,
    // so a refused table leaves the old rows. For a grid of 50 rows given 3, rows 0 to 2 are set
    // and 3 to 49 end up empty.
    const std::vector<GridRow> given =
        TableRows(values, static_cast<int>(rows.size()), std::string(table.Title));
    std::fill(rows.begin(), rows.end(), GridRow{});
    std::copy(given.begin(), given.end(), rows.begin());
}

Project LoadProject(const std::string& fileName) {
    Project project;
    // The project starts from the blank state so that the read begins with known values. If the
    // read throws, this local project is dropped and the caller never sees one that is half read.
    NewProject(project);
    project.FileName = fileName;
    ReadProjectFile(fileName, project);
    return project;
}

// As the window's Save: the inputs collected (blank Cd and Cw receive their defaults), then the
// safe write; the project is then named after the file.
void SaveProject(Project& project, const std::optional<std::string>& fileName) {
    const std::string target = fileName.value_or(project.FileName);
    // Tested on the final target, so a project still unnamed and an explicit "NONAME" are both
    // refused, before any input is collected.
    if (target == "NONAME") {
        throw py::value_error("The project has no file yet: give save() a file name");
    }
    // Collecting comes before writing so that a text that does not convert stops the save while
    // the file is still untouched. It works on the caller's project, so defaults it fills in stay
    // there even if the write then fails.
    CollectInputs(project.Inputs, project.Data);
    WriteProjectFile(target, project);
    // Set only after the write has returned; a failed save to a new path keeps the project's old
    // name.
    project.FileName = target;
}

void DefineTextInputs(py::class_<Project>& cls) {
    for (const TextInput& input : TextInputs) {
        // The lambdas below outlive this loop, so they capture the member pointer and the name by
        // value. The doc text may be a local, since pybind11 copies it.
        const auto text = input.Text;
        const std::string name = input.Name;
        const std::string doc = input.Field == InputField::ProjectTitle
                                    ? "The project title."
                                    : "The \"" + InputFieldName(input.Field) +
                                          "\" input as typed (a text; a number given becomes "
                                          "its shortest text).";
        cls.def_property(
            input.Name, [text](const Project& project) { return project.Inputs.*text; },
            [text, name](Project& project, const py::handle& value) {
                // InputText raises before the assignment, so a refused value leaves the old text
                // in place.
                project.Inputs.*text = InputText(value, name);
            },
            doc.c_str());
    }
}

void DefineChoices(py::class_<Project>& cls) {
    cls.def_property(
        "units",
        [](const Project& project) {
            return project.Inputs.Units == UnitSystem::Metric ? "metric" : "english";
        },
        [](Project& project, const std::string& units) {
            // Matched exactly, so "Metric" raises ValueError and changes nothing.
            if (units != "english" && units != "metric") {
                throw py::value_error("units is \"english\" or \"metric\", not \"" + units + "\"");
            }
            project.Inputs.Units = units == "metric" ? UnitSystem::Metric : UnitSystem::English;
            // The choice is held in Inputs and in Data; writing both keeps them in step without
            // waiting for a save to collect the inputs.
            project.Data.Units = project.Inputs.Units;
        },
        "The unit system: \"english\" (ft, cfs) or \"metric\" (m, cms).");
    cls.def_property(
        "flow_option",
        [](const Project& project) {
            // Any option other than GivenHydrograph reads as "constant". The setter below accepts
            // just the two words and, as for units, writes Inputs and Data together.
            return project.Inputs.FlowOption == StreamFlowOption::GivenHydrograph ? "hydrograph"
                                                                                  : "constant";
        },
        [](Project& project, const std::string& option) {
            if (option != "constant" && option != "hydrograph") {
                throw py::value_error("flow_option is \"constant\" or \"hydrograph\", not \"" +
                                      option + "\"");
            }
            project.Inputs.FlowOption = option == "hydrograph"
                                            ? StreamFlowOption::GivenHydrograph
                                            : StreamFlowOption::ConstantDischarge;
            project.Data.FlowOption = project.Inputs.FlowOption;
        },
        "The stream inflow: \"constant\" (constant_discharge) or \"hydrograph\" "
        "(stream_hydrograph).");
    cls.def_property(
        "override_vc", [](const Project& project) { return project.Inputs.OverrideVc; },
        [](Project& project, bool on) { project.Inputs.OverrideVc = on; },
        "True when the scour run takes vc_soil as the critical velocity instead of computing it "
        "from d50_size.");
    cls.def_property(
        "scour_both_directions",
        [](const Project& project) { return project.Inputs.ScourBothDirections; },
        [](Project& project, bool on) { project.Inputs.ScourBothDirections = on; },
        "True when the scour run lowers the contraction in both flow directions (the flood "
        "rows too), not only from basin to bay.");
}

void DefineTables(py::class_<Project>& cls) {
    for (const TableInput& table : TableInputs) {
        // Points at the element of the static array, not at a loop copy, so it stays valid for as
        // long as the accessors exist.
        const TableInput* held = &table;
        const std::string doc = std::string("The ") + table.Title +
                                " table: a float64 array of shape (n, 2), rows 1..n of the grid. "
                                "Set it with any array-like of two columns.";
        cls.def_property(
            table.Name, [held](const Project& project) { return GetTable(project, *held); },
            [held](Project& project, const py::handle& values) {
                SetTable(project, *held, values);
            },
            doc.c_str());
    }
}

}  // namespace

void RegisterProject(py::module_& module) {
    py::class_<Project> cls(module, "Project",
                            "A project: its inputs as the main window holds them (texts as "
                            "typed), its tables (the four of the main window and the tide "
                            "table) and its pier types as NumPy arrays, and its file.");
    cls.def(py::init([] {
                // The factory returns by value and pybind11 moves the result into the new Python
                // object, which then owns it.
                Project project;
                NewProject(project);
                return project;
            }),
            "A new project: every input blank, as File, New leaves it.");
    cls.def_static("load", &LoadProject, py::arg("path"),
                   "Reads a .brv project file. Raises FileError when it cannot be read or ends "
                   "early.");
    // None reaches SaveProject as an empty optional, and the project's current file name is used
    // instead.
    cls.def("save", &SaveProject, py::arg("path") = py::none(),
            "Writes the project to path (default: the file it came from) as the window's Save "
            "does: the inputs are collected first (blank Cd and Cw receive their defaults; a "
            "text that does not convert raises InputError), and the file is replaced safely.");
    cls.def_property_readonly(
        "file_name", [](const Project& project) { return project.FileName; },
        "The project's file (\"NONAME\" when never loaded or saved).");
    cls.def("number", &InputNumber, py::arg("name"),
            "The input's text as a float, converted as a run converts it; raises InputError "
            "with the run's message when it does not convert.");
    cls.def("set_number", &SetInputNumber, py::arg("name"), py::arg("value"),
            "Sets the input's text to the shortest text of the number.");
    cls.def(
        "copy", [](const Project& project) { return Project(project); },
        "An independent copy of the project.");
    cls.def("__copy__", [](const Project& project) { return Project(project); });
    // Python's copy module passes its memo dict here; the parameter is there to accept it and is
    // not used.
    cls.def("__deepcopy__", [](const Project& project, py::dict) { return Project(project); });
    cls.def("__repr__", [](const Project& project) {
        // Python's own repr quotes and escapes the name: a project from a.brv shows as
        // <brenvale.Project 'a.brv'>.
        return "<brenvale.Project " + std::string(py::repr(py::str(project.FileName))) + ">";
    });
    py::list names;
    for (const TextInput& input : TextInputs) {
        names.append(input.Name);
    }
    py::list tables;
    for (const TableInput& table : TableInputs) {
        tables.append(table.Name);
    }
    // Both lists go in by reference, already holding the main window's names, so names added here
    // follow those.
    DefineTideInputs(cls, names, tables);
    DefinePiers(cls);
    // A tuple is a snapshot of its list, so this must come after the last call that can add names;
    // one appended later would be missing from INPUT_NAMES.
    cls.attr("INPUT_NAMES") = py::tuple(names);
    cls.attr("TABLE_NAMES") = py::tuple(tables);
    DefineTextInputs(cls);
    DefineChoices(cls);
    DefineTables(cls);
}

}  // namespace brenvale
