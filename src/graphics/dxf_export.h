#pragma once

// A drawing written as a DXF file (Release 12).

#include <ostream>

#include "graphics/drawing.h"
#include "graphics/view_state.h"

namespace brenvale {

// The header with the drawing's extents, the entities of every object that is not hidden, and
// the end of the file. The export state carries the current DXF attributes from object to
// object (a view keeps it between exports). A failing object ends the export with "Error in
// write DXF for item: " + its index + " ObjectID=" + its kind + " Handle=" + its identifier;
// what was written stays in the stream.
void SaveToDXF(const TDrawing& drawing, TDxfExportState& state, std::ostream& out);

}  // namespace brenvale
