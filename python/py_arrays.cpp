/*
 * Converts between the engine's values and Python objects. Results go out as NumPy arrays, either
 * structured records with named fields or plain two-column tables; tables and single inputs come
 * in as the number texts that the engine's grids and inputs hold. Input of the wrong shape or type
 * is refused with a Python exception before any text is made from it.
 */
#include "py_arrays.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/error.h"
#include "common/number_format.h"
#include "common/number_parse.h"

namespace py = pybind11;

namespace brenvale {

// Wraps the values, laid out record after record, as a structured array without copying them. Two
// names give the offsets 0 and 8 and a record of 16 bytes, so six values make three records.
py::array FloatRecords(const std::vector<std::string>& names, std::vector<double>&& values) {
    py::list fieldNames;
    py::list formats;
    py::list offsets;
    for (size_t i = 0; i < names.size(); ++i) {
        fieldNames.append(names[i]);
        formats.append("<f8");
        offsets.append(i * sizeof(double));
    }
    const auto recordBytes = static_cast<py::ssize_t>(names.size() * sizeof(double));
    const py::dtype type(fieldNames, formats, offsets, recordBytes);
    // The size has to be read before the vector is moved from below; an empty name list would
    // otherwise divide by zero.
    const auto records = static_cast<py::ssize_t>(names.empty() ? 0 : values.size() / names.size());
    auto* held = new std::vector<double>(std::move(values));
    // The array keeps this capsule as its base, so the numbers live until the last array or view
    // using them is gone, and only then is the vector deleted.
    const py::capsule owner(held,
                            [](void* data) { delete static_cast<std::vector<double>*>(data); });
    return py::array(type, {records}, {recordBytes}, held->data(), owner);
}

// The values hold one row of names.size() numbers for each status. The first `integers` columns
// become 64-bit integers and the rest stay doubles.
py::array StatusRecords(const std::vector<std::string>& names, size_t integers,
                        const std::vector<double>& values,
                        const std::vector<std::string>& statuses) {
    const auto records = static_cast<py::ssize_t>(statuses.size());
    const auto numbers = static_cast<py::ssize_t>(names.size());
    py::list fields;
    for (size_t i = 0; i < names.size(); ++i) {
        fields.append(py::make_tuple(names[i], i < integers ? "<i8" : "<f8"));
    }
    // The width is counted in characters, as NumPy's "U" type counts it, not in UTF-8 bytes. It
    // starts at 1, so the field keeps a width even when there are no statuses or only empty ones.
    size_t statusLength = 1;
    py::list statusTexts;
    for (const std::string& status : statuses) {
        py::str text(status);
        statusLength = std::max(statusLength, py::len(text));
        statusTexts.append(text);
    }
    fields.append(py::make_tuple("status", "<U" + std::to_string(statusLength)));
    const py::module_ numpy = py::module_::import("numpy");
    py::array table = numpy.attr("empty")(records, numpy.attr("dtype")(fields));
    const py::array_t<double> matrix({records, numbers}, values.data());
    for (py::ssize_t j = 0; j < numbers; ++j) {
        // Assigning a whole column lets NumPy convert the doubles to that field's own type.
        table[py::str(names[static_cast<size_t>(j)])] =
            matrix[py::make_tuple(py::slice(py::none(), py::none(), py::none()), j)];
    }
    table[py::str("status")] = statusTexts;
    return table;
}

void AppendSweepResults(const SweepRow& row, bool scour, size_t count,
                        std::vector<double>& values) {
    const std::vector<double> results = SweepResultValues(row.Maxima, scour);
    for (size_t i = 0; i < count; ++i) {
        // Exactly `count` values are added whatever happens: a failed row, or a result beyond
        // those available, becomes NaN, so later rows stay aligned with their columns.
        values.push_back(row.Ok && i < results.size() ? results[i]
                                                      : std::numeric_limits<double>::quiet_NaN());
    }
}

py::array_t<double> TableArray(const std::vector<GridRow>& rows, const std::string (&messages)[2]) {
    py::array_t<double> table({static_cast<py::ssize_t>(rows.size()), py::ssize_t{2}});
    auto cells = table.mutable_unchecked<2>();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string* texts[2] = {&rows[i].Col1, &rows[i].Col2};
        for (int j = 0; j < 2; ++j) {
            const auto value = TryParseDouble(*texts[j]);
            if (!value) {
                // Each column has its own message. The line below dereferences the value, so it
                // relies on this call not returning.
                RaiseMessage(messages[j]);
            }
            cells(static_cast<py::ssize_t>(i), j) = *value;
        }
    }
    return table;
}

std::vector<GridRow> TableRows(const py::handle& table, int capacity, const std::string& name) {
    // The conversion yields a null array when it fails, hence the tests of `values` below. The C
    // order lets the loop read row i at cells[2 * i] and cells[2 * i + 1].
    const auto values =
        py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(table);
    const bool twoColumns = values && values.ndim() == 2 && values.shape(1) == 2;
    // An empty Python list arrives as a one-dimensional array of length 0 and is accepted as a
    // table without rows.
    const bool empty = values && values.ndim() == 1 && values.shape(0) == 0;
    if (!twoColumns && !empty) {
        throw py::value_error("The " + name +
                              " table needs two columns (an array of shape (n, 2))");
    }
    const py::ssize_t count = values.ndim() == 2 ? values.shape(0) : 0;
    if (count > capacity) {
        throw py::value_error("The " + name + " table holds at most " + std::to_string(capacity) +
                              " rows: " + std::to_string(count) + " given");
    }
    std::vector<GridRow> rows;
    const double* cells = values.data();
    for (py::ssize_t i = 0; i < count; ++i) {
        // Infinities are refused along with NaN, and the message counts rows from 1.
        if (!std::isfinite(cells[2 * i]) || !std::isfinite(cells[2 * i + 1])) {
            throw py::value_error("The " + name +
                                  " table holds a value that is not a number in row " +
                                  std::to_string(i + 1));
        }
        rows.push_back({ShortestNumber(cells[2 * i]), ShortestNumber(cells[2 * i + 1])});
    }
    return rows;
}

std::string InputText(const py::handle& value, const std::string& name) {
    if (py::isinstance<py::str>(value)) {
        std::string text = value.cast<std::string>();
        if (text.find_first_of("\r\n") != std::string::npos) {
            // A line end would end the input's line in the project file.
            throw py::value_error(name + " cannot hold a line end");
        }
        return text;
    }
    // Python's bool is a subclass of int, so without the first test True would pass as a number.
    if (!py::isinstance<py::bool_>(value) &&
        (py::isinstance<py::float_>(value) || py::isinstance<py::int_>(value))) {
        return ShortestNumber(value.cast<double>());
    }
    throw py::type_error(name + " takes a text or a number, not " +
                         std::string(py::str(value.get_type().attr("__name__"))));
}

}  // namespace brenvale
