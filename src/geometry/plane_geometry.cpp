/*
 * Plane geometry on plain coordinates, with angles in degrees counted counterclockwise from the X
 * axis. Most of it rests on Angle and PolarPoint for directions, TurnAngle for sides and sweeps,
 * and LineIntersection for crossings; StationOffset, for instance, gets its foot point from
 * PerpendicularFoot, which intersects two lines. A result that does not exist comes back as
 * NoPoint or with Found false, while failed arithmetic and cases that cannot be settled raise an
 * error.
 */
#include "geometry/plane_geometry.h"

#include <cmath>
#include <numbers>

#include "common/error.h"
#include "common/number_tools.h"

namespace brenvale {

namespace {

constexpr PlanePoint NoPoint{NoValue, NoValue};

// The tolerance of the turn and intersection tests, in world units or degrees.
constexpr double Near = 0.0001;

}  // namespace

// ---- Angles ----------------------------------------------------------------------------------

double Angle(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // A vertical direction is settled first, since dy / dx would divide by zero. Two points that
    // coincide have no direction and give 0.
    if (std::fabs(dx) < 1e-6) {
        if (std::fabs(dy) < 1e-6) {
            return 0;
        }
        return dy >= 0 ? 90 : 270;
    }
    // The arctangent covers only -90 to 90, so the other quadrants are shifted into 0 to 360: dx =
    // -1, dy = 1 gives -45 + 180 = 135, and dx = 1, dy = -1 gives -45 + 360 = 315.
    const double a = RadToDeg(std::atan(dy / dx));
    if (dx < 0) {
        return a + 180;
    }
    return dy >= 0 ? a : a + 360;
}

// Azimuths run clockwise from the Y axis. The second form keeps angles between 90 and 450 from
// going negative: 180 becomes 270, where 90 - 180 would be -90.
double MathToAzimuth(double angle) {
    return angle <= 90 ? 90 - angle : 450 - angle;
}

double MathToAzimuthNormalized(double angle) {
    // At most one full turn is added or taken off, which is enough for angles from -630 to 810.
    const double azimuth = MathToAzimuth(angle);
    if (azimuth > 360) {
        return azimuth - 360;
    }
    if (azimuth < 0) {
        return azimuth + 360;
    }
    return azimuth;
}

double Azimuth(double x1, double y1, double x2, double y2) {
    return MathToAzimuthNormalized(Angle(x1, y1, x2, y2));
}

double TurnAngle(double ax, double ay, double vx, double vy, double bx, double by) {
    // With two of the three points together there is no turn to measure, so callers get 0 and must
    // test for coincidence themselves where it matters.
    if (NearPoint(Near, vx, vy, ax, ay) || NearPoint(Near, vx, vy, bx, by) ||
        NearPoint(Near, ax, ay, bx, by)) {
        return 0;
    }
    // The turn at V from A to B is the difference of the two directions, brought to the shorter
    // way round and positive counterclockwise. From 350 to 10 it is 10 + 360 - 350 = 20; from 10
    // to 350 it is 350 - 10 - 360 = -20.
    const double m = Angle(vx, vy, ax, ay);
    const double o = Angle(vx, vy, bx, by);
    if (o >= m) {
        return o <= m + 180 ? o - m : o - m - 360;
    }
    // Taking Near off makes an exact half turn come out as 180 here too, as in the branch above,
    // and not as -180.
    return m - 180 <= o - Near ? o - m : o + 360 - m;
}

double BulgeToDegrees(double bulge) {
    // A bulge is the tangent of a quarter of the arc's included angle, so 1 gives 4 * 45 = 180, a
    // half circle. The sign is kept.
    return RadToDeg(4 * std::atan(bulge));
}

// ---- Points and lines ------------------------------------------------------------------------

double Distance(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

PlanePoint PolarPoint(double x0, double y0, double angleDeg, double dist) {
    return {x0 + dist * CosDeg(angleDeg), y0 + dist * SinDeg(angleDeg)};
}

PlanePoint PolarFromReference(double refX, double refY, double x0, double y0, double deltaAngle,
                              double dist) {
    // The direction from the start point to the reference counts as zero, and deltaAngle is turned
    // counterclockwise from it.
    return PolarPoint(x0, y0, Angle(x0, y0, refX, refY) + deltaAngle, dist);
}

PlanePoint Rotate(double angleDeg, double x, double y) {
    const double r = std::sqrt(x * x + y * y);
    const double theta = (Angle(0, 0, x, y) + angleDeg) * std::numbers::pi / 180;
    return {r * std::cos(theta), r * std::sin(theta)};
}

PlanePoint PointAlongSegment(double x1, double y1, double x2, double y2, double dist) {
    const double length = Distance(x1, y1, x2, y2);
    if (length <= Near) {
        return {x1, y1};
    }
    // The distance is not limited to the segment: a negative one gives a point before P1 and one
    // above the length a point beyond P2.
    return {x1 + dist / length * (x2 - x1), y1 + dist / length * (y2 - y1)};
}

PlanePoint OffsetPoint(double x1, double y1, double x2, double y2, double station, double offset) {
    const PlanePoint q = PointAlongSegment(x1, y1, x2, y2, station);
    // At the start the direction is taken toward P2, further on back toward P1: either way
    // from a reference that never coincides with the station's point.
    if (station <= Near) {
        return PolarFromReference(x2, y2, q.X, q.Y, offset >= 0 ? -90 : 90, std::fabs(offset));
    }
    // A positive offset lies to the right of P1->P2. On the line from (0, 0) to (10, 0), station 4
    // and offset 2 look back at 180 degrees, turn to 270 and give (4, -2). The start case looks
    // the other way, hence its opposite signs.
    return PolarFromReference(x1, y1, q.X, q.Y, offset >= 0 ? 90 : -90, std::fabs(offset));
}

StationAndOffset StationOffset(double x1, double y1, double x2, double y2, double px, double py) {
    const FoundPoint foot = PerpendicularFoot(x1, y1, x2, y2, px, py);
    if (!foot.Found) {
        RaiseMessage("error in Stationoffset function");
    }
    // The turn at P1 from the line to the point gives both signs. For the line from (0, 0) to (10,
    // 0) and the point (-3, 2) it is about 146, so the offset becomes -2 and the station -3.
    const double turn = TurnAngle(x2, y2, x1, y1, px, py);
    StationAndOffset result;
    result.Offset = Distance(foot.Point.X, foot.Point.Y, px, py);
    if (turn >= 0) {
        result.Offset = -result.Offset;  // left of the direction P1->P2
    }
    result.Station = Distance(foot.Point.X, foot.Point.Y, x1, y1);
    if (std::fabs(turn) > 90) {
        result.Station = -result.Station;  // behind P1
    }
    return result;
}

FoundPoint PerpendicularFoot(double x1, double y1, double x2, double y2, double px, double py) {
    if (SamePoint(x1, y1, x2, y2)) {
        return {};
    }
    try {
        // The 1000 only places a second point on the perpendicular. Both lines count as unlimited,
        // so the foot may lie outside P1-P2 or farther away than that.
        const PlanePoint q = PolarPoint(px, py, Angle(x1, y1, x2, y2) - 90, 1000);
        const PlanePoint foot = LineIntersection({x1, y1}, {x2, y2}, {px, py}, q);
        return {foot, !IsNoValue(foot)};
    } catch (const BrenvaleError&) {
        return {};
    }
}

// ---- Tests -----------------------------------------------------------------------------------

bool SamePoint(double x1, double y1, double x2, double y2) {
    return NearPoint(1e-6, x1, y1, x2, y2);
}

bool NearPoint(double tol, double x1, double y1, double x2, double y2) {
    // This is a square test, not a round one: each coordinate difference must be below tol on its
    // own, and a difference equal to tol fails.
    return std::fabs(x2 - x1) < tol && std::fabs(y2 - y1) < tol;
}

bool PointOnSegment(double x1, double y1, double x2, double y2, double px, double py, double tol) {
    const double length = Distance(x1, y1, x2, y2);
    // A segment this short has no usable direction, so the point is compared with P1 alone and tol
    // is not used.
    if (length < Near) {
        return Distance(x1, y1, px, py) < Near;
    }
    StationAndOffset so;
    try {
        so = StationOffset(x1, y1, x2, y2, px, py);
    } catch (const BrenvaleError&) {
        return false;
    }
    return std::fabs(so.Offset) <= tol && so.Station >= -tol && so.Station <= length + tol;
}

bool PointInSegmentBox(double x1, double y1, double x2, double y2, double px, double py) {
    // The product is negative when the point lies between the two ends: for 0 to 10, a point at 4
    // gives 6 * -4 = -24, and one at 12 gives -2 * -12 = 24. Near limits the product, not the
    // distance, so where both ends share a coordinate the point may be up to 0.01 off.
    if ((x2 - px) * (x1 - px) < Near && (y2 - py) * (y1 - py) < Near) {
        return true;
    }
    return NearPoint(Near, px, py, x1, y1) || NearPoint(Near, px, py, x2, y2);
}

bool PointOnArc(const PlanePoint& start, const PlanePoint& centre, const PlanePoint& end,
                const PlanePoint& p, double radiusDelta, double tol) {
    const double radius = Distance(centre.X, centre.Y, start.X, start.Y) + radiusDelta;
    // Written as a negated test so that a distance that is not a number is rejected as well.
    if (!(std::fabs(radius - Distance(centre.X, centre.Y, p.X, p.Y)) < tol)) {
        return false;
    }
    // TurnAngle takes the shorter way round, so the arc spans at most a half circle and its
    // direction is the sign of the sweep. With a sweep of -60, a turn of -30 is on the arc and 30
    // is not.
    const double sweep = TurnAngle(start.X, start.Y, centre.X, centre.Y, end.X, end.Y);
    const double a = TurnAngle(start.X, start.Y, centre.X, centre.Y, p.X, p.Y);
    if (std::fabs(a) < Near || std::fabs(sweep - a) < Near) {
        return true;
    }
    if (sweep < 0) {
        return a < 0 && std::fabs(sweep) > std::fabs(a);
    }
    return a >= 0 && a <= sweep;
}

bool PointInQuadrilateral(const PlanePoint& p, const PlanePoint& c1, const PlanePoint& c2,
                          const PlanePoint& c3, const PlanePoint& c4) {
    const auto turn = [&p](const PlanePoint& a, const PlanePoint& b) {
        return std::fabs(TurnAngle(a.X, a.Y, p.X, p.Y, b.X, b.Y));
    };
    // Seen from inside, the corners go once around: the turns add up to a full circle.
    if (turn(c1, c2) + turn(c2, c3) + turn(c3, c4) + turn(c4, c1) > 359.9) {
        return true;
    }
    // At a corner the turns to that corner count as 0 and the sum falls short, so the corners are
    // tested on their own.
    for (const PlanePoint* c : {&c1, &c2, &c3, &c4}) {
        if (NearPoint(Near, p.X, p.Y, c->X, c->Y)) {
            return true;
        }
    }
    return false;
}

bool PointInRectangle(double px, double py, double x1, double y1, double x2, double y2) {
    // Any two opposite corners will do, as the four corners go around in order whichever way they
    // run.
    return PointInQuadrilateral({px, py}, {x1, y1}, {x2, y1}, {x2, y2}, {x1, y2});
}

// ---- Intersections and clipping --------------------------------------------------------------

PlanePoint LineIntersection(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3,
                            const PlanePoint& p4) {
    // This comes before the parallel tests, so two segments in a row that share a point still meet
    // there when they lie on one line.
    if (NearPoint(Near, p2.X, p2.Y, p3.X, p3.Y)) {
        return p2;
    }
    const bool firstHorizontal = std::fabs(p1.Y - p2.Y) < Near;
    const bool secondHorizontal = std::fabs(p3.Y - p4.Y) < Near;
    if (firstHorizontal && secondHorizontal) {
        return NoPoint;
    }
    // The cross product of the two directions, 0 when they are parallel. It grows with both
    // lengths, so the limit below is no fixed angle. For (0, 0)-(10, 10) and (0, 10)-(10, 0) it is
    // -200, and y becomes -1000 / -200 = 5.
    const double d = (p2.X - p1.X) * (p4.Y - p3.Y) - (p4.X - p3.X) * (p2.Y - p1.Y);
    if (std::fabs(d) < Near) {
        return NoPoint;  // parallel
    }
    const double y = ((p2.Y - p1.Y) * (p4.Y * p3.X - p3.Y * p4.X) -
                      (p4.Y - p3.Y) * (p2.Y * p1.X - p1.Y * p2.X)) /
                     d;
    // X comes from a line that is not horizontal.
    double x = 0;
    if (std::fabs(p1.Y - p2.Y) > Near) {
        x = (p2.Y * p1.X - p1.Y * p2.X) / (p2.Y - p1.Y) + (p2.X - p1.X) * y / (p2.Y - p1.Y);
    } else if (!secondHorizontal) {
        x = (p4.Y * p3.X - p3.Y * p4.X) / (p4.Y - p3.Y) + (p4.X - p3.X) * y / (p4.Y - p3.Y);
    } else {
        return NoPoint;
    }
    // Overflow or a coordinate that is not a number: the arithmetic has failed.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        RaiseMessage("Error in intersection");
    }
    return {x, y};
}

FoundPoint SegmentIntersection(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3,
                               const PlanePoint& p4) {
    const PlanePoint i = LineIntersection(p1, p2, p3, p4);
    const bool inBoth = PointInSegmentBox(p1.X, p1.Y, p2.X, p2.Y, i.X, i.Y) &&
                        PointInSegmentBox(p3.X, p3.Y, p4.X, p4.Y, i.X, i.Y);
    // The crossing of the unlimited lines is handed back even when it misses a segment, so Found
    // must be checked before the point is used.
    return {i, inBoth};
}

FoundPoint LineCircleIntersection(const PlanePoint& l1, const PlanePoint& l2,
                                  const PlanePoint& centre, double signedRadius,
                                  const PlanePoint& nearPoint) {
    const double radius = std::fabs(signedRadius);
    const double t = TurnAngle(l2.X, l2.Y, l1.X, l1.Y, centre.X, centre.Y);
    const double d = Distance(l1.X, l1.Y, centre.X, centre.Y);
    const double h = std::fabs(SinDeg(t) * d);  // the centre's distance from the line
    if (radius < h - 1e-6) {
        return {};
    }
    // ArcSin is the inverse cosine: phi is the angle at the centre between the perpendicular
    // and a crossing, c half the chord.
    const double phi = RadToDeg(ArcSin(h / radius));
    const double c = SinDeg(phi) * radius;
    // s is the distance along the line from L1 to the first crossing, negative when that lies
    // behind L1. For a line along the X axis from (0, 0), centre (5, 3) and radius 5, h is 3 and c
    // is 4, so the crossings are at 5 - 4 = 1 and 1 + 8 = 9.
    const double s = CosDeg(t) * d - c;
    const double direction = Angle(l1.X, l1.Y, l2.X, l2.Y);
    const PlanePoint q1 = PolarPoint(l1.X, l1.Y, direction, s);
    const PlanePoint q2 = PolarPoint(l1.X, l1.Y, direction, s + 2 * c);
    const double d1 = Distance(q1.X, q1.Y, nearPoint.X, nearPoint.Y);
    const double d2 = Distance(q2.X, q2.Y, nearPoint.X, nearPoint.Y);
    // A negative radius asks for the crossing farther from the near point.
    if (signedRadius >= 0) {
        return {d1 < d2 ? q1 : q2, true};
    }
    return {d1 > d2 ? q1 : q2, true};
}

PlaneSegment ClipLineRectangle(double x1, double y1, double x2, double y2, double xMin, double yMin,
                               double xMax, double yMax) {
    const PlanePoint p1{x1, y1};
    const PlanePoint p2{x2, y2};
    const PlaneSegment edges[] = {
        {{xMin, yMin}, {xMin, yMax}},  // left
        {{xMin, yMin}, {xMax, yMin}},  // bottom
        {{xMax, yMin}, {xMax, yMax}},  // right
        {{xMax, yMax}, {xMin, yMax}},  // top
    };
    PlanePoint crossings[4];
    int count = 0;
    for (const PlaneSegment& edge : edges) {
        const FoundPoint crossing = SegmentIntersection(p1, p2, edge.A, edge.B);
        if (crossing.Found) {
            crossings[count++] = crossing.Point;
        }
    }
    if (count >= 3) {
        RaiseMessage("Error in ClipLineRectangle, intersection points exceed 2");
    }
    // The points come in the order of the edges above, not in the direction of the line: a line
    // drawn from right to left still gives its left crossing first.
    if (count == 2) {
        return {crossings[0], crossings[1]};
    }
    if (count == 1) {
        // The crossing comes first and the kept end second, so a line starting inside is returned
        // reversed. An end on the border does not count as inside; if P1 lies there, P2 is kept.
        const bool firstInside = xMin < x1 && x1 < xMax && yMin < y1 && y1 < yMax;
        return {crossings[0], firstInside ? p1 : p2};
    }
    // Without a crossing the segment lies wholly inside or wholly outside, and it comes back
    // unchanged in both cases.
    return {p1, p2};
}

}  // namespace brenvale
