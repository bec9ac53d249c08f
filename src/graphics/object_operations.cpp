// The editing operations of the drawing objects: object snaps, transformed copies, clipping to a
// rectangle, mirroring, copies and vertex marks. No command of the program uses them yet; they
// complete the objects' interface.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/arc.h"
#include "geometry/polyline.h"
#include "graphics/axes.h"
#include "graphics/drawing.h"
#include "graphics/render_tools.h"
#include "graphics/text.h"

namespace brenvale {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// ---- New objects

// A copy under the owner's next identifier.
template <typename T>
std::unique_ptr<T> NewCopy(TDrawing& owner, const T& source) {
    // The copy constructor takes over every member, layer, flags and extents included, so only the
    // identifier has to be replaced. T is the static type of the source: a derived class needs its
    // own Clone that calls this, or its extra members are cut off.
    auto copy = std::make_unique<T>(source);
    copy->ID = owner.NewObjectID();
    return copy;
}

// A new object derived from the source: the owner's next identifier, and the flags it takes over
// from its source (a mirror of a hidden object stays hidden).
template <typename T>
std::unique_ptr<T> Derived(TDrawing& owner, const TGObject& source, std::unique_ptr<T> object) {
    // Takes ownership of the finished object and hands it back. Layer and geometry are left as the
    // constructor set them.
    object->ID = owner.NewObjectID();
    object->UseLayerColor = source.UseLayerColor;
    object->UseLayerLinetype = source.UseLayerLinetype;
    object->Hidden = source.Hidden;
    return object;
}

// Zero stands for "keep the layer": a source on layer 5 stays on 5 with newLayer 0 and moves to 12
// with newLayer 12. A copy therefore cannot be sent to layer 0 this way.
int LayerOfCopy(const TGObject& source, int newLayer) {
    return newLayer != 0 ? newLayer : source.Layer;
}

// A full copy in which only the identifier and possibly the layer differ; the text object goes on
// to change its geometry afterwards.
template <typename T>
std::unique_ptr<T> CopyOnLayer(TDrawing& owner, const T& source, int newLayer) {
    auto copy = NewCopy(owner, source);
    copy->Layer = LayerOfCopy(source, newLayer);
    return copy;
}

// Builds a plain TLine even if the source is of a class derived from it, so an axis passed in
// comes back as its line alone, without its ticks.
std::unique_ptr<TGObject> LineLike(TDrawing& owner, const TGObject& source, int layer,
                                   const PlanePoint& a, const PlanePoint& b) {
    return Derived(owner, source,
                   std::make_unique<TLine>(layer, source.UseLayerColor, a.X, a.Y, b.X, b.Y,
                                           source.UseLayerLinetype));
}

// A polyline, or a line list for a line list, over new vertices; the constructor computes the
// extents.
std::unique_ptr<TGObject> PolylineLike(TDrawing& owner, const TPolyLine& source, int layer,
                                       TVertList vertices) {
    // Kind decides which class is built. The vertices are moved in exactly one of the two
    // branches, so they must not be used after this call.
    if (source.Kind == okLineList) {
        return Derived(owner, source,
                       std::make_unique<TLineList>(layer, source.UseLayerColor,
                                                   source.UseLayerLinetype, std::move(vertices)));
    }
    return Derived(owner, source,
                   std::make_unique<TPolyLine>(layer, source.UseLayerColor, source.UseLayerLinetype,
                                               std::move(vertices)));
}

// An arrow from its tip and a point behind it on its axis: mapping those two points carries
// the direction and the size through any mirror, rotation or scaling.
std::unique_ptr<TGObject> ArrowLike(TDrawing& owner, const TArrow& source, int layer,
                                    const PlanePoint& tip, const PlanePoint& back) {
    // Size and angle are both measured from the back point to the tip; swapping the two points
    // would turn the arrow round. ArrowBack supplies the back point before the mapping is applied.
    return Derived(
        owner, source,
        std::make_unique<TArrow>(layer, source.UseLayerColor, tip.X, tip.Y,
                                 Distance(back.X, back.Y, tip.X, tip.Y),
                                 Angle(back.X, back.Y, tip.X, tip.Y), source.UseLayerLinetype));
}

// The inverse of the measurement in ArrowLike: it steps from the tip against the arrow's direction
// by its size, so an arrow at 30 degrees looks back along 210.
PlanePoint ArrowBack(const TArrow& arrow) {
    return PolarPoint(arrow.X1, arrow.Y1, arrow.ArrowAngle + 180, arrow.ArrowSize);
}

// ---- Point mappings

struct TMapping {
    // The fixed point of scaling and turning, which is subtracted before either is applied.
    PlanePoint Base;
    double ScaleX = 1;
    double ScaleY = 1;
    double AngleDeg = 0;
    // The place where Base lands, not a displacement. With Base (2, 0), both scales 3, angle 0 and
    // Move (10, 10), the point (4, 0) becomes (16, 10).
    PlanePoint Move;

