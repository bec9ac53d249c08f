// The common behaviour of the drawing objects, the line, polyline, line list and arrow, and the
// state objects.

#include "graphics/objects.h"

#include <array>
#include <cmath>

#include "common/number_format.h"
#include "geometry/arc.h"
#include "geometry/plane_geometry.h"
#include "geometry/polyline.h"
#include "graphics/drawing.h"
#include "graphics/dxf_groups.h"
#include "graphics/layers.h"
#include "graphics/render_tools.h"

namespace brenvale {

namespace {

// Kind numbers start at 1, so the name of kind k sits at index k - 1, and the order must match the
// kind constants. A name inserted in the middle shifts the names of all kinds after it. A name
// left out without lowering the 57 leaves a null pointer at the end, which KindName must not turn
// into a string.
constexpr std::array<const char*, 57> KindNames = {"Line",
                                                   "Polyline",
                                                   "Tick",
                                                   "Circle",
                                                   "Arc",
                                                   "Ellipse",
                                                   "Rectangle",
                                                   "Text",
                                                   "Horiz. Axis",
                                                   "Vert. Axis",
                                                   "ColorObj",
                                                   "Linestyle",
                                                   "TextJustify",
                                                   "Triangle",
                                                   "Arrow",
                                                   "Solid Circle",
                                                   "Parabola",
                                                   "2D Spline",
                                                   "DGN Curve",
                                                   "Hatch Color",
                                                   "FontObj",
                                                   "Big Bitmap",
                                                   "Solid",
                                                   "Image",
                                                   "B-Spline",
                                                   "Point",
                                                   "Surface",
                                                   "hatch style",
                                                   "Rough line",
                                                   "Spring line",
                                                   "Corrugate line",
                                                   "PrinterObj",
                                                   "line list",
                                                   "PolyPolyline",
                                                   "Polygon",
                                                   "PointStyle",
                                                   "Solid Figure",
                                                   "Solid Rectangle",
                                                   "Legend",
                                                   "Solid Triangle",
                                                   "Triangle Surface",
                                                   "Gradient Triangle",
                                                   "Gradient Rectangle",
                                                   "AlphaObj",
                                                   "DTM",
                                                   "DEM",
                                                   "Contour Line",
                                                   "Contour Polyline",
                                                   "Contour Line List",
                                                   "Line Legend",
                                                   "Bitmap",
                                                   "Grid",
                                                   "StylePolyline",
                                                   "HollowArrow",
                                                   "Point with Tag",
                                                   "Sheet Pile Line",
                                                   "Particles"};

// TPolyLine::Describe joins these strings with no separator, so the spacing of its table depends
// on the text this returns.
std::string Num(double x) {
    return FormatNumber(15, 4, x);
}

// The layer name, linetype and colour groups a line-like entity starts with.
void WriteLineLikeHead(const TGObject& object, TDxfContext& dc, const char* entity) {
    // Group 0 opens a new entity in DXF, so this head has to come before the coordinate groups
    // that the callers add.
    WriteGroup(dc.Out, 0, entity);
    WriteGroup(dc.Out, 8, DxfLayerName(object.Layer, dc.State.DxfLineType));
    // An entity without group 6 takes the linetype of its layer, so leaving the group out is how
    // the layer setting is expressed.
    if (!object.UseLayerLinetype) {
        WriteGroup(dc.Out, 6, DxfLinetypeName(dc.State.DxfLineType));
    }
    // Leaving out group 62 makes the entity take its layer's colour. That is done only when the
    // object asks for it and the layer lookup finds an entry; otherwise the current colour is
    // written out.
    if (!object.UseLayerColor || !FindNamedLayer(object.Layer)) {
        int color = dc.State.DxfColorIndex;
        // Wide pens are exported as a fixed colour in place of the current one. Width 3 gives 5,
        // width 2 gives 6, and width 1 keeps DxfColorIndex. The wider limit has to be tested
        // first, since a width of 3 also passes the second test.
        if (dc.State.DxfLineWidth > 2.9) {
            color = 5;
        } else if (dc.State.DxfLineWidth > 1.9) {
            color = 6;
        }
        WriteIntGroup(dc.Out, 62, color);
    }
}

// The pen of a geometric object set on the canvas; the keeper restores it.
void SetObjectPen(const TGObject& object, TRenderContext& rc) {
    // Both values are fetched before the pen is touched, so the lookups see rc as the preceding
    // objects left it.
    const TColor color = ObjectColor(object, rc);
    const int style = ObjectPenStyle(object, rc);
    rc.Canvas.Pen.Color = color;
    rc.Canvas.Pen.Style = style;
}

// The tolerance comes first here but last in PointOnSegment; all of these parameters are doubles,
// so the compiler will not catch a mix-up.
bool PointNearSegment(double tol, double x1, double y1, double x2, double y2, double x, double y) {
    return PointOnSegment(x1, y1, x2, y2, x, y, tol);
}

// The two base corners of an arrow.
void ArrowCorners(const TArrow& arrow, PlanePoint& first, PlanePoint& second) {
    // The corners are laid out for an arrow whose tip is at the origin and points along +X, then
    // turned and moved to the tip. With size 3, angle 0 and the tip at (10, 5) they are (7, 5.501)
    // and (7, 4.499), so the base is about a third as wide as the arrow is long.
    const PlanePoint a = Rotate(arrow.ArrowAngle, -arrow.ArrowSize, 0.167 * arrow.ArrowSize);
    const PlanePoint b = Rotate(arrow.ArrowAngle, -arrow.ArrowSize, -0.167 * arrow.ArrowSize);
    first = {arrow.X1 + a.X, arrow.Y1 + a.Y};
    second = {arrow.X1 + b.X, arrow.Y1 + b.Y};
}

}  // namespace

TObjectTransform RotationAbout(double angleDeg, double centreX, double centreY) {
    TObjectTransform t;
    // With base and target the same point, TransformedPoint takes the centre off and puts it back,
    // so the centre stays where it is. The scales keep the defaults of TObjectTransform.
    t.BaseX = t.MoveX = centreX;
    t.BaseY = t.MoveY = centreY;
    t.AngleDeg = angleDeg;
    return t;
}

PlanePoint TransformedPoint(const TObjectTransform& t, double x, double y) {
    // The order is shift to the base, scale, turn, then move to the target, so the scales act
    // along the axes before the turn. With base (1, 1), scales of 2, no turn and target (10, 0),
    // the point (3, 2) becomes (4, 2) and then (14, 2).
    const PlanePoint turned =
        Rotate(t.AngleDeg, (x - t.BaseX) * t.ScaleX, (y - t.BaseY) * t.ScaleY);
    return {turned.X + t.MoveX, turned.Y + t.MoveY};
}

void InitObject(TGObject& object, int kind, int layer) {
    // Only the kind and the layer are set; the constructors fill in the box and the layer flags
    // themselves.
    object.Kind = kind;
    object.Layer = layer;
}

std::string KindName(int kind) {
    // Kinds 1 to 57 have names, from "Line" to "Particles"; 0, negative numbers and 58 upwards
    // give an empty string instead of reading outside the table.
    if (kind < 1 || kind > static_cast<int>(KindNames.size())) {
        return "";
    }
    return KindNames[kind - 1];
}

// ---- TGObject

void TGObject::Draw(TRenderContext& rc) {
    // Visibility of the layer is checked for every object that uses this method, while the view
    // test below does not apply to layer 0. Classes put their drawing in Render and get both
    // checks from here.
    if (!rc.Drawing.IsLayerVisible(Layer)) {
        return;
    }
    if (!IsInView(rc.View) && Layer != 0) {
        return;
    }
    Render(rc);
}

void TGObject::WriteDxfTo(TDxfContext& dc) const {
    // AlwaysApply lets an object through even when its layer is hidden. The state objects below
    // replace this whole method, because they change the export state and write no entity.
    if (dc.Drawing.IsLayerVisible(Layer) || AlwaysApply) {
        WriteDxfEntity(dc);
    }
}

bool TGObject::IsInView(const TViewState& view) const {
    // The margin of 0.0001 keeps boxes that just touch the edge, including those with no width.
    // With VisibleRight at 100, a vertical line at X = 100 is still in view, and one at 100.01 is
    // not.
    return !(MinX >= view.VisibleRight + 0.0001 || MaxX <= view.VisibleLeft - 0.0001 ||
             MinY >= view.VisibleTop + 0.0001 || MaxY <= view.VisibleBottom - 0.0001);
}

// An object leaves the extents of the drawing alone unless its class overrides this.
void TGObject::GrowExtents(TDrawing&) const {}

TDrawnBox TGObject::DrawnBox(const TTextMetrics&) const {
    // The stored box is returned as it is, so code that moves an object must update the Min and
    // Max fields along with the coordinates. IsInView depends on them too.
    return {MinX, MinY, MaxX, MaxY};
}

bool TGObject::HitTest(double, double, double) const {
    // Objects without a shape, such as the state objects below, inherit this and can never be
    // picked.
    return false;
}

std::vector<std::string> TGObject::DescribeHeader() const {
    // The classes below call this first and append their own lines, so these two stay at the top
    // of each description.
    return {KindName(Kind) + "  Entity ID: " + std::to_string(ID),
            "LAYER/LEVEL: " + std::to_string(Layer)};
}

std::vector<std::string> TGObject::Describe() const {
    return DescribeHeader();
}

TVertList TGObject::ToVertexList() const {
    return {};
}

std::unique_ptr<TGObject> TGObject::TurnedCopy(const TObjectTransform&) const {
    // The result is a blank object that carries nothing over from this one, so a class with data
    // of its own has to override this.
    return std::make_unique<TGObject>();
}

void TGObject::Render(TRenderContext&) {}

void TGObject::WriteDxfEntity(TDxfContext&) const {}

void TGObjectR::GrowExtents(TDrawing& drawing) const {
    if (drawing.IsLayerVisible(Layer)) {
        // The small margin gives a single anchor point an area, so that an object with only X1 and
        // Y1 still contributes extents with some width and height.
        drawing.Widen(X1 - 0.0001, Y1 - 0.0001, X1 + 0.0001, Y1 + 0.0001);
    }
}

// ---- TLine

TLine::TLine(int layer, bool useLayerColor, double x1, double y1, double x2, double y2,
             bool useLayerLinetype) {
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    InitObject(*this, okLine, layer);
    UseLayerColor = useLayerColor;
    UseLayerLinetype = useLayerLinetype;
    // The ends may come in either order, but the view test needs Min to be no greater than Max. A
    // line from (5, 1) to (2, 4) gets X from 2 to 5 and Y from 1 to 4.
    MinX = std::min(x1, x2);
    MaxX = std::max(x1, x2);
    MinY = std::min(y1, y2);
    MaxY = std::max(y1, y2);
}

// The end points only; a vertical or horizontal line gets a tenth of a unit of width so that
// the extents never collapse to a line.
void TLine::GrowExtents(TDrawing& drawing) const {
    if (!drawing.IsLayerVisible(Layer)) {
        return;
    }
    drawing.Widen(std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2));
    // Only the upper side is pushed out. A vertical line at X = 5 brings MaxX to at least 5.1, and
    // a MaxX already beyond that stays as it is.
    if (std::fabs(X2 - X1) < 0.0001) {
        drawing.MaxX = std::max(drawing.MaxX, X2 + 0.1);
    }
    if (std::fabs(Y2 - Y1) < 0.0001) {
        drawing.MaxY = std::max(drawing.MaxY, Y2 + 0.1);
    }
}

