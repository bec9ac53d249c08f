// The Qt part linked into the program itself, as the tests that call the command line
// in-process have it.
#include "app/cli_qt.h"

namespace brenvale {

const CliQtExports& StartCliQt() {
    const CliQtExports& qt = *BrenvaleCliQtExports();
    qt.StartGuiApplication();
    return qt;
}

}  // namespace brenvale