    PlanePoint operator()(const PlanePoint& p) const {
        // Scaling comes before turning, so the two factors act along the drawing's axes and not
        // along the turned ones. With unequal factors the other order would give a different
        // shape.
        const PlanePoint turned =
            Rotate(AngleDeg, ScaleX * (p.X - Base.X), ScaleY * (p.Y - Base.Y));
        return {Move.X + turned.X, Move.Y + turned.Y};
    }
};

PlanePoint Mirrored(const PlanePoint& p, int axis) {
    // Axis 1 keeps X and negates Y; any other value negates X. The mirror line runs through the
    // origin: (3, 4) becomes (3, -4) or (-3, 4).
    return axis == 1 ? PlanePoint{p.X, -p.Y} : PlanePoint{-p.X, p.Y};
}

double NormalizedDegrees(double angle) {
    // fmod keeps the sign of its first argument, so a negative angle needs the full turn added:
    // -30 gives 330, while 750 gives 30.
    angle = std::fmod(angle, 360);
    return angle < 0 ? angle + 360 : angle;
}

// ---- Clipping

struct TClipBox {
    double MinX, MinY, MaxX, MaxY;

    // Accepts two opposite corners in either order. The sorted limits are what Contains and the
    // edge distances in ClipSegment rely on.
    TClipBox(double x1, double y1, double x2, double y2)
        : MinX(std::min(x1, x2)),
          MinY(std::min(y1, y2)),
          MaxX(std::max(x1, x2)),
          MaxY(std::max(y1, y2)) {}

    // Points on the edge count as inside, so an object placed exactly on the limit survives
    // clipping.
    bool Contains(double x, double y) const {
        return x >= MinX && x <= MaxX && y >= MinY && y <= MaxY;
    }
};

// The part of the segment inside the box, none when it misses or only touches it at a point.
// Clipped by the segment's parameter (Liang-Barsky) rather than by edge crossings, so that a
// segment through a corner, which crosses two edges at one point, comes out right.
std::optional<PlaneSegment> ClipSegment(const PlanePoint& a, const PlanePoint& b,
                                        const TClipBox& box) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    // Inside each edge: p * t <= q.
    const double p[4] = {-dx, dx, -dy, dy};
    // For a segment from (-5, 5) to (15, 5) and a box from 0 to 10 in both directions, p is -20,
    // 20, 0, 0 and q is -5, 15, 5, 5. The left edge raises t0 to 0.25 and the right one lowers t1
    // to 0.75, which leaves (0, 5) to (10, 5).
    const double q[4] = {a.X - box.MinX, box.MaxX - a.X, a.Y - box.MinY, box.MaxY - a.Y};
    double t0 = 0;
    double t1 = 1;
    for (int k = 0; k < 4; ++k) {
        // The division below needs a nonzero p. A segment of zero length has p equal to zero for
        // all four edges, so only the q tests decide about it.
        if (p[k] == 0) {
            if (q[k] < 0) {
                return std::nullopt;  // parallel to the edge and outside it
            }
        } else if (p[k] < 0) {
            // A negative p means the segment enters through this edge, and the latest entry
            // counts.
            t0 = std::max(t0, q[k] / p[k]);
        } else {
            // A positive p means it leaves through this edge, and the earliest exit counts.
            t1 = std::min(t1, q[k] / p[k]);
        }
    }
    // Entry after exit means a miss, and equal values mean contact at one point. A zero-length
    // segment inside the box leaves the range at 0 to 1 and is returned as it is.
    if (t0 > t1 || (t0 == t1 && (dx != 0 || dy != 0))) {
        return std::nullopt;
    }
    // Both ends come from the same parameter form, with the start first, so the part keeps the
    // direction of the segment.
    return PlaneSegment{{a.X + t0 * dx, a.Y + t0 * dy}, {a.X + t1 * dx, a.Y + t1 * dy}};
}

// ---- The pieces of a line or polyline that the snaps look at

struct TPiece {
    PlanePoint A;
    PlanePoint B;
    double Bulge = 0;

    // Flatter pieces are treated as straight, which keeps the arc computation away from bulges
    // near zero, where the radius grows without limit.
    bool IsArc() const { return std::fabs(Bulge) >= 0.0001; }
};

std::vector<TPiece> PiecesOf(const TLine& line) {
    return {{{line.X1, line.Y1}, {line.X2, line.Y2}, 0}};
}

// A line list's pairs are straight; a polyline's segments follow their bulges, and spiral
// markers, which draw nothing, offer nothing.
std::vector<TPiece> PiecesOf(const TPolyLine& polyline) {
    const std::vector<TVertix>& v = polyline.Vertices.Vertices();
    std::vector<TPiece> pieces;
    const bool pairs = polyline.Kind == okLineList;
    // Writing the test as i + 1 < size keeps an empty list from wrapping round below zero and
    // drops an unpaired last vertex. Four vertices give the pieces 0-1 and 2-3 in a line list, but
    // 0-1, 1-2 and 2-3 in a polyline.
    for (size_t i = 0; i + 1 < v.size(); i += pairs ? 2 : 1) {
        const double bulge = pairs ? 0 : v[i].Bulge;
        // A bulge of magnitude 9 or more is a marker and not a curve, so its segment yields no
        // piece.
        if (std::fabs(bulge) < 9) {
            pieces.push_back({{v[i].X, v[i].Y}, {v[i + 1].X, v[i + 1].Y}, bulge});
        }
    }
    return pieces;
}

