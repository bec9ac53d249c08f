#pragma once

// Pieces the drawing objects share while they render: the colour and style of their pen,
// world segments drawn clipped to the view, and the dashes drawn by walking a pattern.

#include <string>

#include "graphics/objects.h"

namespace brenvale {

// The pen colour of a geometric object: black while printing, its layer colour with
// UseLayerColor, else the current pen colour.
TColor ObjectColor(const TGObject& object, const TRenderContext& rc);

// The pen style of a geometric object: its layer's linetype with UseLayerLinetype on a named
// layer, else the current style.
int ObjectPenStyle(const TGObject& object, const TRenderContext& rc);

// Puts the canvas pen back as it was when the keeper was made.
class TPenKeeper {
  public:
    explicit TPenKeeper(TCanvas& canvas) : canvas_(canvas), pen_(canvas.Pen) {}
    ~TPenKeeper() { canvas_.Pen = pen_; }
    TPenKeeper(const TPenKeeper&) = delete;
    TPenKeeper& operator=(const TPenKeeper&) = delete;

  private:
    TCanvas& canvas_;
    TCanvasPen pen_;
};

// A dash pattern walked along the lines of one object, its phase running on from segment to
// segment. Each "-" draws 8 units, "." 2 units, a blank skips 6 units; a unit is the print pen
// factor in pixels.
struct TDashWalk {
    std::string Pattern;
    size_t Index = 0;
    double Left = -1;  // world length left of the current element; below 0: not started
};

// True when the canvas cannot dash the pen itself: a style other than solid wider than one
// pixel, or the custom pattern.
bool NeedsSoftwareDashes(const TCanvasPen& pen);

// The pattern of a pen style; raises an error with an empty message for a style without one.
std::string DashPattern(int penStyle);

// Draws the world segment with the canvas pen, its end pixel set as well. Unless direct, the
// segment is first clipped to the visible window (edges bottom, right, top, left); more than
// two crossings raise "Error in ClipLineBoundary, intersection points exceed 2". With a dash
// walk the segment is drawn in dashes with a solid pen.
void DrawWorldSegment(TRenderContext& rc, double x1, double y1, double x2, double y2, bool direct,
                      TDashWalk* dashes);

// True when the box lies strictly inside the view's far box.
bool InsideFarBox(const TViewState& view, double minX, double minY, double maxX, double maxY);

// True when the box overlaps the visible window.
bool OverlapsVisible(const TViewState& view, double minX, double minY, double maxX, double maxY);

}  // namespace brenvale
