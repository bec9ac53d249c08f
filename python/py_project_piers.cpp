#include <pybind11/numpy.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/number_format.h"
#include "common/number_parse.h"
#include "project/pier_data.h"
#include "py_arrays.h"
#include "py_project_parts.h"

namespace py = pybind11;

namespace brenvale {

namespace {

// The fields of a pier record and the texts they take.
struct PierField {
    const char* Name;
    std::string PierInputs::*Text;
    const char* Format;  // NumPy's; "U" a text as long as the longest
};

const PierField PierFields[] = {
    {"name", &PierInputs::Name, "U"},       {"width", &PierInputs::Width, "<f8"},
    {"length", &PierInputs::Length, "<f8"}, {"shape", &PierInputs::Shape, "U"},
    {"angle", &PierInputs::Angle, "<f8"},   {"count", &PierInputs::Count, "<i8"},
    {"bed", &PierInputs::Bed, "U"},
};

// The pier types as collected for a run (their first bad text raises its input error), a blank
// length as NaN (the width).
py::array GetPiers(const Project& project) {
    const std::vector<PierInputs>& piers = project.Inputs.Piers;
    const std::vector<PierType> types = CollectPiers(piers);
    py::list records;
    size_t longest = 1;
    for (size_t i = 0; i < types.size(); ++i) {
        const PierType& pier = types[i];
        const double length = IsBlank(piers[i].Length) ? std::numeric_limits<double>::quiet_NaN()
                                                       : pier.Geometry.Length;
        records.append(py::make_tuple(pier.Name, pier.Geometry.Width, length,
                                      PierShapeWord(pier.Geometry.Shape), pier.Geometry.Skew,
                                      pier.Count, BedConditionWord(pier.Geometry.Bed)));
        for (const std::string& word :
             {pier.Name, PierShapeWord(pier.Geometry.Shape), BedConditionWord(pier.Geometry.Bed)}) {
            longest = std::max(longest, word.size());
        }
    }
    py::list fields;
    for (const PierField& field : PierFields) {
        const std::string format = field.Format == std::string("U") ? "<U" + std::to_string(longest)
                                                                    : std::string(field.Format);
        fields.append(py::make_tuple(field.Name, format));
    }
    const py::module_ numpy = py::module_::import("numpy");
    return numpy.attr("array")(records, py::arg("dtype") = numpy.attr("dtype")(fields));
}

// The record's field, or None when it has none: a NumPy record or a dict.
py::object RecordField(const py::handle& record, const char* name) {
    if (py::isinstance<py::dict>(record)) {
        const py::dict fields = py::reinterpret_borrow<py::dict>(record);
        return fields.contains(name) ? py::reinterpret_borrow<py::object>(fields[name])
                                     : py::none();
    }
    if (py::hasattr(record, "dtype")) {
        const py::object names = record.attr("dtype").attr("names");
        if (!names.is_none() && py::reinterpret_borrow<py::tuple>(names).contains(name)) {
            return record[py::str(name)];
        }
        return py::none();
    }
    throw py::type_error(
        "A pier is a record of a structured array or a dict with the fields "
        "name, width, length, shape, angle, count and bed");
}

// A field's text: a text as given, a number as its shortest text, None or NaN blank.
std::string FieldText(const py::object& value, const std::string& name) {
    if (value.is_none() || py::isinstance<py::str>(value)) {
        return value.is_none() ? std::string() : InputText(value, name);
    }
    const double number = py::float_(value);
    return std::isnan(number) ? std::string() : InputText(py::float_(number), name);
}

// The records replace the pier types when every one of them collects; else the types stay.
void SetPiers(Project& project, const py::iterable& records) {
    std::vector<PierInputs> piers;
    for (const py::handle& record : records) {
        PierInputs pier;
        for (const PierField& field : PierFields) {
            const py::object value = RecordField(record, field.Name);
            if (!value.is_none() || field.Text == &PierInputs::Name ||
                field.Text == &PierInputs::Width) {
                pier.*field.Text = FieldText(value, std::string("pier ") + field.Name);
            }
        }
        piers.push_back(pier);
    }
    CollectPiers(piers);
    project.Inputs.Piers = std::move(piers);
}

}  // namespace

void DefinePiers(py::class_<Project>& cls) {
    cls.def_property(
        "piers", &GetPiers, &SetPiers,
        "The pier types for the local scour at the piers: a structured array of a record per "
        "type with the fields name (letters, digits and _), width and length (ft or m; length "
        "NaN: the width), shape (square, round, circular, group, sharp), angle (degrees to the "
        "flow), count and bed (clear-water, plane, small-dunes, medium-dunes, large-dunes). Set "
        "it with such an array or a list of dicts (a missing field takes its default: the "
        "width, round, 0, 1, clear-water); a record that does not collect raises InputError and "
        "leaves the piers as they were. Reading it raises InputError for a pier that does not "
        "collect.");
}

}  // namespace brenvale