struct TArcPiece {
    // Must stay declared before Start: members are initialised in declaration order, and Start is
    // computed from the centre held here.
    ArcGeometry Arc;
    double Start = 0;  // radians, direction from the centre to the first end

    // Meant for pieces for which IsArc is true; the functions below test that before building one.
    explicit TArcPiece(const TPiece& piece)
        : Arc(ArcFromBulge(piece.A.X, piece.A.Y, piece.B.X, piece.B.Y, piece.Bulge)),
          Start(std::atan2(piece.A.Y - Arc.CentreY, piece.A.X - Arc.CentreX)) {}

    PlanePoint At(double direction) const {
        return {Arc.CentreX + Arc.Radius * std::cos(direction),
                Arc.CentreY + Arc.Radius * std::sin(direction)};
    }
    // IncludedAngle carries the sense of the arc in its sign, so 0 is the first end and 1 the
    // second whichever way the arc turns.
    PlanePoint AtFraction(double f) const { return At(Start + Arc.IncludedAngle * f); }
    double DirectionOf(const PlanePoint& p) const {
        return std::atan2(p.Y - Arc.CentreY, p.X - Arc.CentreX);
    }
    // True when the direction from the centre falls within the arc's sweep.
    bool Covers(double direction) const {
        // Measuring the turn in the arc's own sense lets one comparison serve both senses. With
        // Start 0 and an included angle of -pi/2, direction -pi/4 gives a turn of pi/4 and is
        // covered; direction pi/4 gives 7pi/4 and is not.
        const double sense = Arc.IncludedAngle > 0 ? 1 : -1;
        double turn = std::fmod(sense * (direction - Start), TwoPi);
        if (turn < 0) {
            turn += TwoPi;
        }
        // Rounding can put a direction just before Start, which wraps to almost a full turn. The
        // second test accepts it, as otherwise the arc's first end could be lost.
        return turn <= std::fabs(Arc.IncludedAngle) + 1e-12 || turn >= TwoPi - 1e-12;
    }
    // Tests the direction only and not the distance from the centre, so the point must already be
    // known to lie on the circle.
    bool Holds(const PlanePoint& p) const { return Covers(DirectionOf(p)); }
};

double DistanceTo(const PlanePoint& a, const PlanePoint& b) {
    return Distance(a.X, a.Y, b.X, b.Y);
}

PlanePoint NearestOnPiece(const TPiece& piece, const PlanePoint& p) {
    if (piece.IsArc()) {
        const TArcPiece arc(piece);
        const double direction = arc.DirectionOf(p);
        // Within the sweep the nearest point lies on the radius through p; outside it the nearer
        // end is the answer, the first end if both are equally far.
        if (arc.Covers(direction)) {
            return arc.At(direction);
        }
        return DistanceTo(p, piece.A) <= DistanceTo(p, piece.B) ? piece.A : piece.B;
    }
    const double dx = piece.B.X - piece.A.X;
    const double dy = piece.B.Y - piece.A.Y;
    const double length2 = dx * dx + dy * dy;
    // Coinciding ends have no direction to project on, and the division below would be by zero.
    if (length2 == 0) {
        return piece.A;
    }
    // The projection as a fraction of the piece, limited to its ends. For a piece from (0, 0) to
    // (10, 0) and the point (12, 3) it is 1.2, cut to 1, which gives (10, 0).
    const double t =
        std::clamp(((p.X - piece.A.X) * dx + (p.Y - piece.A.Y) * dy) / length2, 0.0, 1.0);
    return {piece.A.X + t * dx, piece.A.Y + t * dy};
}

// The piece nearest the point among those within the tolerance (the first of equals); with
// arcsOnly, straight pieces are passed over.
const TPiece* HitPiece(const std::vector<TPiece>& pieces, double tol, const PlanePoint& p,
                       bool arcsOnly = false) {
    // The result points into the caller's vector and is usable only while that vector exists
    // unchanged; null means that nothing is within the tolerance.
    const TPiece* best = nullptr;
    double bestDistance = tol;
    for (const TPiece& piece : pieces) {
        if (arcsOnly && !piece.IsArc()) {
            continue;
        }
        const double d = DistanceTo(p, NearestOnPiece(piece, p));
        // The first test admits a piece lying exactly at the tolerance; once there is a best
        // piece, only a strictly nearer one replaces it.
        if (d <= bestDistance && (!best || d < bestDistance)) {
            best = &piece;
            bestDistance = d;
        }
    }
    return best;
}

// The candidate nearest the point.
std::optional<PlanePoint> NearestOf(const std::vector<PlanePoint>& candidates,
                                    const PlanePoint& p) {
    // Stays empty for an empty list, which the snaps pass on as "no point". Of equally near
    // candidates the first is kept.
    std::optional<PlanePoint> best;
    for (const PlanePoint& c : candidates) {
        if (!best || DistanceTo(c, p) < DistanceTo(*best, p)) {
            best = c;
        }
    }
    return best;
}

