/*
 * Checks the functions that treat a TVertList as a chain of straight and arc segments. Chain
 * builds the lists, and most tests then measure along them: a station is the distance walked from
 * the first vertex, LocateStation turns it into a point and GetStationOfPoint turns a point back
 * into a station. The later tests cover functions that build new lists or change one in place, and
 * finally closed rings. The bulge stored at a vertex shapes the segment that leaves it, and
 * special bulge values change how that segment is walked.
 */
#include "geometry/polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/arc.h"
#include "support/error_of.h"

namespace brenvale {
namespace {

using test::ErrorOf;

constexpr double Pi = std::numbers::pi;

// The order is x, y, bulge, z, so giving a z means writing the bulge too, even when it is 0. The
// defaults make {x, y} a plain vertex at height 0.
struct V {
    double x, y, bulge = 0, z = 0;
};

TVertList Chain(std::initializer_list<V> vertices) {
    TVertList list;
    for (const V& v : vertices) {
        list.AddVertex(v.x, v.y, v.bulge, v.z);
    }
    return list;
}

// (0,0) -> (3,4) -> (3,10): 5 + 6 long.
TVertList Bend() {
    // The vertices lie at stations 0, 5 and 11 with Z of 10, 20 and 50, the figures behind the
    // expected values in the tests below.
    return Chain({{0, 0, 0, 10}, {3, 4, 0, 20}, {3, 10, 0, 50}});
}

// Counter-clockwise half circle from (0,0) to (2,0) about (1,0): it dips to (1,-1).
TVertList HalfCircle(double bulge = 1) {
    return Chain({{0, 0, bulge, 0}, {2, 0, 0, 10}});
}

void ExpectVertex(const TVertix& v, double x, double y, double bulge, double z) {
    EXPECT_NEAR(v.X, x, 1e-9);
    EXPECT_NEAR(v.Y, y, 1e-9);
    // The bulge is compared exactly, as it is expected to be carried over, negated or set to 0,
    // while the coordinates may carry rounding from the calculation.
    EXPECT_EQ(v.Bulge, bulge);
    EXPECT_NEAR(v.Z, z, 1e-9);
}

TEST(PolylineLengthTest, StraightAndArcSegments) {
    EXPECT_DOUBLE_EQ(GetLength(Bend()), 11);
    EXPECT_DOUBLE_EQ(GetLength(HalfCircle()), Pi);
    // The second segment turns 90 degrees on a chord of sqrt(2), so its radius is 1 and its length
    // Pi / 2.
    EXPECT_DOUBLE_EQ(GetLength(Chain({{0, 0}, {1, 0, std::tan(Pi / 8)}, {0, 1}})), 1 + Pi / 2);
    EXPECT_EQ(GetLength(Chain({{4, 4}})), 0);
}

TEST(LocateStationTest, PointsOnAndBeyondAStraightChain) {
    const TVertList bend = Bend();
    const double slope = std::atan2(4.0, 3.0) * 180 / Pi;
    // Station 7 is 5 along the first segment and 2 up the second, which gives (3, 6). Past either
    // end the chain is carried on straight and Found turns false, but 0.00005 beyond the end still
    // counts as found.
    const struct {
        double station, x, y, direction;
        bool found;
    } cases[] = {
        {7, 3, 6, 90, true},
        {0, 0, 0, slope, true},
        {2.5, 1.5, 2, slope, true},
        {5, 3, 4, slope, true},  // a joint belongs to the segment it ends
        {11, 3, 10, 90, true},
        {11.00005, 3, 10.00005, 90, true},
        {12, 3, 11, 90, false},
        {-5, -3, -4, slope, false},
    };
    for (const auto& c : cases) {
        const StationPoint p = LocateStation(bend, c.station);
        EXPECT_NEAR(p.X, c.x, 1e-9) << "station " << c.station;
        EXPECT_NEAR(p.Y, c.y, 1e-9) << "station " << c.station;
        EXPECT_NEAR(p.Direction, c.direction, 1e-9) << "station " << c.station;
        EXPECT_EQ(p.Found, c.found) << "station " << c.station;
    }
    // A repeated vertex adds no segment of its own.
    const TVertList repeated = Chain({{0, 0}, {5, 0}, {5, 0}, {5, 5}});
    // The lengths are 5, 0 and 5, so station 6 is 1 up the last segment. The empty segment has no
    // direction that could be used.
    const StationPoint p = LocateStation(repeated, 6);
    EXPECT_NEAR(p.X, 5, 1e-12);
    EXPECT_NEAR(p.Y, 1, 1e-12);
    EXPECT_EQ(p.Direction, 90);
}

TEST(LocateStationTest, ArcsAreFollowedOnTheirCircle) {
    // The half circle is Pi long, so 1.5 * Pi runs a quarter turn past the end to the top, (1, 1),
    // and is not found. A negative station goes back round the circle from the start, yet a first
    // arc reports it as found.
    const struct {
        double bulge, station, x, y, direction;
        bool found;
    } cases[] = {
        {1, Pi / 2, 1, -1, 0, true},      // counter-clockwise: through the bottom
        {-1, Pi / 2, 1, 1, 0, true},      // clockwise: through the top
        {1, 1.5 * Pi, 1, 1, 180, false},  // carried on round the circle past the end
        {1, -Pi / 2, 1, 1, 180, true},    // before the start of a first arc
        {-1, Pi / 4, 1 - std::sqrt(0.5), std::sqrt(0.5), 45, true},
    };
    for (const auto& c : cases) {
        const StationPoint p = LocateStation(HalfCircle(c.bulge), c.station);
        EXPECT_NEAR(p.X, c.x, 1e-9) << c.bulge << " at " << c.station;
        EXPECT_NEAR(p.Y, c.y, 1e-9) << c.bulge << " at " << c.station;
        // Directions a full turn apart are equal, and remainder brings the difference into -180 to
        // 180, so 360 passes for an expected 0.
        EXPECT_NEAR(std::remainder(p.Direction - c.direction, 360), 0, 1e-9)
            << c.bulge << " at " << c.station;
        EXPECT_EQ(p.Found, c.found) << c.bulge << " at " << c.station;
    }
}

TEST(GetStationOfPointTest, StationsOfPointsOnAndOffTheChain) {
    const TVertList bend = Bend();
    // A point on no segment gives -1e10, which callers must test for before using the result as a
    // station. (3, 7) gives 5 + 3 = 8.
    const struct {
        double x, y, station;
    } cases[] = {
        {3, 7, 8},   {0, 0, 0},     {1.5, 2, 2.5},    {3, 4, 5},
        {3, 10, 11}, {1, 1, -1e10}, {3, 10.1, -1e10},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(GetStationOfPoint(bend, c.x, c.y), c.station, 1e-9) << c.x << ", " << c.y;
    }
    EXPECT_NEAR(GetStationOfPoint(HalfCircle(), 1, -1), Pi / 2, 1e-9);
    // (1, 1) lies on the arc's circle but on the half that the arc does not cover.
    EXPECT_EQ(GetStationOfPoint(HalfCircle(), 1, 1), -1e10);
}

TEST(GetStationOfPointTest, ReversesLocateStationAlongStraightsAndArcs) {
    const TVertList chain =
        Chain({{0, 0}, {10, 0, 0.3}, {15, 5, -0.25}, {20, 5}, {20, 12, 0.1}, {14, 15}});
    const double length = GetLength(chain);
    // The 99 stations lie strictly inside the chain and fall on straights as well as on arcs
    // turning both ways, so an error in the sense of a bulge would break the round trip.
    for (int k = 1; k < 100; ++k) {
        const double station = length * k / 100;
        const StationPoint p = LocateStation(chain, station);
        ASSERT_TRUE(p.Found);
        EXPECT_NEAR(GetStationOfPoint(chain, p.X, p.Y), station, 1e-9) << "station " << station;
    }
}

TEST(PolylineMarkerTest, SpiralMarkersAreWalkedAsChordsAndLargeNegativeBulgesSkipped) {
    // A bulge of 10 taken as an arc would be almost a full circle. As chords the segments are 10
    // long each, so station 15 is 5 up the second one.
    const TVertList spiral = Chain({{0, 0, 10}, {10, 0, 10}, {10, 10}});
    const StationPoint p = LocateStation(spiral, 15);
    EXPECT_NEAR(p.X, 10, 1e-12);
    EXPECT_NEAR(p.Y, 5, 1e-12);
    EXPECT_DOUBLE_EQ(GetStationOfPoint(spiral, 10, 5), 15);

    // A Bulge of -9 or below adds nothing to the walk: the next segment starts at station 10.
    const TVertList skipped = Chain({{0, 0}, {10, 0, -10}, {20, 0}, {30, 0}});
    // The segment from x = 10 to 20 is left out, so station 15 is 5 into the one that starts at x
    // = 20.
    EXPECT_NEAR(LocateStation(skipped, 15).X, 25, 1e-12);
    EXPECT_DOUBLE_EQ(GetStationOfPoint(skipped, 25, 0), 15);
    // A point on the skipped segment has no station, although it lies between two vertices of the
    // chain.
    EXPECT_EQ(GetStationOfPoint(skipped, 15, 0), -1e10);
}

TEST(GetZAtStationTest, InterpolatesAlongTheSegmentHoldingTheStation) {
    const TVertList bend = Bend();
    // Station 8 is 3 of 6 along the second segment: 20 + 30 / 2 = 35. Past the end the last slope
    // continues, 20 + 30 * 7 / 6 = 55, but before the start the result is 0, not an extrapolation.
    const struct { double station, z; } cases[] = {{2.5, 15}, {5, 20}, {8, 35}, {12, 55}, {-5, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(GetZAtStation(bend, false, c.station), c.z) << c.station;
        EXPECT_DOUBLE_EQ(GetZAtStation(bend, true, c.station), c.z) << c.station;
    }
    // A repeated vertex gives the Z of the first of the pair.
    const TVertList repeated = Chain({{0, 0, 0, 1}, {0, 0, 0, 2}, {10, 0, 0, 3}});
    EXPECT_EQ(GetZAtStation(repeated, false, 0), 1);
    EXPECT_EQ(GetZAtStation(repeated, true, 0), 1);
    // Along an arc: its length on the chain, or its chord when the straight distances count.
    EXPECT_NEAR(GetZAtStation(HalfCircle(), true, Pi / 2), 5, 1e-9);
    // With chord distances Z rises 10 over a length of 2, and the station Pi / 2 is applied to
    // that rate, giving about 7.85 instead of 5.
    EXPECT_NEAR(GetZAtStation(HalfCircle(), false, Pi / 2), 10.0 / 2 * Pi / 2, 1e-9);
}

TEST(LinearizeTest, ArcsBecomeChordsBetweenTheKeptVertices) {
    const TVertList straight = Bend();
    const TVertList same = Linearize(straight, 8);
    ASSERT_EQ(same.Count(), 3);
    ExpectVertex(same.GetVertex(1), 3, 4, 0, 20);

    // Four chords split the half circle into steps of 45 degrees. Z is spread evenly over them, 10
    // / 4 = 2.5 a step, and the bulges become 0.
    const TVertList chords = Linearize(HalfCircle(), 4);
    ASSERT_EQ(chords.Count(), 5);
    const double h = std::sqrt(0.5);
    ExpectVertex(chords.GetVertex(0), 0, 0, 0, 0);
    ExpectVertex(chords.GetVertex(1), 1 - h, -h, 0, 2.5);
    ExpectVertex(chords.GetVertex(2), 1, -1, 0, 5);
    ExpectVertex(chords.GetVertex(3), 1 + h, -h, 0, 7.5);
    ExpectVertex(chords.GetVertex(4), 2, 0, 0, 10);

    // On a closed ring the arc's end is found at the start; the arc is measured instead.
    const TVertList ring = Chain({{2, 0}, {0, 0, 1}, {2, 0}});
    // The arc's end (2, 0) is also the first vertex, so a lookup would give station 0 instead of 2
    // + Pi. With the measured length, two chords put the middle vertex at the bottom of the arc.
    const TVertList ringChords = Linearize(ring, 2);
    ASSERT_EQ(ringChords.Count(), 4);
    ExpectVertex(ringChords.GetVertex(2), 1, -1, 0, 0);
    ExpectVertex(ringChords.GetVertex(3), 2, 0, 0, 0);
}

TEST(LinearizeTest, AStationOffTheChainIsAnError) {
    // The end of a skipped segment lies on no segment, so its stations run past the chain.
    const TVertList broken = Chain({{0, 0}, {10, 0, -10}, {20, 5}});
    // Linearize throws here instead of accepting the extended points that LocateStation returns
    // with Found false.
    EXPECT_EQ(ErrorOf([&] { Linearize(broken, 4); }),
              "Error in TVertList.LocateStation, out of limit");
}

TEST(ClipToRectangleTest, KeepsTheInsideParts) {
    const auto through = ClipToRectangle(Chain({{-5, 5}, {15, 5}}), 0, 0, 10, 10);
    ASSERT_TRUE(through.has_value());
    ASSERT_EQ(through->Count(), 2);
    ExpectVertex(through->GetVertex(0), 0, 5, 0, 0);
    ExpectVertex(through->GetVertex(1), 10, 5, 0, 0);

    // Segments outside are dropped; each other one gives a pair, the crossing first.
    const auto parts =
        ClipToRectangle(Chain({{-5, 5}, {5, 5, 0, 7}, {5, 15}, {20, 30}}), 0, 0, 10, 10);
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->Count(), 4);
    ExpectVertex(parts->GetVertex(0), 0, 5, 0, 0);
    ExpectVertex(parts->GetVertex(1), 5, 5, 0, 0);
    // The last pair runs from the crossing (5, 10) back to the inside end (5, 5), so the result is
    // a set of pairs and not one continuous chain. The Z of 7 given to the middle vertex is not
    // carried over.
    ExpectVertex(parts->GetVertex(2), 5, 10, 0, 0);
    ExpectVertex(parts->GetVertex(3), 5, 5, 0, 0);

    EXPECT_FALSE(ClipToRectangle(Chain({{20, 20}, {30, 5}, {40, 40}}), 0, 0, 10, 10));
    // A single vertex forms no segment, so nothing is returned even though the point lies inside
    // the rectangle.
    EXPECT_FALSE(ClipToRectangle(Chain({{5, 5}}), 0, 0, 10, 10));
}

TEST(TransformTest, ScalesRotatesAndMovesInPlace) {
    TVertList profile = Chain({{0, 1, 0, 4}, {10, 3}, {20, -2}});
    Transform(profile, 0, 0, 0, 0, 1, 2, 0);
    ExpectVertex(profile.GetVertex(0), 0, 2, 0, 4);
    ExpectVertex(profile.GetVertex(1), 10, 6, 0, 0);
    ExpectVertex(profile.GetVertex(2), 20, -4, 0, 0);

    TVertList moved = Chain({{2, 1, 0.5, 7}, {1, 3}});
    // The arguments are the base point, the target, the two scales and the angle. (2, 1) less the
    // base (1, 1) is (1, 0), turned by 90 degrees it is (0, 1), and moved by (10, 0) it is (10,
    // 1).
    Transform(moved, 1, 1, 10, 0, 1, 1, 90);
    ExpectVertex(moved.GetVertex(0), 10, 1, 0.5, 7);
    ExpectVertex(moved.GetVertex(1), 8, 0, 0, 0);

    // Mirrored stations fall; the table lookup must still find them.
    TVertList table = Chain({{0, 0}, {10, 10}, {20, 0}});
    // The stations become 0, -10 and -20, and -15 is halfway between heights 10 and 0, hence 5.
    Transform(table, 0, 0, 0, 0, -1, 1, 0);
    EXPECT_NEAR(table.Interpolate(ExtrapolationMode::NoExtrapolation, -15), 5, 1e-9);
}

TEST(MirrorTest, FlipsCoordinatesAndBulges) {
    const TVertList list = Chain({{1, 2, 0.5, 3}, {4, -1, 0, 7}});
    // Axis 1 negates Y and axis 2 negates X. Either mirror reverses the sense of an arc, so the
    // bulge changes sign as well, and Z comes back as 0.
    const TVertList aboutX = Mirror(list, 1);
    ExpectVertex(aboutX.GetVertex(0), 1, -2, -0.5, 0);
    ExpectVertex(aboutX.GetVertex(1), 4, 1, 0, 0);
    const TVertList aboutY = Mirror(list, 2);
    ExpectVertex(aboutY.GetVertex(0), -1, 2, -0.5, 0);
    ExpectVertex(aboutY.GetVertex(1), -4, -1, 0, 0);
}

TEST(ClosedRingTest, ClosureAndContainment) {
    const TVertList square = Chain({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    const TVertList clockwise = Chain({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
    const TVertList open = Chain({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const TVertList nearlyClosed = Chain({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.00005, 0}});
    // An L: the notch at the upper right lies outside.
    const TVertList ell = Chain({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}});
    EXPECT_TRUE(IsClosed(square));
    EXPECT_FALSE(IsClosed(open));
    EXPECT_TRUE(IsClosed(nearlyClosed));
    // An empty list has no first and last vertex to compare and counts as open.
    EXPECT_FALSE(IsClosed(TVertList()));

    // The table holds pointers to the lists above, so these must outlive the loop. The point (0.5,
    // 0.5) lies within the outline of the open list too, but a list that is not closed contains
    // nothing; the direction of a closed ring makes no difference.
    const struct {
        const TVertList* ring;
        double x, y;
        bool inside;
    } cases[] = {
        {&square, 0.5, 0.5, true}, {&square, 2, 2, false},          {&clockwise, 0.5, 0.5, true},
        {&open, 0.5, 0.5, false},  {&nearlyClosed, 0.5, 0.5, true}, {&ell, 0.5, 1.5, true},
        {&ell, 1.5, 0.5, true},    {&ell, 1.5, 1.5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPointInside(*c.ring, c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace brenvale
