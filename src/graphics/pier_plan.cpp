/*
 * Turns a pier's shape, width, length and skew into a small plan sketch with a flow arrow and a
 * title line. PierOutline builds closed rings centred on the origin with the pier's length along
 * X. DrawPierPlan turns them by the skew and measures their extents, from which it sizes the
 * lettering and places the arrow and title.
 */
#include "graphics/pier_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/number_format.h"
#include "geometry/vert_list.h"
#include "graphics/bridge_drawing.h"

namespace brenvale {

namespace {

constexpr int PlanLayer = 1;
constexpr double LetterPixels = 11;
constexpr int ArcPoints = 24;

// Points of an arc about (cx, 0) of radius r from angle a0 to a1 (radians), both ends included.
void AddArc(std::vector<PlanePoint>& ring, double cx, double r, double a0, double a1) {
    // Steps, not points, are counted: 24 steps give 25 points, 15 degrees apart on a full circle
    // and 7.5 on a half circle.
    for (int i = 0; i <= ArcPoints; ++i) {
        const double a = a0 + (a1 - a0) * i / ArcPoints;
        ring.push_back({cx + r * std::cos(a), r * std::sin(a)});
    }
}

std::vector<PlanePoint> Circle(double cx, double r) {
    std::vector<PlanePoint> ring;
    AddArc(ring, cx, r, 0, 2 * std::numbers::pi);
    return ring;
}

std::string LengthText(double value, UnitSystem units) {
    return ShortestNumber(value) + (units == UnitSystem::Metric ? " m" : " ft");
}

}  // namespace

std::vector<std::vector<PlanePoint>> PierOutline(const PierGeometry& pier) {
    const double w = pier.Width / 2;
    // A length below the width counts as the width, so l - w is never negative and the shapes
    // below don't turn inside out.
    const double l = std::max(pier.Length, pier.Width) / 2;
    const double pi = std::numbers::pi;
    switch (pier.Shape) {
        case PierShape::Circular:
            return {Circle(0, w)};
        case PierShape::Round: {
            std::vector<PlanePoint> ring;
            AddArc(ring, l - w, w, -pi / 2, pi / 2);
            // The straight sides need no points of their own: they join the end of one arc to the
            // start of the next.
            AddArc(ring, -(l - w), w, pi / 2, 3 * pi / 2);
            ring.push_back(ring.front());
            return {ring};
        }
        case PierShape::Sharp: {
            // Each nose is as long as the pier is wide, but at most half the length, so the two
            // can meet but not cross. Width 2 and length 3 give l = 1.5 and n = 1.5, a diamond.
            const double n = std::min(pier.Width, l);
            return {{{-l, 0}, {-l + n, w}, {l - n, w}, {l, 0}, {l - n, -w}, {-l + n, -w}, {-l, 0}}};
        }
        case PierShape::Group: {
            // Cylinders about two diameters apart, the first and the last at the group's ends.
            const double spread = 2 * (l - w);
            // Width 1 and length 9 give a spread of 8 and lround(8 / 2) + 1 = 5 cylinders, centred
            // at -4, -2, 0, 2 and 4. A count of 1 is handled apart below, as count - 1 would
            // divide by zero.
            const int count =
                spread <= 0
                    ? 1
                    : std::max(2, static_cast<int>(std::lround(spread / (2 * pier.Width))) + 1);
            std::vector<std::vector<PlanePoint>> rings;
            for (int i = 0; i < count; ++i) {
                const double cx = count == 1 ? 0 : -(l - w) + spread * i / (count - 1);
                rings.push_back(Circle(cx, w));
            }
            return rings;
        }
        case PierShape::Square:
            break;
    }
    return {{{-l, -w}, {l, -w}, {l, w}, {-l, w}, {-l, -w}}};
}

TablePreview DrawPierPlan(const PierType& pier, UnitSystem units, int width, int height) {
    TablePreview preview;
    preview.Drawing = NewViewDrawing();
    TDrawing& drawing = *preview.Drawing;
    const PierGeometry& g = pier.Geometry;
    const double turn = g.Skew * std::numbers::pi / 180;
    std::vector<TVertList> rings;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const std::vector<PlanePoint>& outline : PierOutline(g)) {
        TVertList ring;
        for (const PlanePoint& p : outline) {
            const double x = p.X * std::cos(turn) - p.Y * std::sin(turn);
            const double y = p.X * std::sin(turn) + p.Y * std::cos(turn);
            ring.AddPoint(x, y);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        rings.push_back(ring);
    }
    // Lettering about LetterPixels tall once the sketch, its title and the arrow fill the box.
    const double spanX = maxX - minX;
    const double spanY = maxY - minY;
    // World units per pixel, from the tighter direction; the lower limits keep the divisors
    // positive in a tiny box. A 12 by 2 sketch in 300 by 220 pixels gives max(12 / 240, 2 / 100) =
    // 0.05, so h = 0.55.
    const double perPixel =
        std::max(spanX / std::max(40, width - 60), spanY / std::max(30, height - 120));
    const double h = LetterPixels * perPixel;

    // Colour and line style act on the objects after them, so they must be added before the rings.
    drawing.SetColor(Cyan, PlanLayer);
    drawing.SetLineStyle(0, 2, PlanLayer, false);
    for (TVertList& ring : rings) {
        drawing.AddPolyline(std::move(ring), PlanLayer, true, true);
    }
    // The flow under the pier, from left to right.
    const double arrowY = minY - 2.5 * h;
    // The arrow spans the pier but is at least 6 h long, and stays horizontal so that the skew
    // shows against it.
    const double arrowFrom = std::min(minX, -3 * h);
    const double arrowTo = std::max(maxX, 3 * h);
    drawing.SetColor(White, PlanLayer);
    drawing.SetLineStyle(0, 1, PlanLayer, false);
    drawing.AddLeader(PlanLayer, true, arrowTo, arrowY, arrowFrom, arrowY, arrowFrom, arrowY,
                      0.8 * h, true);
    drawing.AddJustifiedText("Flow", -1, arrowFrom - 0.5 * h, arrowY, h, 0, PlanLayer, true);
    // The length is left out for a circular pier, whose outline ignores it. The number of piers
    // appears only here, since one pier is drawn.
    const std::string title =
        pier.Name + ": " + PierShapeWord(g.Shape) + ", a = " + LengthText(g.Width, units) +
        (g.Shape == PierShape::Circular ? "" : ", L = " + LengthText(g.Length, units)) + ", skew " +
        ShortestNumber(g.Skew) + " deg" +
        (pier.Count > 1 ? ", " + std::to_string(pier.Count) + " piers" : "");
    drawing.AddJustifiedText(title, 0, (minX + maxX) / 2, maxY + 1.5 * h, h, 0, PlanLayer, true);
    return preview;
}

}  // namespace brenvale