std::optional<PlanePoint> EndpointSnap(const std::vector<TPiece>& pieces, double tol,
                                       const PlanePoint& p) {
    // The first end within the tolerance is returned, in the order of the pieces and A before B,
    // even if a later one is nearer.
    for (const TPiece& piece : pieces) {
        for (const PlanePoint& end : {piece.A, piece.B}) {
            if (DistanceTo(end, p) <= tol) {
                return end;
            }
        }
    }
    return std::nullopt;
}

std::optional<PlanePoint> MidpointSnap(const std::vector<TPiece>& pieces, double tol,
                                       const PlanePoint& p) {
    // The tolerance applies to the piece and not to its midpoint: picking at (1, 0.2) with
    // tolerance 0.5 on the piece from (0, 0) to (10, 0) gives (5, 0).
    const TPiece* piece = HitPiece(pieces, tol, p);
    if (!piece) {
        return std::nullopt;
    }
    if (piece->IsArc()) {
        // Half the sweep gives the middle of the curve, which lies off the chord's midpoint used
        // for straight pieces.
        return TArcPiece(*piece).AtFraction(0.5);
    }
    return PlanePoint{(piece->A.X + piece->B.X) / 2, (piece->A.Y + piece->B.Y) / 2};
}

std::optional<PlanePoint> NearestSnap(const std::vector<TPiece>& pieces, double tol,
                                      const PlanePoint& p) {
    const TPiece* piece = HitPiece(pieces, tol, p);
    if (!piece) {
        return std::nullopt;
    }
    // HitPiece returns only the piece, so the point on it is worked out again here.
    return NearestOnPiece(*piece, p);
}

// The foot of the perpendicular from the second point on the piece picked near the first; on
// an arc the point of the radius through the second point. Only a foot on the piece itself.
std::optional<PlanePoint> PerpendicularSnap(const std::vector<TPiece>& pieces, double tol,
                                            const PlanePoint& p, const PlanePoint& from) {
    // The first point only chooses the piece and, on an arc, between two feet; the foot itself
    // depends on the second point.
    const TPiece* piece = HitPiece(pieces, tol, p);
    if (!piece) {
        return std::nullopt;
    }
    if (!piece->IsArc()) {
        const FoundPoint foot =
            PerpendicularFoot(piece->A.X, piece->A.Y, piece->B.X, piece->B.Y, from.X, from.Y);
        // A foot beyond the ends is accepted only within the tolerance of the piece. For the piece
        // from (0, 0) to (10, 0), the second point (14, 5) and tolerance 0.5, the foot (14, 0) is
        // 4 away from the end and is refused.
        if (!foot.Found || DistanceTo(foot.Point, NearestOnPiece(*piece, foot.Point)) > tol) {
            return std::nullopt;
        }
        return foot.Point;
    }
    const TArcPiece arc(*piece);
    if (DistanceTo(from, {arc.Arc.CentreX, arc.Arc.CentreY}) == 0) {
        return std::nullopt;  // every radius is perpendicular: no one point
    }
    // The line through the centre and the second point meets the circle in two opposite places.
    // The arc may cover both, one or neither, and with neither the list stays empty and no point
    // results.
    std::vector<PlanePoint> feet;
    for (const double direction :
         {arc.DirectionOf(from), arc.DirectionOf(from) + std::numbers::pi}) {
        if (arc.Covers(direction)) {
            feet.push_back(arc.At(direction));
        }
    }
    return NearestOf(feet, p);
}

// The tangent point on the arc picked near the first point, seen from the second point, the
// nearer to the first of the two; none from inside the circle.
std::optional<PlanePoint> TangentSnap(const std::vector<TPiece>& pieces, double tol,
                                      const PlanePoint& p, const PlanePoint& from) {
    // Straight pieces are skipped during the search, so a nearer straight segment does not hide an
    // arc that is also within the tolerance.
    const TPiece* piece = HitPiece(pieces, tol, p, true);
    if (!piece) {
        return std::nullopt;
    }
    const TArcPiece arc(*piece);
    const double d = DistanceTo(from, {arc.Arc.CentreX, arc.Arc.CentreY});
    // On or inside the circle there is no pair of tangents, and the test also keeps the argument
    // of acos below 1.
    if (d <= arc.Arc.Radius) {
        return std::nullopt;
    }
    // The radius to a tangent point and the line to the second point meet at a right angle.
    const double spread = std::acos(arc.Arc.Radius / d);
    // With radius 5 and distance 10 the spread is acos(0.5), or 60 degrees, so the tangent points
    // lie 60 degrees to either side of the direction towards the second point.
    std::vector<PlanePoint> points;
    for (const double direction :
         {arc.DirectionOf(from) - spread, arc.DirectionOf(from) + spread}) {
        if (arc.Covers(direction)) {
            points.push_back(arc.At(direction));
        }
    }
    return NearestOf(points, p);
}

