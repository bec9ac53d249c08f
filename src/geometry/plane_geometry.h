#pragma once

// Plane geometry in world coordinates: angles, points, lines, intersections and clipping.
// Points are (X, Y) doubles with Y up; angles are degrees; a direction angle is counted
// counter-clockwise from +X in [0, 360), an azimuth clockwise from +Y. NoValue (-1e20 in both
// coordinates) stands for "no point". The functions keep no state.

namespace brenvale {

struct PlanePoint {
    double X = 0;
    double Y = 0;
};

// Both coordinates -1e20: "no point". A result below -1e19 reads as that.
inline constexpr double NoValue = -1e20;
inline bool IsNoValue(const PlanePoint& p) {
    return p.X < -1e19 && p.Y < -1e19;
}

// Angles.
double Angle(double x1, double y1, double x2, double y2);
double MathToAzimuth(double angle);
double MathToAzimuthNormalized(double angle);
double Azimuth(double x1, double y1, double x2, double y2);
// Signed angle at V from the ray V->A to the ray V->B, in (-180, 180]; counter-clockwise turns
// are positive; 0 when two of the points coincide within 0.0001.
double TurnAngle(double ax, double ay, double vx, double vy, double bx, double by);
double BulgeToDegrees(double bulge);

// Points and lines.
double Distance(double x1, double y1, double x2, double y2);
PlanePoint PolarPoint(double x0, double y0, double angleDeg, double dist);
PlanePoint PolarFromReference(double refX, double refY, double x0, double y0, double deltaAngle,
                              double dist);
PlanePoint Rotate(double angleDeg, double x, double y);
PlanePoint PointAlongSegment(double x1, double y1, double x2, double y2, double dist);
PlanePoint OffsetPoint(double x1, double y1, double x2, double y2, double station, double offset);

struct StationAndOffset {
    double Station = 0;
    double Offset = 0;
};
// Raises "error in Stationoffset function" when the line has no direction.
StationAndOffset StationOffset(double x1, double y1, double x2, double y2, double px, double py);

struct FoundPoint {
    PlanePoint Point;
    bool Found = false;
};
FoundPoint PerpendicularFoot(double x1, double y1, double x2, double y2, double px, double py);

// Tests.
bool SamePoint(double x1, double y1, double x2, double y2);
bool NearPoint(double tol, double x1, double y1, double x2, double y2);
bool PointOnSegment(double x1, double y1, double x2, double y2, double px, double py,
                    double tol = 1e-6);
bool PointInSegmentBox(double x1, double y1, double x2, double y2, double px, double py);
bool PointOnArc(const PlanePoint& start, const PlanePoint& centre, const PlanePoint& end,
                const PlanePoint& p, double radiusDelta = 0, double tol = 0.0001);
bool PointInQuadrilateral(const PlanePoint& p, const PlanePoint& c1, const PlanePoint& c2,
                          const PlanePoint& c3, const PlanePoint& c4);
bool PointInRectangle(double px, double py, double x1, double y1, double x2, double y2);

// Intersections and clipping.
// The crossing of the line P1P2 with the line P3P4, or NoValue (parallel or both horizontal).
PlanePoint LineIntersection(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3,
                            const PlanePoint& p4);
// The crossing and whether both segments contain it.
FoundPoint SegmentIntersection(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3,
                               const PlanePoint& p4);
FoundPoint LineCircleIntersection(const PlanePoint& l1, const PlanePoint& l2,
                                  const PlanePoint& centre, double signedRadius,
                                  const PlanePoint& nearPoint);

struct PlaneSegment {
    PlanePoint A;
    PlanePoint B;
};
// The part of the segment inside the rectangle (callers test first that the segment's box
// meets it). Raises "Error in ClipLineRectangle, intersection points exceed 2".
PlaneSegment ClipLineRectangle(double x1, double y1, double x2, double y2, double xMin, double yMin,
                               double xMax, double yMax);

}  // namespace brenvale
