#pragma once

#include <pybind11/pybind11.h>

namespace brenvale {

// brenvale.sweep: sensitivity runs over every combination of the varied inputs.
void RegisterSweep(pybind11::module_& module);

}  // namespace brenvale