void TLine::Render(TRenderContext& rc) {
    // The keeper has to exist before the pen is changed. Without it the colour and style of this
    // line would carry over to later objects, which rely on the pen set by the state objects.
    TPenKeeper keeper(rc.Canvas);
    SetObjectPen(*this, rc);
    const bool direct = InsideFarBox(rc.View, MinX, MinY, MaxX, MaxY) || Layer == 0;
    if (NeedsSoftwareDashes(rc.Canvas.Pen)) {
        // The walk lives only for this call, so each line begins its dash pattern afresh, unlike
        // the segments of a polyline, which share one walk.
        TDashWalk walk{DashPattern(rc.Canvas.Pen.Style)};
        DrawWorldSegment(rc, X1, Y1, X2, Y2, direct, &walk);
    } else {
        DrawWorldSegment(rc, X1, Y1, X2, Y2, direct, nullptr);
    }
}

void TLine::WriteDxfEntity(TDxfContext& dc) const {
    WriteLineLikeHead(*this, dc, "LINE");
    // In a DXF LINE, groups 10 and 20 hold the start point and 11 and 21 the end point.
    WriteRealGroup(dc.Out, 10, X1);
    WriteRealGroup(dc.Out, 20, Y1);
    WriteRealGroup(dc.Out, 11, X2);
    WriteRealGroup(dc.Out, 21, Y2);
}