// The crossing of the piece picked near the point with the other segment, lying on both; on an
// arc the crossing nearer the point.
std::optional<PlanePoint> IntersectionSnap(const std::vector<TPiece>& pieces, double tol,
                                           const PlanePoint& p, const PlaneSegment& other) {
    const TPiece* piece = HitPiece(pieces, tol, p);
    // A segment whose ends coincide has no direction and so defines no line to cross.
    if (!piece || SamePoint(other.A.X, other.A.Y, other.B.X, other.B.Y)) {
        return std::nullopt;
    }
    if (!piece->IsArc()) {
        const FoundPoint crossing = SegmentIntersection(piece->A, piece->B, other.A, other.B);
        // Found alone does not settle it: a result that IsNoValue recognises is refused too, so
        // that it is not passed on as coordinates.
        if (!crossing.Found || IsNoValue(crossing.Point)) {
            return std::nullopt;
        }
        return crossing.Point;
    }
    const TArcPiece arc(*piece);
    const PlanePoint centre{arc.Arc.CentreX, arc.Arc.CentreY};
    std::vector<PlanePoint> crossings;
    // A positive radius gives the crossing of the line nearer the point, a negative the other.
    for (const double radius : {arc.Arc.Radius, -arc.Arc.Radius}) {
        const FoundPoint crossing = LineCircleIntersection(other.A, other.B, centre, radius, p);
        // The crossing lies on the circle and on the line through the other segment, so a test of
        // direction and one of the bounding box are enough to show that it is on both the arc and
        // the segment.
        if (crossing.Found && arc.Holds(crossing.Point) &&
            PointInSegmentBox(other.A.X, other.A.Y, other.B.X, other.B.Y, crossing.Point.X,
                              crossing.Point.Y)) {
            crossings.push_back(crossing.Point);
        }
    }
    return NearestOf(crossings, p);
}

// ---- Marks

void MarkPoints(TCanvas& canvas, const TViewState& view, const std::vector<PlanePoint>& points) {
    TPenKeeper keeper(canvas);
    canvas.Pen.Color = 0x00FF00;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Width = 1;
    for (const PlanePoint& p : points) {
        const int x = WorldToScreenX(view, p.X);
        const int y = WorldToScreenY(view, p.Y);
        // The arms are measured in pixels after the conversion to the screen, so a mark keeps its
        // size at every zoom.
        canvas.Line(x - 5, y, x + 5, y);
        canvas.Line(x, y - 5, x, y + 5);
    }
}

// An axis whose line lies wholly inside stays an axis; a cut one is a plain line.
std::unique_ptr<TGObject> ClipAxis(const TLine& axis, TDrawing& owner, double xMin, double yMin,
                                   double xMax, double yMax) {
    const TClipBox box(xMin, yMin, xMax, yMax);
    // The box is convex, so both ends inside means the whole line is inside. Only the axis line is
    // tested, not its ticks or labels.
    if (box.Contains(axis.X1, axis.Y1) && box.Contains(axis.X2, axis.Y2)) {
        // Clone is virtual and gives back an axis of the actual class.
        return axis.Clone(owner);
    }
    // The qualified name bypasses the virtual call. A plain call would lead back to the axis's own
    // ClipToRect, which calls this function, and the recursion would not end.
    return axis.TLine::ClipToRect(owner, xMin, yMin, xMax, yMax);
}

}  // namespace

// ---- TGObject: no snaps, empty objects from mirror and transform, nothing else

std::optional<PlanePoint> TGObject::SnapEndpoint(double, double, double) const {
    return std::nullopt;
}

std::optional<PlanePoint> TGObject::SnapMidpoint(double, double, double) const {
    return std::nullopt;
}

bool TGObject::ContainsPoint(double, double) const {
    return false;
}

std::optional<PlanePoint> TGObject::SnapNearest(double, double, double) const {
    return std::nullopt;
}

std::optional<PlanePoint> TGObject::SnapTangent(double, double, double, double, double) const {
    return std::nullopt;
}

std::optional<PlanePoint> TGObject::SnapPerpendicular(double, double, double, double,
                                                      double) const {
    return std::nullopt;
}

std::optional<PlanePoint> TGObject::SnapIntersection(double, double, double,
                                                     const PlaneSegment&) const {
    return std::nullopt;
}

std::unique_ptr<TGObject> TGObject::CopyTransformed(TDrawing& owner, int newLayer,
                                                    const PlanePoint&, double, double, double,
                                                    const PlanePoint&) const {
    auto object = std::make_unique<TGObject>();
    // Only the layer and the identifier are set, and the mapping is ignored; a class with geometry
    // has to override this.
    object->Layer = LayerOfCopy(*this, newLayer);
    object->ID = owner.NewObjectID();
    return object;
}

void TGObject::MarkVertices(TCanvas&, const TViewState&) const {}

std::unique_ptr<TGObject> TGObject::ClipToRect(TDrawing&, double, double, double, double) const {
    // Null is also what the overrides return when nothing remains inside the rectangle, so callers
    // must test the result.
    return nullptr;
}

