#pragma once

#include <pybind11/pybind11.h>

namespace brenvale {

// brenvale.run and its result, brenvale.RunResult.
void RegisterRun(pybind11::module_& module);

}  // namespace brenvale
