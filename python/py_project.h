#pragma once

#include <pybind11/pybind11.h>

namespace brenvale {

// brenvale.Project: a project's inputs as the main window holds them, loaded from and saved to
// a .brv file.
void RegisterProject(pybind11::module_& module);

}  // namespace brenvale