std::unique_ptr<TGObject> TGObject::Clone(TDrawing&) const {
    // A class that does not override this cannot be cloned, and its callers receive null.
    return nullptr;
}

std::unique_ptr<TGObject> TGObject::Mirror(TDrawing& owner, int) const {
    auto object = std::make_unique<TGObject>();
    object->Layer = Layer;
    object->ID = owner.NewObjectID();
    return object;
}

// ---- TLine (and the axes, for their axis line)

std::optional<PlanePoint> TLine::SnapEndpoint(double tol, double x, double y) const {
    // The pieces are a temporary that lives until the snap returns. The result is a point held by
    // value, so nothing refers to them afterwards.
    return EndpointSnap(PiecesOf(*this), tol, {x, y});
}

std::optional<PlanePoint> TLine::SnapMidpoint(double tol, double x, double y) const {
    return MidpointSnap(PiecesOf(*this), tol, {x, y});
}

std::optional<PlanePoint> TLine::SnapNearest(double tol, double x, double y) const {
    return NearestSnap(PiecesOf(*this), tol, {x, y});
}

std::optional<PlanePoint> TLine::SnapPerpendicular(double tol, double x, double y, double fromX,
                                                   double fromY) const {
    return PerpendicularSnap(PiecesOf(*this), tol, {x, y}, {fromX, fromY});
}

std::optional<PlanePoint> TLine::SnapIntersection(double tol, double x, double y,
                                                  const PlaneSegment& other) const {
    return IntersectionSnap(PiecesOf(*this), tol, {x, y}, other);
}

std::unique_ptr<TGObject> TLine::CopyTransformed(TDrawing& owner, int newLayer,
                                                 const PlanePoint& base, double scaleX,
                                                 double scaleY, double angleDeg,
                                                 const PlanePoint& move) const {
    const TMapping map{base, scaleX, scaleY, angleDeg, move};
    // Scaling, turning and moving keep a straight line straight, so mapping the two ends is
    // enough.
    return LineLike(owner, *this, LayerOfCopy(*this, newLayer), map({X1, Y1}), map({X2, Y2}));
}

void TLine::MarkVertices(TCanvas& canvas, const TViewState& view) const {
    MarkPoints(canvas, view, {{X1, Y1}, {X2, Y2}});
}

std::unique_ptr<TGObject> TLine::ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                            double yMax) const {
    // The part may be the whole line; even then a new line with a new identifier is made, not a
    // copy of the object's class.
    const std::optional<PlaneSegment> part =
        ClipSegment({X1, Y1}, {X2, Y2}, TClipBox(xMin, yMin, xMax, yMax));
    if (!part) {
        return nullptr;
    }
    return LineLike(owner, *this, Layer, part->A, part->B);
}

std::unique_ptr<TGObject> TLine::Clone(TDrawing& owner) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TLine::Mirror(TDrawing& owner, int axis) const {
    return LineLike(owner, *this, Layer, Mirrored({X1, Y1}, axis), Mirrored({X2, Y2}, axis));
}

// ---- TPolyLine and TLineList

std::optional<PlanePoint> TPolyLine::SnapEndpoint(double tol, double x, double y) const {
    return EndpointSnap(PiecesOf(*this), tol, {x, y});
}

std::optional<PlanePoint> TPolyLine::SnapMidpoint(double tol, double x, double y) const {
    return MidpointSnap(PiecesOf(*this), tol, {x, y});
}

bool TPolyLine::ContainsPoint(double x, double y) const {
    return IsPointInside(Vertices, x, y);
}

std::optional<PlanePoint> TPolyLine::SnapNearest(double tol, double x, double y) const {
    return NearestSnap(PiecesOf(*this), tol, {x, y});
}

std::optional<PlanePoint> TPolyLine::SnapTangent(double tol, double x, double y, double fromX,
                                                 double fromY) const {
    // The pieces of a line list are all straight, so for it the search for an arc finds nothing
    // and no point is returned.
    return TangentSnap(PiecesOf(*this), tol, {x, y}, {fromX, fromY});
}

std::optional<PlanePoint> TPolyLine::SnapPerpendicular(double tol, double x, double y, double fromX,
                                                       double fromY) const {
    return PerpendicularSnap(PiecesOf(*this), tol, {x, y}, {fromX, fromY});
}

std::optional<PlanePoint> TPolyLine::SnapIntersection(double tol, double x, double y,
                                                      const PlaneSegment& other) const {
    return IntersectionSnap(PiecesOf(*this), tol, {x, y}, other);
}

