/*
 * Draws a drawing's objects through a view onto a canvas, and builds on that to plot a page at a
 * true scale. PlotAtScale points the view at the page, lets PrintAll draw and puts the transform
 * back, while RotatedDrawing makes a separate turned drawing that can be plotted in place of the
 * first. The view is shared working state, carrying the page's transform while the objects draw.
 */
#include "graphics/plot_at_scale.h"

#include <exception>
#include <new>
#include <string>

#include "common/error.h"
#include "graphics/view_commands.h"

namespace brenvale {

void PrintAll(const TDrawing& drawing, TViewState& view, TCanvas& canvas) {
    UpdateVisibleWindow(view);
    view.VisibleLeft = ScreenToWorldX(view, view.ViewLeft);
    view.VisibleTop = ScreenToWorldY(view, view.ViewTop);
    view.VisibleRight = ScreenToWorldX(view, view.ViewRight);
    view.VisibleBottom = ScreenToWorldY(view, view.ViewBottom);
    TRenderContext rc{drawing, view, canvas};
    const auto& objects = drawing.Objects();
    for (size_t index = 0; index < objects.size(); ++index) {
        const TGObject& object = *objects[index];
        // The index counts skipped objects too, so the number in the error message is the place in
        // the drawing's list.
        if (object.Hidden || (view.Printing && object.Kind == okColor)) {
            continue;
        }
        try {
            objects[index]->Draw(rc);
        } catch (const std::bad_alloc&) {
            throw;  // out of memory is said as such, not as a fault of the object
        } catch (const std::exception&) {
            RaiseMessage("Error in Object ID=" + std::to_string(object.Kind) + " element no. " +
                         std::to_string(index));
        }
    }
}

void PlotAtScale(const TDrawing& drawing, TViewState& view, TCanvas& canvas, int pageWidth,
                 int pageHeight, double plotScale, int printerDpi) {
    // Read before the view is changed; afterwards the same calls would answer for the page.
    const double centreX = ScreenToWorldX(view, view.ClientWidth / 2);
    const double centreY = ScreenToWorldY(view, view.ClientHeight / 2);
    const TViewState saved = view;
    const auto restore = [&view, &saved] {
        view.ViewRight = saved.ViewRight;
        view.ViewBottom = saved.ViewBottom;
        view.OriginX = saved.OriginX;
        view.OriginY = saved.OriginY;
        view.Scale = saved.Scale;
        view.CurrentPlotScale = saved.CurrentPlotScale;
    };
    view.ViewLeft = 0;
    view.ViewTop = 0;
    view.ViewRight = pageWidth;
    view.ViewBottom = pageHeight;
    // World units per printer pixel: 20 units per inch at 600 dpi gives 1/30, so a page 5100
    // pixels wide spans 170 units.
    view.Scale = plotScale / printerDpi;
    view.CurrentPlotScale = plotScale;
    // Needs the new scale in place, because the origin moves by the miss it leaves: if the page's
    // centre falls on X 85 and 100 is wanted, OriginX grows by 15.
    view.OriginX -= ScreenToWorldX(view, pageWidth / 2) - centreX;
    view.OriginY -= ScreenToWorldY(view, pageHeight / 2) - centreY;
    try {
        PrintAll(drawing, view, canvas);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

std::unique_ptr<TDrawing> RotatedDrawing(const TDrawing& drawing, double angleDeg, double centreX,
                                         double centreY) {
    auto rotated = std::make_unique<TDrawing>(drawing.Metrics());
    rotated->CopyLayerVisibility(drawing);
    const TObjectTransform turn = RotationAbout(angleDeg, centreX, centreY);
    for (const auto& object : drawing.Objects()) {
        rotated->AddObject(object->TurnedCopy(turn));
    }
    return rotated;
}

}  // namespace brenvale
