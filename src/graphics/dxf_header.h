#pragma once

// The fixed beginning and end of a Release 12 ("AC1009") DXF file.

#include <ostream>

namespace brenvale {

// Header section (with the drawing's extents as FormatNumber(15, 4)), the LTYPE, LAYER and
// STYLE tables, and the five blocks; ends after the BLOCKS section's ENDSEC.
void WriteDxfHeaderTemplate(std::ostream& out, double minX, double minY, double maxX, double maxY);

// 0 ENDSEC (of the entities), 0 EOF.
void WriteDxfEnd(std::ostream& out);

}  // namespace brenvale