std::unique_ptr<TGObject> TPolyLine::CopyTransformed(TDrawing& owner, int newLayer,
                                                     const PlanePoint& base, double scaleX,
                                                     double scaleY, double angleDeg,
                                                     const PlanePoint& move) const {
    // The object is const, so the mapping works on a copy of its vertices, which then becomes the
    // new object's own list.
    TVertList vertices = Vertices;
    Transform(vertices, base.X, base.Y, move.X, move.Y, scaleX, scaleY, angleDeg);
    // Scale factors of opposite signs mirror the shape, and its arcs turn the other way.
    if (scaleX * scaleY < 0) {
        for (int k = 0; k < vertices.Count(); ++k) {
            TVertix vertex = vertices.GetVertex(k);
            // Markers keep their value because they describe no arc. With scales 1 and -1 a bulge
            // of 0.5 becomes -0.5; with -1 and -1 the product is positive, the shape is only
            // turned by half a circle, and the bulge stays.
            if (std::fabs(vertex.Bulge) < 9) {
                vertex.Bulge = -vertex.Bulge;
            }
            // The loop changes a copy of the vertex, so it has to be written back.
            vertices.SetVertex(k, vertex);
        }
    }
    return PolylineLike(owner, *this, LayerOfCopy(*this, newLayer), std::move(vertices));
}

void TPolyLine::MarkVertices(TCanvas& canvas, const TViewState& view) const {
    std::vector<PlanePoint> points;
    for (const TVertix& vertex : Vertices.Vertices()) {
        points.push_back({vertex.X, vertex.Y});
    }
    MarkPoints(canvas, view, points);
}

std::unique_ptr<TGObject> TPolyLine::ClipToRect(TDrawing& owner, double xMin, double yMin,
                                                double xMax, double yMax) const {
    const TClipBox box(xMin, yMin, xMax, yMax);
    std::vector<TPiece> pieces;
    // The vertices of a line list are already pairs of straight ends and need no division into
    // chords.
    if (Kind == okLineList) {
        pieces = PiecesOf(*this);
    } else {
        // 50 chords an arc; the chords are straight pieces of the line list.
        const TVertList chords = Linearize(Vertices, 50);
        // Refers into chords, which must therefore stay in scope while the loop runs.
        const std::vector<TVertix>& v = chords.Vertices();
        for (size_t i = 0; i + 1 < v.size(); ++i) {
            pieces.push_back({{v[i].X, v[i].Y}, {v[i + 1].X, v[i + 1].Y}, 0});
        }
    }
    // Each part adds exactly two vertices, the pairing a line list expects. A curve that leaves
    // the box and comes back thus gets no false segment joining its parts, which a single polyline
    // would draw.
    TVertList inside;
    for (const TPiece& piece : pieces) {
        if (const std::optional<PlaneSegment> part = ClipSegment(piece.A, piece.B, box)) {
            inside.AddPoint(part->A.X, part->A.Y);
            inside.AddPoint(part->B.X, part->B.Y);
        }
    }
    if (inside.Count() == 0) {
        return nullptr;
    }
    // The result is a line list even for a polyline, and it is so even if the whole curve lies
    // inside.
    return Derived(
        owner, *this,
        std::make_unique<TLineList>(Layer, UseLayerColor, UseLayerLinetype, std::move(inside)));
}

std::unique_ptr<TGObject> TPolyLine::Clone(TDrawing& owner) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TPolyLine::Mirror(TDrawing& owner, int axis) const {
    // The namespace is spelled out because this member function hides the free function of the
    // same name that mirrors a vertex list.
    return PolylineLike(owner, *this, Layer, brenvale::Mirror(Vertices, axis));
}

// Needed although the base class has a Clone: that one would copy the object as a TPolyLine and
// not as a TLineList.
std::unique_ptr<TGObject> TLineList::Clone(TDrawing& owner) const {
    return NewCopy(owner, *this);
}

// ---- TArrow

std::unique_ptr<TGObject> TArrow::CopyTransformed(TDrawing& owner, int newLayer,
                                                  const PlanePoint& base, double scaleX,
                                                  double scaleY, double angleDeg,
                                                  const PlanePoint& move) const {
    // One mapping serves both the tip and the back point, so the new size and direction follow
    // from it: with both scales 2, a back point 3 behind the tip ends up 6 behind it. With unequal
    // scales the size also depends on the arrow's direction.
    const TMapping map{base, scaleX, scaleY, angleDeg, move};
    return ArrowLike(owner, *this, LayerOfCopy(*this, newLayer), map({X1, Y1}),
                     map(ArrowBack(*this)));
}

std::unique_ptr<TGObject> TArrow::ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                             double yMax) const {
    // The tip alone decides. An arrow is kept whole or dropped whole, even if its body crosses the
    // edge.
    if (!TClipBox(xMin, yMin, xMax, yMax).Contains(X1, Y1)) {
        return nullptr;
    }
    return Clone(owner);
}

std::unique_ptr<TGObject> TArrow::Clone(TDrawing& owner) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TArrow::Mirror(TDrawing& owner, int axis) const {
    // The back point is computed from the unmirrored arrow and then mirrored like the tip, which
    // reverses the direction without separate angle rules for each axis.
    return ArrowLike(owner, *this, Layer, Mirrored({X1, Y1}, axis),
                     Mirrored(ArrowBack(*this), axis));
}

// ---- State objects: every operation gives a plain copy

std::unique_ptr<TGObject> TColorObj::CopyTransformed(TDrawing& owner, int newLayer,
                                                     const PlanePoint&, double, double, double,
                                                     const PlanePoint&) const {
    // There are no coordinates to map, so the mapping arguments go unused, but the new layer still
    // applies.
    return CopyOnLayer(owner, *this, newLayer);
}

