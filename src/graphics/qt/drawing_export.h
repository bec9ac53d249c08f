#pragma once

// A drawing written to a file in the format its extension names: a PNG image or an SVG
// picture of what a view shows (its colours on its black background, the whole drawing fitted
// into 1600 x 1000 pixels), a PDF page with the drawing as vector graphics fitted to a landscape
// Letter page in black on white, as a plotted drawing is, or the drawing's DXF file.

#include <string>

#include "graphics/drawing.h"

namespace brenvale {

// The lower-case extension of a file name when it is one of png, svg, pdf and dxf; else empty.
std::string ExportFormatOf(const std::string& fileName);

// Writes the file safely (it replaces the old file only when complete). Raises "Cannot write
// file "NAME": REASON" on a write failure and "Unknown plot file type: NAME (use .png, .svg,
// .pdf or .dxf)" for another extension. Needs a Qt GUI application for every format but DXF.
void ExportDrawing(const TDrawing& drawing, const std::string& fileName);

}  // namespace brenvale
