#pragma once

#include <pybind11/pybind11.h>

namespace brenvale {

// brenvale.tide: the reference stations and their astronomical tide; brenvale.stations too.
void RegisterTide(pybind11::module_& module);

}  // namespace brenvale