bool TLine::HitTest(double tol, double x, double y) const {
    return PointNearSegment(tol, X1, Y1, X2, Y2, x, y);
}

std::vector<std::string> TLine::Describe() const {
    std::vector<std::string> lines = DescribeHeader();
    double angle = Angle(X1, Y1, X2, Y2);
    // Angles above 180 are shown as negative ones: 270 becomes -90, while 180 itself stays.
    if (angle > 180) {
        angle -= 360;
    }
    lines.push_back("From X: " + Num(X1) + " Y: " + Num(Y1));
    lines.push_back("To X: " + Num(X2) + " Y: " + Num(Y2));
    lines.push_back("Angle: " + Num(angle) + " degree");
    lines.push_back("Length: " + Num(Distance(X1, Y1, X2, Y2)));
    return lines;
}

TVertList TLine::ToVertexList() const {
    TVertList list;
    list.AddPoint(X1, Y1);
    list.AddPoint(X2, Y2);
    return list;
}

std::unique_ptr<TGObject> TLine::TurnedCopy(const TObjectTransform& t) const {
    // Copying the whole object first keeps the ID, the layer and the flags; only the coordinates
    // and the box are then replaced.
    auto copy = std::make_unique<TLine>(*this);
    copy->Kind = okLine;
    const PlanePoint a = TransformedPoint(t, X1, Y1);
    const PlanePoint b = TransformedPoint(t, X2, Y2);
    copy->X1 = a.X;
    copy->Y1 = a.Y;
    copy->X2 = b.X;
    copy->Y2 = b.Y;
    // The box is taken from the moved ends, since a turn can swap which end is lower. A line from
    // (0, 0) to (2, 0) turned by 180 degrees about the origin runs to X = -2, so its second end
    // now gives MinX.
    copy->MinX = std::min(a.X, b.X);
    copy->MaxX = std::max(a.X, b.X);
    copy->MinY = std::min(a.Y, b.Y);
    copy->MaxY = std::max(a.Y, b.Y);
    return copy;
}

