#pragma once

#include <pybind11/numpy.h>

#include <string>
#include <vector>

#include "common/grid_row.h"

namespace brenvale {

// A structured NumPy array of values.size() / names.size() records whose fields are the names,
// each a float64, over values (record after record). The array takes the vector over without
// copying its numbers.
pybind11::array FloatRecords(const std::vector<std::string>& names, std::vector<double>&& values);

// Rows of texts as a float64 array of two columns; a text that does not convert raises the
// message of that column (messages[0] or messages[1]).
pybind11::array_t<double> TableArray(const std::vector<GridRow>& rows,
                                     const std::string (&messages)[2]);

// A two-column array-like as rows of texts, each number as its shortest text. Raises ValueError
// for another shape, a value that is not finite, or more than capacity rows.
std::vector<GridRow> TableRows(const pybind11::handle& table, int capacity,
                               const std::string& name);

// An input given to the module as a text (kept as typed) or a number (its shortest text);
// raises TypeError for anything else, naming the input.
std::string InputText(const pybind11::handle& value, const std::string& name);

}  // namespace brenvale
