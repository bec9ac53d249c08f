#pragma once

// The state of a drawing view that the drawing objects read and the view operations change:
// the world-to-pixel transform, the visible and far windows, the DXF export attributes, the
// plotting flags and the interaction state. One plain struct, shared by the screen view, the
// printing path and the command-line program.

#include <string>

#include "graphics/aci_palette.h"

namespace brenvale {

// The current DXF attributes set by the state objects while a drawing is written.
struct TDxfExportState {
    std::string DxfFontName = "ARIAL";
    double DxfLineWidth = 0.0;
    int DxfColorIndex = 7;
    int DxfLineType = 1;
};

// The last view command, repeated by a right click.
enum ViewCommand {
    vcNone = 0,
    vcZoomOut = 1,
    vcZoomIn = 2,
    vcPan = 3,
    vcZoomWindow = 4,
    vcFitAll = 5
};

struct TViewState {
    // World coordinates of the lower-left corner of the view rectangle, and world units per
    // pixel.
    double OriginX = 0;
    double OriginY = 0;
    double Scale = 1.0;
    // The world box that fit all and zoom window bring into view.
    double FitMaxX = 0;
    double FitMaxY = 0;
    double FitMinX = 0;
    double FitMinY = 0;
    // The pixel rectangle used by the transform.
    int ViewLeft = 0;
    int ViewTop = 0;
    int ViewRight = 0;
    int ViewBottom = 0;
    // Size of the drawing area in pixels.
    int ClientWidth = 0;
    int ClientHeight = 0;
    // World coordinates of the last mouse event.
    double MouseX = 0;
    double MouseY = 0;
    TColor BackColor = 0;
    TDxfExportState Dxf;
    // World positions of the pixel coordinates -32768 and 32768, and of the edges of the area
    // being drawn (VisibleTop is the larger Y).
    double FarLeft = 0;
    double FarTop = 0;
    double FarRight = 0;
    double FarBottom = 0;
    double VisibleLeft = 0;
    double VisibleTop = 0;
    double VisibleRight = 0;
    double VisibleBottom = 0;
    // Divisors for displaying MouseX and MouseY (the vertical exaggeration of a drawing).
    double HorizontalFactor = 1.0;
    double VerticalFactor = 1.0;
    // While plotting: everything in black, pen widths multiplied by the factor.
    bool Printing = false;
    double PrintPenFactor = 1.0;
    // Two-click modes.
    bool PanMode = false;
    bool ZoomWindowMode = false;
    bool FirstPointTaken = false;
    bool FirstMove = false;
    int StartX = 0;
    int StartY = 0;
    int LastCommand = vcNone;
};

// The transform; pixel results are rounded to the nearest integer, ties to even.
int WorldToScreenX(const TViewState& view, double x);
int WorldToScreenY(const TViewState& view, double y);
double ScreenToWorldX(const TViewState& view, double px);
double ScreenToWorldY(const TViewState& view, double py);

}  // namespace brenvale
