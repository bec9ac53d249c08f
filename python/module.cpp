#include <pybind11/pybind11.h>

#include "py_errors.h"
#include "py_montecarlo.h"
#include "py_project.h"
#include "py_run.h"
#include "py_sweep.h"
#include "py_tide.h"
#include "py_tools.h"

namespace py = pybind11;

// The module brenvale: the engine of brenvale-cli for scripts and notebooks. Each part
// registers its names here; the tide predictions have a submodule of their own (brenvale.tide).
PYBIND11_MODULE(brenvale, module) {
    module.doc() =
        "Tidal crossing hydraulics: load a project, run it, sweep its inputs or sample them "
        "(Monte Carlo), predict the tide of a station, and get the rows as NumPy arrays. Every "
        "error of the engine is raised as brenvale.Error (InputError, "
        "FileError) with the program's own message.";
    module.attr("__version__") = BRENVALE_VERSION;
    brenvale::RegisterErrors(module);
    brenvale::RegisterProject(module);
    brenvale::RegisterRun(module);
    brenvale::RegisterSweep(module);
    brenvale::RegisterMonteCarlo(module);
    brenvale::RegisterTide(module);
    brenvale::RegisterTools(module);
}
