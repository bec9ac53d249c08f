/*
 * Shows an existing object rotated about a world point without altering its own geometry.
 * TTurnedObject holds the original through a shared const pointer and takes the box of its turned
 * corners as its own extents. To draw, it hands the original a TTurningCanvas around the real one,
 * which turns the pixels of each drawing call and passes them on with the current pen, brush and
 * font. Turning a turned object wraps it again, so the canvases nest.
 */
#include "graphics/turned_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/drawing.h"
#include "graphics/view_state.h"

namespace brenvale {

TTurnedObject::TTurnedObject(std::unique_ptr<TGObject> original, double angleDeg, double centreX,
                             double centreY)
    : angleDeg_(angleDeg), centreX_(centreX), centreY_(centreY) {
    // Copies only the base part, such as the Layer that GrowExtents tests; the box copied with it
    // is replaced below.
    static_cast<TGObject&>(*this) = static_cast<const TGObject&>(*original);
    // The box of the turned corners of the original's box.
    const TObjectTransform turn = RotationAbout(angleDeg, centreX, centreY);
    MinX = MinY = 1e300;
    MaxX = MaxY = -1e300;
    // A turn changes which corners are extreme, so all four are needed: (0,0)-(4,2) turned 90
    // degrees counter-clockwise about (0,0) becomes (-2,0)-(0,4).
    for (const PlanePoint& corner :
         {PlanePoint{original->MinX, original->MinY}, PlanePoint{original->MinX, original->MaxY},
          PlanePoint{original->MaxX, original->MinY}, PlanePoint{original->MaxX, original->MaxY}}) {
        const PlanePoint p = TransformedPoint(turn, corner.X, corner.Y);
        MinX = std::min(MinX, p.X);
        MinY = std::min(MinY, p.Y);
        MaxX = std::max(MaxX, p.X);
        MaxY = std::max(MaxY, p.Y);
    }
    // Moved last, because the loop above still reads the box through original.
    original_ = std::move(original);
}

bool IsRotation(const TObjectTransform& t) {
    return t.ScaleX == 1 && t.ScaleY == 1 && t.BaseX == t.MoveX && t.BaseY == t.MoveY;
}

std::unique_ptr<TGObject> TTurnedObject::TurnedCopy(const TObjectTransform& t) const {
    auto copy = std::make_unique<TTurnedObject>(*this);
    if (!IsRotation(t)) {
        return copy;
    }
    // Wrapped rather than merged by adding angles, because the two centres may differ.
    return std::make_unique<TTurnedObject>(std::move(copy), t.AngleDeg, t.BaseX, t.BaseY);
}

void TTurnedObject::GrowExtents(TDrawing& drawing) const {
    if (drawing.IsLayerVisible(Layer)) {
        drawing.Widen(MinX, MinY, MaxX, MaxY);
    }
}

// The original draws as always, its clipping to the view widened to the far box, since what it
// clips lies elsewhere once turned.
void TTurnedObject::Render(TRenderContext& rc) {
    // Widened in a copy, so the caller's visible window is unchanged for the objects drawn next.
    TViewState view = rc.View;
    view.VisibleLeft = view.FarLeft;
    view.VisibleRight = view.FarRight;
    view.VisibleTop = view.FarTop;
    view.VisibleBottom = view.FarBottom;
    TTurningCanvas canvas(rc.Canvas, angleDeg_, WorldToScreenX(rc.View, centreX_),
                          WorldToScreenY(rc.View, centreY_));
    // Carried in here and back out after drawing, so attributes the original sets reach later
    // objects as if it had drawn directly.
    canvas.Pen = rc.Canvas.Pen;
    canvas.Brush = rc.Canvas.Brush;
    canvas.Font = rc.Canvas.Font;
    TRenderContext turned{rc.Drawing, view, canvas};
    const_cast<TGObject&>(*original_).Draw(turned);
    rc.Canvas.Pen = canvas.Pen;
    rc.Canvas.Brush = canvas.Brush;
    rc.Canvas.Font = canvas.Font;
}

TTurningCanvas::TTurningCanvas(TCanvas& target, double angleDeg, int centreX, int centreY)
    : target_(target),
      angleDeg_(angleDeg),
      cos_(std::cos(angleDeg * std::numbers::pi / 180)),
      sin_(std::sin(angleDeg * std::numbers::pi / 180)),
      centreX_(centreX),
      centreY_(centreY) {}

// Pixels run down, so a turn counter-clockwise as seen is clockwise in pixel coordinates.
TPixelPoint TTurningCanvas::Turned(int x, int y) const {
    const double dx = x - centreX_;
    const double dy = y - centreY_;
    // At 90 degrees about (100, 100), pixel (110, 100) has dx 10 and dy 0 and lands on (100, 90),
    // above the centre.
    return {centreX_ + static_cast<int>(std::lround(dx * cos_ + dy * sin_)),
            centreY_ + static_cast<int>(std::lround(-dx * sin_ + dy * cos_))};
}

std::vector<TPixelPoint> TTurningCanvas::Turned(const std::vector<TPixelPoint>& points) const {
    std::vector<TPixelPoint> turned;
    turned.reserve(points.size());
    for (const TPixelPoint& p : points) {
        turned.push_back(Turned(p.X, p.Y));
    }
    return turned;
}

// Pen, Brush and Font are plain fields set on this canvas, so they must be copied before each use
// of the target, text measuring included.
TCanvas& TTurningCanvas::Synced() {
    target_.Pen = Pen;
    target_.Brush = Brush;
    target_.Font = Font;
    return target_;
}

void TTurningCanvas::Line(int x1, int y1, int x2, int y2) {
    const TPixelPoint a = Turned(x1, y1);
    const TPixelPoint b = Turned(x2, y2);
    Synced().Line(a.X, a.Y, b.X, b.Y);
}

void TTurningCanvas::Polyline(const std::vector<TPixelPoint>& points) {
    Synced().Polyline(Turned(points));
}

void TTurningCanvas::Polygon(const std::vector<TPixelPoint>& points) {
    Synced().Polygon(Turned(points));
}

void TTurningCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Synced().Polygon(Turned({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}));
}

void TTurningCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    std::vector<TPixelPoint> points;
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    // The curve becomes 72 points, 5 degrees apart, since a polygon can be turned point by point.
    for (int i = 0; i < 72; ++i) {
        const double a = i * std::numbers::pi / 36;
        points.push_back({static_cast<int>(std::lround(cx + (x2 - x1) / 2.0 * std::cos(a))),
                          static_cast<int>(std::lround(cy + (y2 - y1) / 2.0 * std::sin(a)))});
    }
    Synced().Polygon(Turned(points));
}

void TTurningCanvas::SetPixel(int x, int y, TColor color) {
    const TPixelPoint p = Turned(x, y);
    Synced().SetPixel(p.X, p.Y, color);
}

void TTurningCanvas::TextOut(int x, int y, std::string_view text) {
    const TPixelPoint p = Turned(x, y);
    TCanvas& target = Synced();
    // Angles are in tenths of a degree: a font at 900 turned by 30 degrees draws at 1200. The
    // target's angle is put back afterwards, so the turn does not stay in its font.
    target.Font.AngleTenths = Font.AngleTenths + static_cast<int>(std::lround(angleDeg_ * 10));
    target.TextOut(p.X, p.Y, text);
    target.Font.AngleTenths = Font.AngleTenths;
}

int TTurningCanvas::TextWidth(std::string_view text) {
    return Synced().TextWidth(text);
}

}  // namespace brenvale
