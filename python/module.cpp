#include <pybind11/pybind11.h>

#include "py_errors.h"
#include "py_project.h"
#include "py_run.h"
#include "py_sweep.h"
#include "py_tools.h"

namespace py = pybind11;

// The module brenvale: the engine of brenvale-cli for scripts and notebooks. Each part
// registers its names here; a part with names of its own, such as the tide predictions,
// registers them on a submodule (module.def_submodule("tide", ...)).
PYBIND11_MODULE(brenvale, module) {
    module.doc() =
        "Tidal crossing hydraulics: load a project, run it, sweep its inputs, and get the rows "
        "as NumPy arrays. Every error of the engine is raised as brenvale.Error (InputError, "
        "FileError) with the program's own message.";
    module.attr("__version__") = BRENVALE_VERSION;
    brenvale::RegisterErrors(module);
    brenvale::RegisterProject(module);
    brenvale::RegisterRun(module);
    brenvale::RegisterSweep(module);
    brenvale::RegisterTools(module);
}
