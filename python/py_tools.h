#pragma once

#include <pybind11/pybind11.h>

namespace brenvale {

// The tools beside the run: brenvale.hydrograph (the SCS generator), brenvale.bridge_tables
// and brenvale.import_hecras.
void RegisterTools(pybind11::module_& module);

}  // namespace brenvale
