#pragma once

#include <pybind11/numpy.h>

#include <string>
#include <vector>

#include "common/grid_row.h"
#include "run/sweep.h"

namespace brenvale {

// A structured NumPy array of values.size() / names.size() records whose fields are the names,
// each a float64, over values (record after record). The array takes the vector over without
// copying its numbers.
pybind11::array FloatRecords(const std::vector<std::string>& names, std::vector<double>&& values);

// A structured array of a record per status: the number fields named by names (the first
// integers of them int64, the others float64) from values, record after record, then the field
// "status" as text.
pybind11::array StatusRecords(const std::vector<std::string>& names, size_t integers,
                              const std::vector<double>& values,
                              const std::vector<std::string>& statuses);

// Appends a sweep row's first count results (SweepResultValues) to values, NaN for a failed
// run's and for those it lacks.
void AppendSweepResults(const SweepRow& row, bool scour, size_t count, std::vector<double>& values);

// Rows of texts as a float64 array of two columns; a text that does not convert raises the
// message of that column (messages[0] or messages[1]).
pybind11::array_t<double> TableArray(const std::vector<GridRow>& rows,
                                     const std::string (&messages)[2]);

// A two-column array-like as rows of texts, each number as its shortest text. Raises ValueError
// for another shape, a value that is not finite, or more than capacity rows.
std::vector<GridRow> TableRows(const pybind11::handle& table, int capacity,
                               const std::string& name);

// An input given to the module as a text (kept as typed) or a number (its shortest text);
// raises TypeError for anything else and ValueError for a text with a line end, naming the
// input.
std::string InputText(const pybind11::handle& value, const std::string& name);

}  // namespace brenvale
