/*
 * Checks the plane geometry functions one at a time with points whose answers can be worked out by
 * hand. Angles are in degrees, counter-clockwise from east, except for azimuths, which run
 * clockwise from north; offsets are positive to the right of a line's direction. Many cases sit
 * just inside or just outside a tolerance, since those limits decide when points coincide, lines
 * are parallel or a circle is touched. Failure takes several forms, which callers must tell apart:
 * a Found flag, a no-value point, an unchanged segment or an exception.
 */
#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "support/error_of.h"

namespace brenvale {
namespace {

using test::ErrorOf;

constexpr double Pi = std::numbers::pi;
// Serves to reach the error path of LineIntersection, since a NaN makes ordinary comparisons
// false.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// EXPECT_NEAR accepts a difference equal to the tolerance, so a tol of 0 demands the exact
// coordinates.
void ExpectPoint(const PlanePoint& p, double x, double y, double tol = 1e-9) {
    EXPECT_NEAR(p.X, x, tol);
    EXPECT_NEAR(p.Y, y, tol);
}

TEST(AngleTest, DirectionsInEveryQuadrantAndOnTheAxes) {
    // The offsets are taken from (3,4), so a function that ignored its first point would fail.
    // With dx = 1e-7 and dy = 5 the true angle is about 89.9999989, yet 90 is expected: so small a
    // dx counts as vertical. When both differences are tiny the result is 0. The last row shows
    // that a tiny dy beside a large dx is not rounded away.
    const struct {
        double dx, dy, angle;
    } cases[] = {
        {1, 0, 0},
        {1, 1, 45},
        {0, 1, 90},
        {-1, 1, 135},
        {-1, 0, 180},
        {-1, -1, 225},
        {0, -1, 270},
        {1, -1, 315},
        {0, 0, 0},
        {1e-7, 5, 90},
        {1e-7, -5, 270},
        {5e-7, 5e-7, 0},
        {-1, -1e-9, 180 + 1e-9 / Pi * 180},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Angle(3, 4, 3 + c.dx, 4 + c.dy), c.angle) << c.dx << ", " << c.dy;
    }
}

TEST(AngleTest, AzimuthsCountClockwiseFromNorth) {
    // The azimuth is 90 minus the angle, with one turn added to a negative result: 180 gives -90
    // and then 270.
    EXPECT_EQ(MathToAzimuth(0), 90);
    EXPECT_EQ(MathToAzimuth(90), 0);
    EXPECT_EQ(MathToAzimuth(180), 270);
    EXPECT_EQ(MathToAzimuth(-30), 120);
    // 90 - 500 is -410, and a single added turn leaves -50. The normalized form goes on to 310.
    EXPECT_EQ(MathToAzimuth(500), -50);  // reduced only by the normalized form
    EXPECT_EQ(MathToAzimuthNormalized(500), 310);
    EXPECT_EQ(MathToAzimuthNormalized(-300), 30);
    EXPECT_EQ(MathToAzimuthNormalized(90), 0);
    EXPECT_EQ(Azimuth(0, 0, 0, 5), 0);
    EXPECT_EQ(Azimuth(0, 0, 5, 0), 90);
    EXPECT_EQ(Azimuth(0, 0, 0, -5), 180);
    EXPECT_DOUBLE_EQ(Azimuth(0, 0, -1, 1), 315);
}

TEST(TurnAngleTest, SignedTurnAtTheVertex) {
    // The vertex is the origin, and the turn runs from the ray toward a to the ray toward b,
    // positive counter-clockwise. Points on opposite sides therefore give 180, not 0, and the sign
    // is positive whichever comes first. In the row marked as crossing the zero direction the rays
    // lie at 350 and 10 degrees: 10 - 350 = -340, which becomes 20.
    const struct {
        double ax, ay, bx, by, turn;
    } cases[] = {
        {1, 0, 0, 1, 90},
        {0, 1, 1, 0, -90},
        {1, 0, -1, 0, 180},
        {-1, 0, 1, 0, 180},
        {1, -0.17632698070846498, 1, 0.17632698070846498, 20},  // across the zero direction
        {1, 0.17632698070846498, 1, -0.17632698070846498, -20},
        {1, 0, 2, 0, 0},
        {1, 0, 0.00005, 0, 0},
        {0.00005, 0.00005, 1, 0, 0},
        {1, 1, 1.00005, 1, 0},  // two of the points coincide within 0.0001
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(TurnAngle(c.ax, c.ay, 0, 0, c.bx, c.by), c.turn, 1e-9)
            << c.ax << ", " << c.ay << " -> " << c.bx << ", " << c.by;
    }
    // A bulge is the tangent of a quarter of the arc's angle, with the sign giving the sense. For
    // 1 that is 4 * 45 = 180 degrees, and for tan(22.5 degrees) it is 90.
    EXPECT_DOUBLE_EQ(BulgeToDegrees(1), 180);
    EXPECT_DOUBLE_EQ(BulgeToDegrees(-1), -180);
    EXPECT_DOUBLE_EQ(BulgeToDegrees(std::tan(Pi / 8)), 90);
}

TEST(PointTest, PolarRotatedAndAlongAChord) {
    EXPECT_EQ(Distance(1, 1, 4, 5), 5);
    ExpectPoint(PolarPoint(1, 1, 90, 2), 1, 3);
    // A negative distance goes the opposite way along the same angle.
    ExpectPoint(PolarPoint(1, 1, 90, -2), 1, -1);
    // 90 degrees counter-clockwise from the direction toward the reference point.
    ExpectPoint(PolarFromReference(10, 0, 0, 0, 90, 2), 0, 2);
    ExpectPoint(Rotate(90, 1, 0), 0, 1);
    ExpectPoint(Rotate(-45, 0, 2), std::sqrt(2.0), std::sqrt(2.0));
    ExpectPoint(Rotate(30, 0, 0), 0, 0);

    // The chord sets only the direction, here (0.6, 0.8), and the distance may run past either
    // end: 10 gives (6, 8) and -5 gives (-3, -4).
    ExpectPoint(PointAlongSegment(0, 0, 3, 4, 10), 6, 8);
    ExpectPoint(PointAlongSegment(0, 0, 3, 4, -5), -3, -4);
    // A chord of no length gives its start whatever the distance.
    ExpectPoint(PointAlongSegment(2, 2, 2.00005, 2, 7), 2, 2, 0);
}

TEST(PointTest, OffsetsLieToTheRightOfTheDirection) {
    const struct {
        double station, offset, x, y;
    } cases[] = {
        {5, 2, 5, -2}, {5, -2, 5, 2}, {0, 2, 0, -2}, {0, -2, 0, 2}, {-3, 1, -3, -1}, {12, 0, 12, 0},
    };
    for (const auto& c : cases) {
        // The line heads east, so its right is south: station 5 and offset 2 give (5, -2).
        // Stations below 0 or beyond the length of 10 are carried on along the line.
        ExpectPoint(OffsetPoint(0, 0, 10, 0, c.station, c.offset), c.x, c.y);
    }
    ExpectPoint(OffsetPoint(0, 0, 0, 10, 4, 1), 1, 4);  // heading north, right is east
}

TEST(PointTest, StationAndOffsetFromTheFootOfThePerpendicular) {
    const struct {
        double px, py, station, offset;
    } cases[] = {
        {5, -2, 5, 2}, {-3, 1, -3, -1}, {5, 2, 5, -2}, {14, -1, 14, 1}, {7, 0, 7, 0}, {0, 3, 0, -3},
    };
    for (const auto& c : cases) {
        // This is the reverse of OffsetPoint and uses the same signs, so (5, -2) comes back as
        // station 5, offset 2.
        const StationAndOffset so = StationOffset(0, 0, 10, 0, c.px, c.py);
        EXPECT_NEAR(so.Station, c.station, 1e-9) << c.px << ", " << c.py;
        EXPECT_NEAR(so.Offset, c.offset, 1e-9) << c.px << ", " << c.py;
    }
    // A slanted line: (0,10) is 45 degrees to the left of the direction (1,1).
    const StationAndOffset slanted = StationOffset(0, 0, 1, 1, 0, 10);
    // The station is the projection on the unit direction, 10 / sqrt(2) = 5 * sqrt(2), and the
    // offset has the same size but is negative, on the left.
    EXPECT_NEAR(slanted.Station, 5 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(slanted.Offset, -5 * std::sqrt(2.0), 1e-9);

    // Two equal points give no direction to measure along, and this is reported by an exception,
    // not by a flag.
    EXPECT_EQ(ErrorOf([] { StationOffset(1, 1, 1, 1, 5, 5); }), "error in Stationoffset function");
}

TEST(PointTest, PerpendicularFoot) {
    // The foot lies at the fraction (0*10 + 10*10) / 200 = 0.5 of the line, hence (5, 5).
    const FoundPoint onSlope = PerpendicularFoot(0, 0, 10, 10, 0, 10);
    ASSERT_TRUE(onSlope.Found);
    ExpectPoint(onSlope.Point, 5, 5);
    const FoundPoint onVertical = PerpendicularFoot(0, 0, 0, 10, 3, 4);
    ASSERT_TRUE(onVertical.Found);
    ExpectPoint(onVertical.Point, 0, 4);
    // The foot is sought on the endless line, so Found can be true for a point well past the
    // second end.
    const FoundPoint beyond = PerpendicularFoot(0, 0, 10, 0, 25, 3);
    ASSERT_TRUE(beyond.Found);
    ExpectPoint(beyond.Point, 25, 0);
    EXPECT_FALSE(PerpendicularFoot(2, 2, 2, 2.0000005, 0, 0).Found);
}

TEST(PointTestsTest, CoincidenceWithinTolerances) {
    // The tolerance holds for x and y separately: these points are about 1.27e-6 apart, yet each
    // coordinate differs by less than 1e-6.
    EXPECT_TRUE(SamePoint(1, 1, 1 + 9e-7, 1 - 9e-7));
    EXPECT_FALSE(SamePoint(1, 1, 1 + 2e-6, 1));
    // Here too the coordinates are compared one by one, as the distance of about 0.57 exceeds the
    // tolerance of 0.5.
    EXPECT_TRUE(NearPoint(0.5, 0, 0, 0.4, -0.4));
    EXPECT_FALSE(NearPoint(0.5, 0, 0, 0.5, 0));  // strictly below the tolerance
}

TEST(PointTestsTest, PointOnSegment) {
    // The tolerance widens the segment along its direction as well as across it: (10.5, 0) is half
    // a unit past the end and is accepted with 0.6 but not with 1e-6.
    const struct {
        double px, py, tol;
        bool on;
    } cases[] = {
        {5, 0, 1e-6, true},     {0, 0, 1e-6, true},     {10, 0, 1e-6, true},
        {5, 1e-7, 1e-6, true},  {5, 1e-5, 1e-6, false}, {5, 1e-5, 1e-4, true},
        {10.5, 0, 1e-6, false}, {10.5, 0, 0.6, true},   {-0.5, 0, 0.6, true},
        {-0.5, 0, 0.4, false},  {5, -0.3, 0.4, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointOnSegment(0, 0, 10, 0, c.px, c.py, c.tol), c.on)
            << c.px << ", " << c.py << " tol " << c.tol;
    }
    EXPECT_TRUE(PointOnSegment(3, 3, 3.00005, 3, 3, 3.00009));  // a segment of no length
    EXPECT_FALSE(PointOnSegment(3, 3, 3.00005, 3, 3, 3.0002));
}

TEST(PointTestsTest, PointInSegmentBox) {
    EXPECT_TRUE(PointInSegmentBox(0, 0, 10, 5, 3, 4));
    // The corners may be given in either order, and the edge of the box counts as inside.
    EXPECT_TRUE(PointInSegmentBox(10, 5, 0, 0, 10, 0));
    EXPECT_FALSE(PointInSegmentBox(0, 0, 10, 5, 11, 4));
    // A flat box still holds points on its line, and the ends hold within 0.0001.
    EXPECT_TRUE(PointInSegmentBox(0, 2, 10, 2, 4, 2));
    EXPECT_TRUE(PointInSegmentBox(0, 0, 10, 5, -0.00005, 0.00005));
    EXPECT_FALSE(PointInSegmentBox(0, 0, 10, 5, -0.01, 2));
}

TEST(PointTestsTest, PointOnArc) {
    const PlanePoint centre{0, 0};
    const PlanePoint east{1, 0};
    const PlanePoint north{0, 1};
    const double h = std::sqrt(0.5);
    // Counter-clockwise quarter from east to north, and the clockwise one back.
    EXPECT_TRUE(PointOnArc(east, centre, north, {h, h}));
    EXPECT_TRUE(PointOnArc(north, centre, east, {h, h}));
    EXPECT_TRUE(PointOnArc(east, centre, north, north));
    EXPECT_TRUE(PointOnArc(east, centre, north, east));
    // This point is on the circle but outside the quarter, so the right radius alone is not
    // enough.
    EXPECT_FALSE(PointOnArc(east, centre, north, {-h, h}));
    EXPECT_FALSE(PointOnArc(north, centre, east, {h, -h}));
    EXPECT_FALSE(PointOnArc(east, centre, north, {0.8, 0.8}));  // off the radius
    // The point is at radius 1.5, so a margin of 0.5 just reaches it. In the next case the radius
    // is about 1.061, and the sixth argument of 0.1 accepts it while the fifth is 0.
    EXPECT_TRUE(PointOnArc(east, centre, north, {1.5 * h, 1.5 * h}, 0.5));
    EXPECT_TRUE(PointOnArc(east, centre, north, {0.75, 0.75}, 0, 0.1));
}

TEST(PointTestsTest, PointInQuadrilateralAndRectangle) {
    const PlanePoint c1{0, 0}, c2{4, 0}, c3{5, 3}, c4{-1, 3};
    EXPECT_TRUE(PointInQuadrilateral({2, 1}, c1, c2, c3, c4));
    EXPECT_TRUE(PointInQuadrilateral({2, 1}, c4, c3, c2, c1));  // either way around
    // The right edge runs from (4, 0) to (5, 3). At y = 2 it is at x = 4.67, so 4.5 is inside; at
    // y = 0.5 it is at 4.17, so the same x is outside.
    EXPECT_TRUE(PointInQuadrilateral({4.5, 2}, c1, c2, c3, c4));
    EXPECT_FALSE(PointInQuadrilateral({4.5, 0.5}, c1, c2, c3, c4));
    EXPECT_TRUE(PointInQuadrilateral({5.00005, 3}, c1, c2, c3, c4));  // on a corner
    EXPECT_TRUE(PointInQuadrilateral({2, 0}, c1, c2, c3, c4));        // on an edge

    EXPECT_TRUE(PointInRectangle(5, 5, 0, 0, 10, 10));
    EXPECT_TRUE(PointInRectangle(5, 5, 10, 10, 0, 0));
    EXPECT_FALSE(PointInRectangle(15, 5, 0, 0, 10, 10));
    // From this point the corners span about 355.4 degrees in all, 4.6 short of a full circle. At
    // 0.001 outside, as below, the shortfall is about 0.046.
    EXPECT_FALSE(PointInRectangle(-0.1, 5, 0, 0, 10, 10));
    // Just outside an edge the turns fall short of the full circle by less than 0.1 degree.
    EXPECT_TRUE(PointInRectangle(-0.001, 5, 0, 0, 10, 10));
}

TEST(IntersectionTest, LineIntersection) {
    ExpectPoint(LineIntersection({-1, 0}, {1, 0}, {0, -1}, {0, 1}), 0, 0);
    ExpectPoint(LineIntersection({0, 0}, {2, 2}, {0, 4}, {1, 3}), 2, 2);
    // The first line is y = 2x + 1 and the second is vertical at x = 5, giving y = 11. The
    // crossing need not lie between the points that define the lines.
    ExpectPoint(LineIntersection({0, 1}, {1, 3}, {5, 0}, {5, 1}), 5, 11);
    ExpectPoint(LineIntersection({0, 7}, {10, 7}, {1, 0}, {3, 4}), 4.5, 7);  // first horizontal
    ExpectPoint(LineIntersection({1, 0}, {3, 4}, {0, 7}, {10, 7}), 4.5, 7);  // second horizontal
    ExpectPoint(LineIntersection({2, 1}, {4, 5}, {-3, 0}, {4, 5}), 4, 5);    // meeting at ends
    // P2 and P3 within 0.0001 give P2 itself, even for lines that do not cross there.
    const PlanePoint joined = LineIntersection({0, 0}, {5, 5}, {5.00005, 5}, {5.00005, 9});
    EXPECT_EQ(joined.X, 5);
    EXPECT_EQ(joined.Y, 5);

    // Parallel lines give a marker point instead of an exception, so a caller has to ask IsNoValue
    // before using the coordinates.
    EXPECT_TRUE(IsNoValue(LineIntersection({0, 0}, {1, 0}, {0, 5}, {3, 5})));
    EXPECT_TRUE(IsNoValue(LineIntersection({0, 0}, {1, 1}, {0, 5}, {3, 8})));
    EXPECT_TRUE(IsNoValue(LineIntersection({0, 0}, {0, 1}, {2, 0}, {2, 5})));
    // The slopes are 0.00005 and about 0.0000067, different but close enough to count as parallel.
    EXPECT_TRUE(IsNoValue(LineIntersection({0, 0}, {1, 0.00005}, {0, 5}, {3, 5.00002})));
    EXPECT_EQ(ErrorOf([] {
                  LineIntersection({0, NaN}, {1, 1}, {0, 5}, {2, 0});
              }),
              "Error in intersection");
}

TEST(IntersectionTest, SegmentIntersectionFlagsCrossingsOnBothSegments) {
    const FoundPoint crossing = SegmentIntersection({0, 0}, {4, 4}, {0, 4}, {4, 0});
    EXPECT_TRUE(crossing.Found);
    ExpectPoint(crossing.Point, 2, 2);
    const FoundPoint shortOne = SegmentIntersection({0, 0}, {1, 1}, {0, 4}, {4, 0});
    EXPECT_FALSE(shortOne.Found);
    // Found tells whether the crossing lies on both segments; the point is filled in even when it
    // does not.
    ExpectPoint(shortOne.Point, 2, 2);  // the lines' crossing all the same
    EXPECT_FALSE(SegmentIntersection({0, 0}, {4, 0}, {0, 1}, {4, 1}).Found);
    EXPECT_TRUE(SegmentIntersection({0, 0}, {4, 0}, {4, 0}, {4, 6}).Found);  // end to end
}

TEST(IntersectionTest, LineCircleIntersection) {
    // A line may cut the circle twice. A positive radius picks the crossing nearer to nearPoint
    // and a negative one the other. For centre (-8, 3) and radius 5 the half chord is sqrt(25 - 9)
    // = 4, so the crossings are at -12 and -4, and -4 is nearer to the origin.
    const struct {
        PlanePoint centre;
        double signedRadius;
        PlanePoint nearPoint;
        double x, y;
    } cases[] = {
        {{0, 0}, 2, {10, 0}, 2, 0},
        {{0, 0}, -2, {10, 0}, -2, 0},
        {{0, 0}, 2, {-10, 0}, -2, 0},
        {{0, 1}, 2, {10, 0}, std::sqrt(3.0), 0},
        {{1, 1}, std::sqrt(2.0), {-9, 0}, 0, 0},
        {{-8, 3}, 5, {0, 0}, -4, 0},  // the centre lies behind the line's start
        {{0, 2}, 2, {10, 0}, 0, 0},   // touching
        {{0, -2.0000005}, 2, {10, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        const FoundPoint p =
            LineCircleIntersection({-5, 0}, {5, 0}, c.centre, c.signedRadius, c.nearPoint);
        ASSERT_TRUE(p.Found) << c.centre.X << ", " << c.centre.Y << " r " << c.signedRadius;
        ExpectPoint(p.Point, c.x, c.y, 1e-6);
    }
    EXPECT_FALSE(LineCircleIntersection({-5, 0}, {5, 0}, {0, 3}, 2, {0, 0}).Found);
    // The circle misses the line by 0.00001 and is not found, whereas the gap of 0.0000005 in the
    // table still counts as touching.
    EXPECT_FALSE(LineCircleIntersection({-5, 0}, {5, 0}, {0, -2.00001}, 2, {0, 0}).Found);
    // A slanted line through the centre meets the circle along its own direction.
    const FoundPoint slanted = LineCircleIntersection({0, 0}, {3, 4}, {3, 4}, 5, {9, 9});
    ASSERT_TRUE(slanted.Found);
    ExpectPoint(slanted.Point, 6, 8);
}

TEST(IntersectionTest, ClipLineRectangle) {
    // With one crossing the result starts at the crossing and ends at the inside point, so the
    // input's direction may be lost: (5,5) to (15,5) comes back as (10,5) to (5,5).
    const struct {
        double x1, y1, x2, y2;
        double ax, ay, bx, by;
    } cases[] = {
        {-5, 5, 15, 5, 0, 5, 10, 5},   // through left and right
        {5, -5, 5, 15, 5, 0, 5, 10},   // through bottom and top
        {5, 5, 15, 5, 10, 5, 5, 5},    // from inside: crossing, then the inside end
        {15, 5, 5, 5, 10, 5, 5, 5},    // into the rectangle: crossing, then the far end
        {2, 3, 8, 7, 2, 3, 8, 7},      // wholly inside
        {-5, 8, 8, 21, -5, 8, 8, 21},  // no crossing: left unchanged for the caller
        {10, 5, 15, 5, 10, 5, 15, 5},  // touching the right edge from outside
    };
    for (const auto& c : cases) {
        const PlaneSegment s = ClipLineRectangle(c.x1, c.y1, c.x2, c.y2, 0, 0, 10, 10);
        ExpectPoint(s.A, c.ax, c.ay);
        ExpectPoint(s.B, c.bx, c.by);
    }
    // A diagonal meets each corner on two edges.
    EXPECT_EQ(ErrorOf([] { ClipLineRectangle(-1, -1, 11, 11, 0, 0, 10, 10); }),
              "Error in ClipLineRectangle, intersection points exceed 2");
}

}  // namespace
}  // namespace brenvale