// ---- TPolyLine

TPolyLine::TPolyLine(int layer, bool useLayerColor, bool useLayerLinetype, TVertList vertices)
    : Vertices(std::move(vertices)) {
    // The parameter has already been moved from at this point, so the body must read the member
    // Vertices and not the argument.
    InitObject(*this, okPolyline, layer);
    UseLayerColor = useLayerColor;
    UseLayerLinetype = useLayerLinetype;
    // The box of the vertices, arcs counted with points along them; fewer than two vertices
    // have no extents of their own.
    if (Vertices.Count() >= 2) {
        const Extents box = Vertices.GetExtents();
        MinX = box.MinX;
        MinY = box.MinY;
        MaxX = box.MaxX;
        MaxY = box.MaxY;
    }
}

void TPolyLine::GrowExtents(TDrawing& drawing) const {
    // With fewer than two vertices the constructor computed no box, so the fields hold nothing
    // that may be added to the extents.
    if (Vertices.Count() >= 2 && drawing.IsLayerVisible(Layer)) {
        drawing.Widen(MinX, MinY, MaxX, MaxY);
    }
}

namespace {

// An arc segment as 500 chords, unclipped; a tiny arc inside the view as one chord or pixel.
void RenderArc(TRenderContext& rc, const TVertix& a, const TVertix& b, bool smallAllowed) {
    // The bulge of a segment is stored at its first vertex and describes the arc from there to the
    // next one, so only a.Bulge is used.
    const ArcGeometry arc = ArcFromBulge(a.X, a.Y, b.X, b.Y, a.Bulge);
    const int ax = WorldToScreenX(rc.View, a.X);
    const int ay = WorldToScreenY(rc.View, a.Y);
    const int bx = WorldToScreenX(rc.View, b.X);
    const int by = WorldToScreenY(rc.View, b.Y);
    // Close end points alone do not make an arc small: a strongly curved one can go nearly full
    // circle and end beside its start. The bulge limit keeps such arcs out of this shortcut. Ends
    // at most one pixel apart in both directions become a single pixel, and ends two pixels apart
    // a short line.
    if (smallAllowed && std::abs(bx - ax) < 3 && std::abs(by - ay) < 3 &&
        std::fabs(a.Bulge) < 0.5) {
        if (std::abs(bx - ax) <= 1 && std::abs(by - ay) <= 1) {
            rc.Canvas.SetPixel(ax, ay, rc.Canvas.Pen.Color);
        } else {
            rc.Canvas.Line(ax, ay, bx, by);
        }
        return;
    }
    const double start = std::atan2(a.Y - arc.CentreY, a.X - arc.CentreX);
    std::vector<TPixelPoint> points;
    points.reserve(501);
    // The loop includes k = 500, so 501 points cover both ends. The angle is in radians and its
    // sign gives the direction of travel; for a quarter circle, k = 250 lies an eighth of a turn
    // from the start.
    for (int k = 0; k <= 500; ++k) {
        const double t = start + arc.IncludedAngle * k / 500;
        points.push_back({WorldToScreenX(rc.View, arc.CentreX + arc.Radius * std::cos(t)),
                          WorldToScreenY(rc.View, arc.CentreY + arc.Radius * std::sin(t))});
    }
    rc.Canvas.Polyline(points);
}

}  // namespace

