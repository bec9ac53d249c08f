#pragma once

// The drawing of a bridge crossing: the stream section, the deck's high chord and its low
// chord, elevations multiplied by a vertical exaggeration.

#include <memory>
#include <string>

#include "geometry/bridge_data.h"
#include "graphics/drawing.h"

namespace brenvale {

// A new drawing as a view starts one: white, solid lines of width 1 on layer 1.
std::unique_ptr<TDrawing> NewViewDrawing(const TTextMetrics& metrics = BuiltinTextMetrics());

struct DrawingScales {
    double Horizontal = 1;
    double Vertical = 1;
};

// A scale proposed for a span shown over the pixels (world units per inch of screen, an inch
// being 13/15 of the screen's pixels per inch), times the unit factor; a value below 1e-10 in
// magnitude becomes 1.
double ProposedScale(double span, int pixels, double pixelsPerInch, double unit = 1.0);

// The scales proposed for a view of the given size in pixels (world units per inch of
// screen, an inch being 13/15 of the screen's pixels per inch): the section's width and
// height over the view's; a value below 1e-10 in magnitude becomes 1.
DrawingScales ProposedCrossingScales(const BridgeData& data, int viewWidth, int viewHeight,
                                     double pixelsPerInch);

// A scale typed by the engineer; "Input error" when it is not a number or not above 0 (the
// vertical exaggeration divides by it).
double ParseDrawingScale(const std::string& text);

// Raises "The stream section and the bridge deck need at least 2 rows each" when a table is
// shorter.
void CheckCrossingRows(const BridgeData& data);

// Appends the crossing to the drawing. Raises "The stream section and the bridge deck need at
// least 2 rows each" (nothing drawn) for shorter tables.
void DrawCrossing(TDrawing& drawing, const BridgeData& data, double verticalExaggeration);

}  // namespace brenvale
