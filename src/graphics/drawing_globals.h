#pragma once

// The few process-wide values the drawing objects share, in one place: the identifier counter
// and the current text justification that text objects take when they are created.

#include <cstdint>

namespace brenvale {

struct TDrawingGlobals {
    std::uint32_t NextObjectID = 0;  // never reset
    bool AutoNumber = true;          // each new object takes the next identifier
    int CurrentHJust = 0;
    int CurrentVJust = 0;
    int TextLayer = 61;  // the layer of text created with the layer-colour flag
};

TDrawingGlobals& DrawingGlobals();

}  // namespace brenvale