void TPolyLine::Render(TRenderContext& rc) {
    const int n = Vertices.Count();
    if (n < 2) {
        return;
    }
    TPenKeeper keeper(rc.Canvas);
    SetObjectPen(*this, rc);
    // The paper style counts only when printing, and a negative value means there is none. It has
    // to be set before the dash test below, which reads the style from the pen.
    if (rc.View.Printing && PaperStyle >= 0) {
        rc.Canvas.Pen.Style = PaperStyle;
    }
    // One walk serves all straight segments, so that the dashes can run on across the vertices
    // instead of starting again at each one.
    TDashWalk walk;
    const bool dashed = NeedsSoftwareDashes(rc.Canvas.Pen);
    if (dashed) {
        walk.Pattern = DashPattern(rc.Canvas.Pen.Style);
    }
    // This is used only to allow the shortcut for tiny arcs in RenderArc. The comparisons are
    // strict, so a polyline that touches the edge of the view does not qualify.
    const bool wholeInside =
        Layer == 0 || (MinX > rc.View.VisibleLeft && MaxX < rc.View.VisibleRight &&
                       MinY > rc.View.VisibleBottom && MaxY < rc.View.VisibleTop);
    const std::vector<TVertix>& v = Vertices.Vertices();
    for (int i = 0; i + 1 < n; ++i) {
        const TVertix& a = v[i];
        const TVertix& b = v[i + 1];
        const double bulge = std::fabs(a.Bulge);
        if (bulge < 0.0001) {
            const double minX = std::min(a.X, b.X);
            const double maxX = std::max(a.X, b.X);
            const double minY = std::min(a.Y, b.Y);
            const double maxY = std::max(a.Y, b.Y);
            // Draw has tested only the box of the whole polyline; this drops the individual
            // segments that lie outside the view.
            if (!OverlapsVisible(rc.View, minX, minY, maxX, maxY)) {
                continue;
            }
            const bool direct = InsideFarBox(rc.View, minX, minY, maxX, maxY);
            DrawWorldSegment(rc, a.X, a.Y, b.X, b.Y, direct, dashed ? &walk : nullptr);
        } else if (bulge < 9) {
            // The box test for straight segments is not applied here, because an arc can bulge
            // into view while its chord lies outside.
            RenderArc(rc, a, b, wholeInside);
        }
        // Spiral markers (a bulge of 9 and more) draw nothing: no drawing of this program
        // holds transition curves.
    }
}

void TPolyLine::WriteDxfEntity(TDxfContext& dc) const {
    if (Vertices.Count() < 2) {
        return;
    }
    // The head is a lambda because it is written again each time a pair of markers splits the
    // polyline. In DXF, 66 set to 1 announces that vertices follow, 70 set to 0 means an open
    // polyline, and 40 and 41 are the default widths.
    const auto header = [&] {
        WriteLineLikeHead(*this, dc, "POLYLINE");
        WriteGroup(dc.Out, 66, "1");
        WriteGroup(dc.Out, 70, "0");
        WriteRealGroup(dc.Out, 40, 0);
        WriteRealGroup(dc.Out, 41, 0);
    };
    header();
    const std::string layerName = DxfLayerName(Layer, dc.State.DxfLineType);
    int markers = 0;
    for (const TVertix& vertex : Vertices.Vertices()) {
        const double bulge = std::fabs(vertex.Bulge);
        // The first marker of a pair is still written as a plain vertex, and the second is not
        // written at all. Bulges of 0, 10, 10 and 0 give one polyline with the first two vertices
        // and another that starts at the fourth.
        if (bulge > 9) {
            ++markers;
            // The second marker of a pair ends the polyline and starts the next.
            if (markers == 2) {
                markers = 0;
                WriteGroup(dc.Out, 0, "SEQEND");
                header();
                continue;
            }
        }
        WriteGroup(dc.Out, 0, "VERTEX");
        // Each VERTEX is an entity of its own in DXF, so the layer is repeated for it.
        WriteGroup(dc.Out, 8, layerName);
        WriteRealGroup(dc.Out, 10, vertex.X);
        WriteRealGroup(dc.Out, 20, vertex.Y);
        // The limits are tested on the absolute value, but the signed bulge is written, because
        // its sign tells on which side of the chord the arc lies.
        if (bulge > 0.0001 && bulge < 9) {
            WriteRealGroup(dc.Out, 42, vertex.Bulge);
        }
    }
    // This closes the last polyline begun by header, whether or not a split came before it.
    WriteGroup(dc.Out, 0, "SEQEND");
}

