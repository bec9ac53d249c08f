#pragma once

// What the view's commands do to its transform: fit all, zoom in and out, the two-click pan
// and zoom window, the right click, and the wheel and drag comforts; and the redraw of a
// drawing through a canvas. Free of any window system, so the screen view, the printing path
// and the tests share them.

#include "graphics/canvas.h"
#include "graphics/drawing.h"
#include "graphics/view_state.h"

namespace brenvale {

// The view of a drawing area of the given size: the transform rectangle covers it.
void SetClientSize(TViewState& view, int width, int height);

// Scale so that the fit box is shown whole; unchanged when the box has no width or height.
void FitScale(TViewState& view);
struct WorldBox {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
};

// The drawing's extents fitted into the area less a one-pixel margin, centred.
void FitAll(TViewState& view, const TDrawing& drawing);
// The same for any box.
void FitBox(TViewState& view, const WorldBox& box);
// The box of the drawing's visible objects by what they draw, lettering included, which the
// drawing's extents leave out (the labels and titles of the axes): what an exported picture
// shows whole.
WorldBox ObjectsBox(const TDrawing& drawing);
// Half or twice the scale about the centre of the area.
void ZoomIn(TViewState& view);
void ZoomOut(TViewState& view);
// Transform back to the start: origin 0, scale 1, display factors 1, modes off.
void ResetView(TViewState& view);

// The two-click modes.
void StartPan(TViewState& view);
void StartZoomWindow(TViewState& view);
// A left click at a pixel: takes the first point of a mode, or completes the pan (the content
// under the first click moves under the second) or the zoom window (its lower-left corner
// goes to the area's lower-left corner). True when the view changed.
bool ModeClick(TViewState& view, int px, int py);
// A right click: cancels a waiting mode and gives vcNone, otherwise names the last command to
// repeat.
int RightClickCommand(TViewState& view);

// The wheel: the scale times the factor about the pixel, whose world point stays under it.
void ZoomAbout(TViewState& view, int px, int py, double factor);
// A drag by (dx, dy) pixels moves the content with the mouse.
void PanPixels(TViewState& view, int dx, int dy);

// The world box of the area (the visible window) and of the pixel range +-32768 (the far
// box), which the objects use to skip and clip what lies outside.
void UpdateVisibleWindow(TViewState& view);

// Draws the drawing in list order onto the canvas (nothing for an empty drawing). A failing
// object ends the redraw with "Error in Object ID=" + its kind + " Handle=" + its identifier.
void RedrawAll(const TDrawing& drawing, TViewState& view, TCanvas& canvas);

}  // namespace brenvale
