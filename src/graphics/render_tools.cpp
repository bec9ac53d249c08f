// Pen colour and style of the objects, clipping to the view and software dashes.

#include "graphics/render_tools.h"

#include <algorithm>
#include <cmath>

#include "common/error.h"
#include "geometry/plane_geometry.h"
#include "graphics/drawing.h"
#include "graphics/layers.h"

namespace brenvale {

// Returns the colour without setting it. Printing comes first, so layer and pen colours alike turn
// black on paper.
TColor ObjectColor(const TGObject& object, const TRenderContext& rc) {
    if (rc.View.Printing) {
        return 0;
    }
    if (object.UseLayerColor) {
        return LayerColor(object.Layer, rc.Canvas.Pen.Color, rc.Canvas.Pen.Style,
                          rc.View.BackColor);
    }
    return rc.Canvas.Pen.Color;
}

int ObjectPenStyle(const TGObject& object, const TRenderContext& rc) {
    if (object.UseLayerLinetype) {
        // A layer that is not a named one falls through to the canvas pen's style.
        if (const NamedLayer* named = FindNamedLayer(object.Layer)) {
            return PenStyleOfLinetype(named->Linetype);
        }
    }
    return rc.Canvas.Pen.Style;
}

bool NeedsSoftwareDashes(const TCanvasPen& pen) {
    // A broken style of width 1 is left to the canvas. A psDash pen of width 3 needs software
    // dashes, a solid one of width 3 does not, and psCustom needs them at any width.
    return (pen.Style != psSolid && pen.Width > 1) || pen.Style == psCustom;
}

// Gives one period of the pattern for DashedLine, where a dash is 8 units, a dot 2 and a blank 6.
// Neighbouring dashes join, so "---  " is a stroke of 24 and a gap of 12. Styles without a
// pattern, psSolid among them, raise an error.
std::string DashPattern(int penStyle) {
    switch (penStyle) {
        case psDash:
            return "---  ";
        case psDot:
            return ".. ";
        case psDashDot:
            return "--- . ";
        case psDashDotDot:
            return "--- . . ";
        case psCustom:
            return "---- ";
        case 7:
            return " ";
        default:
            RaiseMessage("");
    }
}

bool InsideFarBox(const TViewState& view, double minX, double minY, double maxX, double maxY) {
    // Strict on all sides: a box touching the far limits counts as outside.
    return minX > view.FarLeft && maxX < view.FarRight && minY > view.FarBottom &&
           maxY < view.FarTop;
}

bool OverlapsVisible(const TViewState& view, double minX, double minY, double maxX, double maxY) {
    // True unless the box lies wholly beyond one edge; touching counts as overlap. With
    // VisibleRight at 100, a minX of 100 still overlaps and 100.1 does not.
    return !(minX > view.VisibleRight || maxX < view.VisibleLeft || minY > view.VisibleTop ||
             maxY < view.VisibleBottom);
}

namespace {

struct Segment {
    double X1, Y1, X2, Y2;
};

bool StrictlyInside(const TViewState& v, double x, double y) {
    return x > v.VisibleLeft && x < v.VisibleRight && y > v.VisibleBottom && y < v.VisibleTop;
}

// The part of the segment inside the visible window, by its crossings with the edges.
Segment ClipToVisible(const TViewState& v, const Segment& s) {
    const PlanePoint p1{s.X1, s.Y1};
    const PlanePoint p2{s.X2, s.Y2};
    const PlanePoint lb{v.VisibleLeft, v.VisibleBottom};
    const PlanePoint rb{v.VisibleRight, v.VisibleBottom};
    const PlanePoint rt{v.VisibleRight, v.VisibleTop};
    const PlanePoint lt{v.VisibleLeft, v.VisibleTop};
    const PlanePoint edges[4][2] = {{lb, rb}, {rb, rt}, {rt, lt}, {lt, lb}};
    // The tolerance follows the window's size: 200 by 100 world units give 3e-7, so it works at
    // any zoom.
    const double nearness =
        1e-9 * (v.VisibleRight - v.VisibleLeft + v.VisibleTop - v.VisibleBottom);
    std::vector<PlanePoint> crossings;
    for (const auto& edge : edges) {
        const FoundPoint crossing = SegmentIntersection(p1, p2, edge[0], edge[1]);
        // A corner lies on two edges: a line through it crosses there once (the two edges may
        // place it a rounding apart).
        const auto same = [&](const PlanePoint& p) {
            return std::fabs(p.X - crossing.Point.X) <= nearness &&
                   std::fabs(p.Y - crossing.Point.Y) <= nearness;
        };
        if (crossing.Found && std::none_of(crossings.begin(), crossings.end(), same)) {
            crossings.push_back(crossing.Point);
        }
    }
    // A straight line can cross the border of a rectangle at two points at most once shared
    // corners are counted once.
    if (crossings.size() > 2) {
        RaiseMessage("Error in ClipLineBoundary, intersection points exceed 2");
    }
    if (crossings.size() == 2) {
        return {crossings[0].X, crossings[0].Y, crossings[1].X, crossings[1].Y};
    }
    if (crossings.size() == 1) {
        // One crossing normally means one end is inside, and that end is kept. In a window from 0
        // to 100, the segment (50, 50) to (150, 50) crosses at (100, 50) and keeps (50, 50).
        const PlanePoint kept = StrictlyInside(v, s.X1, s.Y1) ? p1 : p2;
        return {crossings[0].X, crossings[0].Y, kept.X, kept.Y};
    }
    // No crossing covers a segment wholly inside and one wholly outside; both come back unchanged.
    return s;
}

void PixelLine(TRenderContext& rc, double x1, double y1, double x2, double y2) {
    const int px1 = WorldToScreenX(rc.View, x1);
    const int py1 = WorldToScreenY(rc.View, y1);
    const int px2 = WorldToScreenX(rc.View, x2);
    const int py2 = WorldToScreenY(rc.View, y2);
    rc.Canvas.Line(px1, py1, px2, py2);
    // Marks the end pixel separately, so it shows even if the canvas's Line leaves out its last
    // point, and a dot that shrinks to one pixel stays visible.
    rc.Canvas.SetPixel(px2, py2, rc.Canvas.Pen.Color);
}

// Walks the dash pattern along the segment, drawing the dashes and dots.
void DashedLine(TRenderContext& rc, const Segment& s, TDashWalk& walk) {
    const double unit = rc.View.PrintPenFactor * rc.View.Scale;
    const double length = Distance(s.X1, s.Y1, s.X2, s.Y2);
    // A unit of zero would make every element zero long and the loop below would never advance.
    // Returning here also leaves the walk as it was, so an empty segment does not shift the
    // pattern.
    if (unit <= 0 || walk.Pattern.empty() || length <= 0) {
        return;
    }
    const auto elementLength = [unit](char c) { return (c == '-' ? 8 : c == '.' ? 2 : 6) * unit; };
    // A negative Left marks a walk not yet started. Otherwise the pattern goes on from where the
    // previous segment stopped, so dashes run on around the corners of a curve.
    if (walk.Left < 0) {
        walk.Index = 0;
        walk.Left = elementLength(walk.Pattern[0]);
    }
    double position = 0;
    while (position < length) {
        const char element = walk.Pattern[walk.Index];
        if (element != '-' && element != '.' && element != ' ') {
            RaiseMessage("");
        }
        // Cuts the element at the segment's end and leaves the rest for the next one: with unit 1
        // and "---  ", a length of 20 draws 8, 8 and 4, and Left keeps the other 4 of the third
        // dash.
        const double step = std::min(walk.Left, length - position);
        if (element != ' ') {
            const PlanePoint a = PointAlongSegment(s.X1, s.Y1, s.X2, s.Y2, position);
            const PlanePoint b = PointAlongSegment(s.X1, s.Y1, s.X2, s.Y2, position + step);
            PixelLine(rc, a.X, a.Y, b.X, b.Y);
        }
        position += step;
        walk.Left -= step;
        // Moves on even when the segment ends exactly here, so Left is above zero between calls
        // and is not mistaken for an unstarted walk.
        if (walk.Left <= 0) {
            walk.Index = (walk.Index + 1) % walk.Pattern.size();
            walk.Left = elementLength(walk.Pattern[walk.Index]);
        }
    }
}

}  // namespace

void DrawWorldSegment(TRenderContext& rc, double x1, double y1, double x2, double y2, bool direct,
                      TDashWalk* dashes) {
    Segment s{x1, y1, x2, y2};
    // A direct segment skips clipping, but a dashed one is clipped regardless: the walk takes a
    // step per element, and a long line crossing a small window would spend most of them out of
    // sight.
    if (!direct || dashes) {
        s = ClipToVisible(rc.View, s);
    }
    if (dashes) {
        TPenKeeper keeper(rc.Canvas);
        // Each dash is a short line of its own and must be solid, or the canvas would break it up
        // again.
        rc.Canvas.Pen.Style = psSolid;
        DashedLine(rc, s, *dashes);
        return;
    }
    PixelLine(rc, s.X1, s.Y1, s.X2, s.Y2);
}

}  // namespace brenvale