bool TPolyLine::HitTest(double tol, double x, double y) const {
    const std::vector<TVertix>& v = Vertices.Vertices();
    // Writing the condition as i + 1 < v.size() matters for an empty list, since v.size() - 1
    // would wrap round to a huge unsigned number.
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        if (PointNearSegment(tol, v[i].X, v[i].Y, v[i + 1].X, v[i + 1].Y, x, y)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> TPolyLine::Describe() const {
    std::vector<std::string> lines = DescribeHeader();
    lines.push_back("Number of vertix: " + std::to_string(Vertices.Count()));
    lines.push_back("       X             Y          Bulge    Value   Chord angle  Chord Length");
    const std::vector<TVertix>& v = Vertices.Vertices();
    double total = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        std::string row = Num(v[i].X) + Num(v[i].Y) + Num(v[i].Bulge) + Num(v[i].Z);
        // The last vertex starts no segment, so its row ends after the value column. For (0, 0),
        // (3, 4) and (3, 10) the chords are 5 and 6 and the total is 11; arcs count with their
        // chord, not with their length along the curve.
        if (i + 1 < v.size()) {
            const double chord = Distance(v[i].X, v[i].Y, v[i + 1].X, v[i + 1].Y);
            total += chord;
            row += Num(Angle(v[i].X, v[i].Y, v[i + 1].X, v[i + 1].Y)) + Num(chord);
        }
        lines.push_back(row);
    }
    lines.push_back("Total chord length: " + Num(total));
    return lines;
}

TVertList TPolyLine::ToVertexList() const {
    return Vertices;
}

// The vertices transformed; the new box is that of the moved vertices.
std::unique_ptr<TGObject> TPolyLine::TurnedCopy(const TObjectTransform& t) const {
    TVertList vertices = Vertices;
    Transform(vertices, t.BaseX, t.BaseY, t.MoveX, t.MoveY, t.ScaleX, t.ScaleY, t.AngleDeg);
    // The constructor computes the new box from the transformed vertices. The fields it does not
    // take as arguments are copied by hand below, so a new field of the class needs a line there
    // as well.
    auto copy = std::make_unique<TPolyLine>(Layer, UseLayerColor, UseLayerLinetype, vertices);
    copy->ID = ID;
    copy->Hidden = Hidden;
    copy->PaperStyle = PaperStyle;
    return copy;
}

// ---- TLineList

TLineList::TLineList(int layer, bool useLayerColor, bool useLayerLinetype, TVertList vertices)
    : TPolyLine(layer, useLayerColor, useLayerLinetype, std::move(vertices)) {
    // The base constructor has already set the kind to okPolyline, so this has to come after it.
    Kind = okLineList;
}

std::unique_ptr<TGObject> TLineList::TurnedCopy(const TObjectTransform& t) const {
    // The inherited version would build a TPolyLine, which would join the separate pairs into one
    // connected line.
    TVertList vertices = Vertices;
    Transform(vertices, t.BaseX, t.BaseY, t.MoveX, t.MoveY, t.ScaleX, t.ScaleY, t.AngleDeg);
    auto copy = std::make_unique<TLineList>(Layer, UseLayerColor, UseLayerLinetype, vertices);
    copy->ID = ID;
    copy->Hidden = Hidden;
    return copy;
}

void TLineList::Render(TRenderContext& rc) {
    TPenKeeper keeper(rc.Canvas);
    SetObjectPen(*this, rc);
    const std::vector<TVertix>& v = Vertices.Vertices();
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        const double minX = std::min(v[i].X, v[i + 1].X);
        const double maxX = std::max(v[i].X, v[i + 1].X);
        const double minY = std::min(v[i].Y, v[i + 1].Y);
        const double maxY = std::max(v[i].Y, v[i + 1].Y);
        if (!OverlapsVisible(rc.View, minX, minY, maxX, maxY)) {
            continue;
        }
        DrawWorldSegment(rc, v[i].X, v[i].Y, v[i + 1].X, v[i + 1].Y,
                         InsideFarBox(rc.View, minX, minY, maxX, maxY), nullptr);
    }
}

