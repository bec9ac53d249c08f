/*
 * Holds the shared values in one static, created on first use.
 */
#include "graphics/drawing_globals.h"

namespace brenvale {

TDrawingGlobals& DrawingGlobals() {
    static TDrawingGlobals globals;
    return globals;
}

}  // namespace brenvale
