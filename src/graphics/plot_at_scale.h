#pragma once

// A drawing plotted at a true scale onto a printer page (one inch of paper is a chosen number of
// world units), and the rotated copy of a drawing that a rotated plot is made from. Free of any
// window system: the page canvas may record or draw.

#include <memory>

#include "graphics/canvas.h"
#include "graphics/drawing.h"
#include "graphics/view_state.h"

namespace brenvale {

// Every object in list order drawn onto the canvas over the view's pixel rectangle, the colour
// objects skipped while printing (the plot is black). A failing object ends the plot with
// "Error in Object ID=" + its kind + " element no. " + its index from 0.
void PrintAll(const TDrawing& drawing, TViewState& view, TCanvas& canvas);

// Plots the drawing onto a page of the given size in printer pixels at plotScale world units per
// inch of paper, the world point at the centre of the view's client area in the page's centre.
// The view's transform is restored afterwards, also when the plot fails (its ViewLeft and
// ViewTop stay 0).
void PlotAtScale(const TDrawing& drawing, TViewState& view, TCanvas& canvas, int pageWidth,
                 int pageHeight, double plotScale, int printerDpi);

// A copy of the drawing with every object turned by the angle (degrees, counter-clockwise)
// about the centre, its layers and their visibility kept.
std::unique_ptr<TDrawing> RotatedDrawing(const TDrawing& drawing, double angleDeg, double centreX,
                                         double centreY);

}  // namespace brenvale