bool TLineList::HitTest(double tol, double x, double y) const {
    const std::vector<TVertix>& v = Vertices.Vertices();
    // The step of two matches Render, so the gap between the end of one pair and the start of the
    // next cannot be picked.
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        if (PointNearSegment(tol, v[i].X, v[i].Y, v[i + 1].X, v[i + 1].Y, x, y)) {
            return true;
        }
    }
    return false;
}

// ---- TArrow

TArrow::TArrow(int layer, bool useLayerColor, double tipX, double tipY, double arrowSize,
               double arrowAngle, bool useLayerLinetype)
    : ArrowSize(arrowSize), ArrowAngle(arrowAngle) {
    X1 = tipX;
    Y1 = tipY;
    InitObject(*this, okArrow, layer);
    UseLayerColor = useLayerColor;
    UseLayerLinetype = useLayerLinetype;
    // The box behind the tip, whatever the direction.
    MinX = tipX - arrowSize;
    MinY = tipY - arrowSize;
    MaxX = tipX;
    MaxY = tipY;
}

void TArrow::Render(TRenderContext& rc) {
    TPenKeeper keeper(rc.Canvas);
    const TColor color = ObjectColor(*this, rc);
    PlanePoint first, second;
    ArrowCorners(*this, first, second);
    rc.Canvas.Pen.Color = color;
    // Pen and brush get the same colour, so the outline of the triangle does not stand out from
    // its filling.
    rc.Canvas.Brush.Color = color;
    rc.Canvas.Brush.Solid = true;
    // The corners are computed in world units and converted only here, so the arrow grows and
    // shrinks with the zoom like the rest of the drawing.
    rc.Canvas.Polygon({{WorldToScreenX(rc.View, X1), WorldToScreenY(rc.View, Y1)},
                       {WorldToScreenX(rc.View, first.X), WorldToScreenY(rc.View, first.Y)},
                       {WorldToScreenX(rc.View, second.X), WorldToScreenY(rc.View, second.Y)}});
}

void TArrow::WriteDxfEntity(TDxfContext& dc) const {
    PlanePoint first, second;
    ArrowCorners(*this, first, second);
    WriteLineLikeHead(*this, dc, "SOLID");
    WriteRealGroup(dc.Out, 10, X1);
    WriteRealGroup(dc.Out, 20, Y1);
    WriteRealGroup(dc.Out, 11, first.X);
    WriteRealGroup(dc.Out, 21, first.Y);
    WriteRealGroup(dc.Out, 12, second.X);
    WriteRealGroup(dc.Out, 22, second.Y);
    // A DXF SOLID has four corners; repeating the third one as the fourth makes it a triangle.
    WriteRealGroup(dc.Out, 13, second.X);
    WriteRealGroup(dc.Out, 23, second.Y);
}

bool TArrow::HitTest(double tol, double x, double y) const {
    PlanePoint first, second;
    ArrowCorners(*this, first, second);
    const PlanePoint p{x, y};
    const PlanePoint tip{X1, Y1};
    // Passing the tip twice turns the quadrilateral test into one for the triangle. The tolerance
    // then applies along the two edges that leave the tip.
    return PointInQuadrilateral(p, tip, first, second, tip) ||
           PointNearSegment(tol, X1, Y1, first.X, first.Y, x, y) ||
           PointNearSegment(tol, X1, Y1, second.X, second.Y, x, y);
}

std::vector<std::string> TArrow::Describe() const {
    std::vector<std::string> lines = DescribeHeader();
    lines.push_back("Tip X: " + Num(X1) + " Y: " + Num(Y1));
    lines.push_back("Size: " + Num(ArrowSize) + "  Angle: " + Num(ArrowAngle));
    return lines;
}

TVertList TArrow::ToVertexList() const {
    PlanePoint first, second;
    ArrowCorners(*this, first, second);
    TVertList list;
    list.AddPoint(X1, Y1);
    list.AddPoint(first.X, first.Y);
    list.AddPoint(second.X, second.Y);
    // The tip is added a second time so that the list describes a closed outline.
    list.AddPoint(X1, Y1);
    return list;
}

