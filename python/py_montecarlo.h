#pragma once

#include <pybind11/pybind11.h>

namespace brenvale {

// brenvale.montecarlo: runs of the project with inputs drawn from their distributions.
void RegisterMonteCarlo(pybind11::module_& module);

}  // namespace brenvale