std::unique_ptr<TGObject> TColorObj::ClipToRect(TDrawing& owner, double, double, double,
                                                double) const {
    // The rectangle is not consulted, so unlike the drawn objects this one never comes back as
    // null.
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TColorObj::Clone(TDrawing& owner) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TColorObj::Mirror(TDrawing& owner, int) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TLineStyle::CopyTransformed(TDrawing& owner, int newLayer,
                                                      const PlanePoint&, double, double, double,
                                                      const PlanePoint&) const {
    return CopyOnLayer(owner, *this, newLayer);
}

std::unique_ptr<TGObject> TLineStyle::ClipToRect(TDrawing& owner, double, double, double,
                                                 double) const {
    // Kept whatever the rectangle is, like the colour object.
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TLineStyle::Clone(TDrawing& owner) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TLineStyle::Mirror(TDrawing& owner, int) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TTextJustify::CopyTransformed(TDrawing& owner, int newLayer,
                                                        const PlanePoint&, double, double, double,
                                                        const PlanePoint&) const {
    // The layer rule is the same as for the other state objects: 0 keeps the source's layer.
    return CopyOnLayer(owner, *this, newLayer);
}

std::unique_ptr<TGObject> TTextJustify::ClipToRect(TDrawing& owner, double, double, double,
                                                   double) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TTextJustify::Clone(TDrawing& owner) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TTextJustify::Mirror(TDrawing& owner, int) const {
    // The axis is ignored and the justification copied as it stands; TText::Mirror likewise leaves
    // the text's direction alone.
    return NewCopy(owner, *this);
}

// ---- TText

std::unique_ptr<TGObject> TText::CopyTransformed(TDrawing& owner, int newLayer,
                                                 const PlanePoint& base, double scaleX,
                                                 double scaleY, double angleDeg,
                                                 const PlanePoint& move) const {
    // Starting from a full copy keeps every member that the steps below do not set, such as the
    // text itself.
    auto copy = CopyOnLayer(owner, *this, newLayer);
    // Only the text's reference point goes through the full mapping; size and angle are adjusted
    // separately below.
    const PlanePoint at = TMapping{base, scaleX, scaleY, angleDeg, move}({X1, Y1});
    copy->X1 = at.X;
    copy->Y1 = at.Y;
    // The measured length is proportional to the height.
    copy->TextHeight = TextHeight * std::fabs(scaleX);
    // Height and length follow scaleX alone, and its absolute value keeps them positive under a
    // mirroring scale: with scaleX -3, height 2 becomes 6 and length 10 becomes 30.
    copy->TextLength = TextLength * std::fabs(scaleX);
    // The sum can leave the range of one turn: 350 plus 30 is brought back to 20.
    copy->TextAngle = NormalizedDegrees(TextAngle + angleDeg);
    // Must come after the changes above, because the copy still carries the extents of the source.
    copy->ComputeExtents();
    return copy;
}

void TText::MarkVertices(TCanvas& canvas, const TViewState& view) const {
    MarkPoints(canvas, view, {{X1, Y1}});
}

std::unique_ptr<TGObject> TText::ClipToRect(TDrawing& owner, double xMin, double yMin, double xMax,
                                            double yMax) const {
    // Text is not cut: its reference point decides whether the whole text stays, even if the
    // letters reach over the edge.
    if (!TClipBox(xMin, yMin, xMax, yMax).Contains(X1, Y1)) {
        return nullptr;
    }
    return Clone(owner);
}

std::unique_ptr<TGObject> TText::Clone(TDrawing& owner) const {
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TText::Mirror(TDrawing& owner, int axis) const {
    auto copy = NewCopy(owner, *this);
    // Only the reference point is mirrored. Angle, height and length stay as they were, so the
    // letters are not reversed.
    const PlanePoint at = Mirrored({X1, Y1}, axis);
    copy->X1 = at.X;
    copy->Y1 = at.Y;
    // The copied extents belong to the old position and have to be computed again.
    copy->ComputeExtents();
    return copy;
}

// ---- The axes

std::unique_ptr<TGObject> THorizAxis::Clone(TDrawing& owner) const {
    // Called by ClipAxis through the base class, so that an axis lying wholly inside remains a
    // horizontal axis.
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> THorizAxis::ClipToRect(TDrawing& owner, double xMin, double yMin,
                                                 double xMax, double yMax) const {
    // The axis is passed as a TLine, which lets both axis classes share one clipping rule.
    return ClipAxis(*this, owner, xMin, yMin, xMax, yMax);
}

std::unique_ptr<TGObject> TVertAxis::Clone(TDrawing& owner) const {
    // Without this override ClipAxis would get a plain line from TLine::Clone for an uncut
    // vertical axis.
    return NewCopy(owner, *this);
}

std::unique_ptr<TGObject> TVertAxis::ClipToRect(TDrawing& owner, double xMin, double yMin,
                                                double xMax, double yMax) const {
    return ClipAxis(*this, owner, xMin, yMin, xMax, yMax);
}

}  // namespace brenvale