std::unique_ptr<TGObject> TArrow::TurnedCopy(const TObjectTransform& t) const {
    auto copy = std::make_unique<TArrow>(*this);
    const PlanePoint tip = TransformedPoint(t, X1, Y1);
    copy->X1 = tip.X;
    copy->Y1 = tip.Y;
    // An arrow has a single size, so only ScaleX affects it, and the turn is added to its own
    // direction. Size 2 at 30 degrees with ScaleX 1.5 and a turn of 45 becomes size 3 at 75
    // degrees. The box then follows the same rule as in the constructor.
    copy->ArrowSize = ArrowSize * t.ScaleX;
    copy->ArrowAngle = ArrowAngle + t.AngleDeg;
    copy->MinX = tip.X - copy->ArrowSize;
    copy->MinY = tip.Y - copy->ArrowSize;
    copy->MaxX = tip.X;
    copy->MaxY = tip.Y;
    return copy;
}

// ---- State objects

TColorObj::TColorObj(TColor color, int layer) : Color(color) {
    InitObject(*this, okColor, layer);
    AlwaysApply = true;
}

// A plot on paper is black: colours are skipped while printing.
void TColorObj::Draw(TRenderContext& rc) {
    // This replaces the base Draw and has no view test: a colour has no position, and dropping it
    // would leave the objects after it in the wrong colour.
    if (!rc.Drawing.IsLayerVisible(Layer) || rc.View.Printing) {
        return;
    }
    // No keeper is used here on purpose of the state change: the colour must stay on the canvas
    // for the objects that follow.
    rc.Canvas.Pen.Color = Color;
    rc.Canvas.Brush.Color = Color;
}

std::unique_ptr<TGObject> TColorObj::TurnedCopy(const TObjectTransform&) const {
    // A state object has no coordinates, so the transformation is ignored and the copy is exact.
    return std::make_unique<TColorObj>(*this);
}

void TColorObj::WriteDxfTo(TDxfContext& dc) const {
    // Nothing is written to the output here. The index stays in the state, and WriteLineLikeHead
    // uses it for the entities that follow.
    dc.State.DxfColorIndex = DxfColorIndexOf(Color);
}

TLineStyle::TLineStyle(int penStyle, int penWidth, int layer)
    : PenStyle(penStyle), PenWidth(penWidth) {
    InitObject(*this, okLineStyle, layer);
    AlwaysApply = true;
}

void TLineStyle::Draw(TRenderContext& rc) {
    if (!rc.Drawing.IsLayerVisible(Layer)) {
        return;
    }
    rc.Canvas.Pen.Style = PenStyle;
    int width = PenWidth;
    if (rc.View.Printing) {
        // On paper the width is scaled and rounded, and a result of zero is replaced by the width
        // a pen of 1 would get. With a factor of 3.6, width 2 gives 7 and width 0 gives 4.
        width = static_cast<int>(std::lround(PenWidth * rc.View.PrintPenFactor));
        if (width <= 0) {
            width = static_cast<int>(std::lround(rc.View.PrintPenFactor));
        }
    }
    rc.Canvas.Pen.Width = width;
}

std::unique_ptr<TGObject> TLineStyle::TurnedCopy(const TObjectTransform&) const {
    return std::make_unique<TLineStyle>(*this);
}

void TLineStyle::WriteDxfTo(TDxfContext& dc) const {
    static constexpr std::array<int, 5> LineTypes = {1, 4, 2, 3, 5};
    // Pen styles 0 to 4 map to the line types 1, 4, 2, 3 and 5. The range check comes before the
    // lookup, and any other style is exported as type 1.
    dc.State.DxfLineType = PenStyle >= 0 && PenStyle < 5 ? LineTypes[PenStyle] : 1;
    // The width is not exported as such; WriteLineLikeHead uses it to choose the colour of wide
    // lines.
    dc.State.DxfLineWidth = PenWidth;
}

TTextJustify::TTextJustify(int hJust, int vJust, int layer) : HJust(hJust), VJust(vJust) {
    InitObject(*this, okTextJustify, layer);
    AlwaysApply = true;
}

// Sets the justification whatever the target, for the objects after it.
void TTextJustify::Draw(TRenderContext& rc) {
    rc.HJust = HJust;
    rc.VJust = VJust;
}

std::unique_ptr<TGObject> TTextJustify::TurnedCopy(const TObjectTransform&) const {
    return std::make_unique<TTextJustify>(*this);
}

void TTextJustify::WriteDxfTo(TDxfContext& dc) const {
    // The export context has its own justification, separate from the one Draw sets, so both
    // methods are needed for screen and file to follow the same order of objects.
    dc.HJust = HJust;
    dc.VJust = VJust;
}

}  // namespace brenvale
