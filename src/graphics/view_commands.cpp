// The view's commands on its transform, and the redraw of a drawing.

#include "graphics/view_commands.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <string>

#include "common/error.h"

namespace brenvale {

namespace {

// ZoomIn and ZoomOut need this rectangle: with ViewLeft and ViewTop at 0, pixel column 0 shows
// OriginX, which their origin formulas assume.
void FullAreaRectangle(TViewState& view) {
    view.ViewLeft = 0;
    view.ViewTop = 0;
    view.ViewRight = view.ClientWidth;
    view.ViewBottom = view.ClientHeight;
}

}  // namespace

void SetClientSize(TViewState& view, int width, int height) {
    view.ClientWidth = width;
    view.ClientHeight = height;
}

void FitScale(TViewState& view) {
    // A box without width or height would make the divisions below divide by zero.
    if (view.FitMaxX == view.FitMinX || view.FitMaxY == view.FitMinY) {
        return;
    }
    const double px = (view.ViewRight - view.ViewLeft) / (view.FitMaxX - view.FitMinX);
    const double py = (view.ViewBottom - view.ViewTop) / (view.FitMaxY - view.FitMinY);
    // Scale is world units per pixel, so the direction with fewer pixels per unit decides. A 100
    // by 100 box in 800 by 600 pixels gives px 8 and py 6, hence 1/6, and takes 600 pixels each
    // way.
    view.Scale = px > py ? 1 / py : 1 / px;
}

void FitAll(TViewState& view, const TDrawing& drawing) {
    FitBox(view, {drawing.MinX, drawing.MinY, drawing.MaxX, drawing.MaxY});
}

WorldBox ObjectsBox(const TDrawing& drawing) {
    // Inverted limits, which the first drawn box replaces.
    WorldBox box{1e10, 1e10, -1e10, -1e10};
    for (const auto& object : drawing.Objects()) {
        const bool state =
            object->Kind == okColor || object->Kind == okLineStyle || object->Kind == okTextJustify;
        if (state || object->Hidden || !drawing.IsLayerVisible(object->Layer)) {
            continue;
        }
        const TDrawnBox drawn = object->DrawnBox(drawing.Metrics());
        box.MinX = std::min(box.MinX, drawn.MinX);
        box.MinY = std::min(box.MinY, drawn.MinY);
        box.MaxX = std::max(box.MaxX, drawn.MaxX);
        box.MaxY = std::max(box.MaxY, drawn.MaxY);
    }
    // The drawing's own widening of lines without width or height.
    box.MaxX = std::max(box.MaxX, drawing.MaxX);
    box.MaxY = std::max(box.MaxY, drawing.MaxY);
    return box;
}

void FitBox(TViewState& view, const WorldBox& box) {
    view.LastCommand = vcFitAll;
    view.ViewLeft = 1;
    view.ViewTop = 1;
    view.ViewRight = view.ClientWidth - 1;
    view.ViewBottom = view.ClientHeight - 1;
    view.OriginX = view.FitMinX = box.MinX;
    view.OriginY = view.FitMinY = box.MinY;
    view.FitMaxX = box.MaxX;
    view.FitMaxY = box.MaxY;
    FitScale(view);
    const double cx = (view.FitMinX + view.FitMaxX) / 2;
    const double cy = (view.FitMinY + view.FitMaxY) / 2;
    // FitScale leaves the box at the lower left, so the origin is shifted to centre it. With a
    // client width of 802, a box from 0 to 100 and scale 1/6, pixel 401 shows 66.67, so OriginX
    // moves by 50 - 66.67 = -16.67.
    const double sx = ScreenToWorldX(view, (view.ViewRight + view.ViewLeft) / 2);
    const double sy = ScreenToWorldY(view, (view.ViewBottom + view.ViewTop) / 2);
    view.OriginX += cx - sx;
    view.OriginY += cy - sy;
}

void ZoomIn(TViewState& view) {
    view.LastCommand = vcZoomIn;
    FullAreaRectangle(view);
    const double cx = ScreenToWorldX(view, view.ClientWidth / 2);
    const double cy = ScreenToWorldY(view, view.ClientHeight / 2);
    // The origin moves halfway to the centre as the scale halves, which keeps the centre still.
    // With origin 0, scale 1 and width 800, cx is 400 and the origin becomes 200; pixel 400 still
    // shows 200 + 400 * 0.5 = 400.
    view.OriginX = (cx + view.OriginX) * 0.5;
    view.OriginY = (cy + view.OriginY) * 0.5;
    view.Scale *= 0.5;
}

void ZoomOut(TViewState& view) {
    view.LastCommand = vcZoomOut;
    FullAreaRectangle(view);
    const double cx = ScreenToWorldX(view, view.ClientWidth / 2);
    const double cy = ScreenToWorldY(view, view.ClientHeight / 2);
    // Reverses ZoomIn: origin 200, scale 0.5 and centre 400 give origin 0 at scale 1.
    view.OriginX = 2 * view.OriginX - cx;
    view.OriginY = 2 * view.OriginY - cy;
    view.Scale *= 2;
}

// The view rectangle, the fit box and LastCommand are kept.
void ResetView(TViewState& view) {
    view.PanMode = view.ZoomWindowMode = view.FirstPointTaken = view.FirstMove = false;
    view.OriginX = view.OriginY = 0;
    view.Scale = 1.0;
    view.HorizontalFactor = view.VerticalFactor = 1.0;
}

void StartPan(TViewState& view) {
    view.LastCommand = vcPan;
    view.PanMode = true;
    // RightClickCommand cancels a mode without clearing this flag; left set, it would make the
    // next click complete the pan from an old start point.
    view.FirstPointTaken = false;
    view.FirstMove = true;
}

void StartZoomWindow(TViewState& view) {
    view.LastCommand = vcZoomWindow;
    view.ZoomWindowMode = true;
    // ModeClick tests PanMode first, so a waiting pan would take the clicks meant for the window.
    view.PanMode = false;
    view.FirstPointTaken = false;
    view.FirstMove = true;
}

bool ModeClick(TViewState& view, int px, int py) {
    view.MouseX = ScreenToWorldX(view, px);
    view.MouseY = ScreenToWorldY(view, py);
    if (!view.PanMode && !view.ZoomWindowMode) {
        return false;
    }
    if (!view.FirstPointTaken) {
        view.FirstPointTaken = true;
        view.StartX = px;
        view.StartY = py;
        return false;
    }
    view.FirstPointTaken = false;
    if (view.PanMode) {
        // At scale 0.5, clicks at column 100 and then 160 change OriginX by -30, so the content
        // shifts 60 pixels right.
        view.OriginX += ScreenToWorldX(view, view.StartX) - ScreenToWorldX(view, px);
        view.OriginY += ScreenToWorldY(view, view.StartY) - ScreenToWorldY(view, py);
        view.PanMode = false;
        return true;
    }
    // The four limits are read through the old transform, so they must be set before the origin
    // and rectangle change. Pixel rows run down, so the larger row gives the smaller world Y.
    view.FitMinX = ScreenToWorldX(view, std::min(view.StartX, px));
    view.FitMaxX = ScreenToWorldX(view, std::max(view.StartX, px));
    view.FitMinY = ScreenToWorldY(view, std::max(view.StartY, py));
    view.FitMaxY = ScreenToWorldY(view, std::min(view.StartY, py));
    view.OriginX = view.FitMinX;
    view.OriginY = view.FitMinY;
    FullAreaRectangle(view);
    FitScale(view);
    view.ZoomWindowMode = false;
    return true;
}

// Cancelling keeps LastCommand, so the next right click can still repeat it.
int RightClickCommand(TViewState& view) {
    if (view.PanMode) {
        view.PanMode = false;
        return vcNone;
    }
    if (view.ZoomWindowMode) {
        view.ZoomWindowMode = false;
        return vcNone;
    }
    return view.LastCommand;
}

void ZoomAbout(TViewState& view, int px, int py, double factor) {
    const double wx = ScreenToWorldX(view, px);
    const double wy = ScreenToWorldY(view, py);
    view.Scale *= factor;
    // The scaled view shows another world point at the pixel, and the origin takes up the
    // difference. From origin 0 and scale 1 with ViewLeft 0, factor 0.5 at pixel 200 gives 200 -
    // 100, so OriginX becomes 100.
    view.OriginX += wx - ScreenToWorldX(view, px);
    view.OriginY += wy - ScreenToWorldY(view, py);
}

void PanPixels(TViewState& view, int dx, int dy) {
    // Pixel rows run down but world Y runs up, hence the opposite signs. At scale 2, a dx of 10
    // lowers OriginX by 20.
    view.OriginX -= dx * view.Scale;
    view.OriginY += dy * view.Scale;
}

void UpdateVisibleWindow(TViewState& view) {
    view.VisibleLeft = ScreenToWorldX(view, 0);
    view.VisibleTop = ScreenToWorldY(view, 0);
    view.VisibleRight = ScreenToWorldX(view, view.ClientWidth);
    view.VisibleBottom = ScreenToWorldY(view, view.ClientHeight);
    view.FarLeft = ScreenToWorldX(view, -32768);
    view.FarBottom = ScreenToWorldY(view, 32768);
    view.FarRight = ScreenToWorldX(view, 32768);
    view.FarTop = ScreenToWorldY(view, -32768);
}

void RedrawAll(const TDrawing& drawing, TViewState& view, TCanvas& canvas) {
    if (drawing.Empty()) {
        return;
    }
    // The zoom and pan functions leave these windows alone, so they are brought up to date before
    // any object clips against them.
    UpdateVisibleWindow(view);
    TRenderContext rc{drawing, view, canvas};
    for (const auto& object : drawing.Objects()) {
        // Unlike ObjectsBox, this does not skip the colour, line style and justification entries.
        if (object->Hidden || !drawing.IsLayerVisible(object->Layer)) {
            continue;
        }
        // bad_alloc derives from std::exception, so its handler must come first to be reached.
        try {
            object->Draw(rc);
        } catch (const std::bad_alloc&) {
            throw;  // out of memory is said as such, not as a fault of the object
        } catch (const std::exception&) {
            RaiseMessage("Error in Object ID=" + std::to_string(object->Kind) +
                         " Handle=" + std::to_string(object->ID));
        }
    }
}

}  // namespace brenvale
