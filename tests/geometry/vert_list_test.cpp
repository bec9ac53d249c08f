/*
 * Checks the lookups, vertex replacement and extents of a list of points. Small tables worked by
 * hand fix what Interpolate gives on, between and beyond the points, and how much looser
 * InterpolateX is near an end. Random tables then compare Interpolate, with and without a segment
 * hint, to a plain scan from the first segment, and tables edited by SetVertex are compared the
 * same way without a hint.
 */
#include "geometry/vert_list.h"

#include <gtest/gtest.h>

#include <random>

#include "support/error_of.h"

namespace brenvale {
namespace {

TVertList ListOf(std::initializer_list<std::pair<double, double>> points) {
    TVertList list;
    for (const auto& [x, y] : points) {
        list.AddPoint(x, y);
    }
    return list;
}

// Beyond the table these give 0, the Y of the nearer end, or the line of the end segment carried
// on.
constexpr auto None = ExtrapolationMode::NoExtrapolation;
constexpr auto Hold = ExtrapolationMode::HoldEnds;
constexpr auto Extend = ExtrapolationMode::ExtendEnds;

TEST(InterpolateTest, InsideAndOutsideAscendingAndDescendingTables) {
    // The same points in both directions, so an X must give the same Y in either list. Extend at
    // 25 carries on the segment from (10, 200) to (20, 400): 400 + 5 * 20 = 500.
    const TVertList up = ListOf({{0, 100}, {10, 200}, {20, 400}});
    const TVertList down = ListOf({{20, 400}, {10, 200}, {0, 100}});
    const struct {
        const TVertList* list;
        ExtrapolationMode mode;
        double x;
        double y;
    } cases[] = {
        {&up, None, 5, 150},      {&up, None, 10, 200},    {&up, None, 20, 400},
        {&up, None, -1, 0},       {&up, None, 21, 0},      {&up, Hold, -5, 100},
        {&up, Hold, 25, 400},     {&up, Extend, -5, 50},   {&up, Extend, 25, 500},
        {&down, None, 15, 300},   {&down, Hold, 25, 400},  {&down, Hold, -5, 100},
        {&down, Extend, 25, 500}, {&down, Extend, -5, 50},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.list->Interpolate(c.mode, c.x), c.y)
            << "mode " << static_cast<int>(c.mode) << " x " << c.x;
    }
}

TEST(InterpolateTest, FirstBracketingSegmentWins) {
    // At a shared point the earlier segment is taken; a vertical step gives its first value.
    const TVertList steps = ListOf({{0, 0}, {10, 10}, {10, 50}, {20, 60}});
    // The segment from 0 to 10 already holds X 10, so the step up to 50 is not reached.
    EXPECT_EQ(steps.Interpolate(None, 10), 10);
    const TVertList vertical = ListOf({{0, 5}, {0, 9}, {10, 20}});
    EXPECT_EQ(vertical.Interpolate(Hold, 0), 5);
    // A lookup a hair beyond a table point still brackets the earlier segment.
    const TVertList bend = ListOf({{0, 0}, {1, 1}, {2, 11}});
    EXPECT_DOUBLE_EQ(bend.Interpolate(None, 1 + 1e-21), 1 + 1e-21);
}

// Scans every segment from the start, as the lookup is defined.
double ScanLookup(const TVertList& list, ExtrapolationMode mode, double x) {
    const auto& v = list.Vertices();
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        // The product is negative between the two ends and 0 on either of them. Equal X values
        // take the first Y, which also avoids a division by 0.
        if ((v[i].X - x) * (v[i + 1].X - x) < 1e-20) {
            return v[i].X == v[i + 1].X
                       ? v[i].Y
                       : v[i].Y + (v[i + 1].Y - v[i].Y) / (v[i + 1].X - v[i].X) * (x - v[i].X);
        }
    }
    TVertList copy;  // no bracket: the unscanned list decides the ends the same way
    for (const TVertix& p : v) {
        copy.AddPoint(p.X, p.Y);
    }
    return copy.Interpolate(mode, x);
}

// Also from the segment of the previous lookup (near or far), or from a hint out of range.
TEST(InterpolateTest, BisectionLookupMatchesTheFullScan) {
    std::mt19937 random(7);
    // Starts outside the valid segments and is not reset between tables, so a hint left by one
    // table is also used on the next.
    int carried = -1;
    std::uniform_real_distribution<double> gap(1e-9, 3);
    std::uniform_real_distribution<double> value(-50, 50);
    for (int table = 0; table < 50; ++table) {
        TVertList list;
        double x = value(random);
        for (int i = 0; i < 2 + table; ++i) {
            list.AddPoint(x, value(random));
            x += gap(random);
        }
        const auto& v = list.Vertices();
        for (int probe = 0; probe < 200; ++probe) {
            // Only probes with remainder 2 keep this spread position; the others move onto a table
            // point or just past it, where two segments compete.
            double at = v.front().X - 2 + (v.back().X - v.front().X + 4) * probe / 199.0;
            if (probe % 3 == 0) {
                at = v[probe % v.size()].X;  // exactly on a point
            } else if (probe % 3 == 1) {
                at = v[probe % v.size()].X + 1e-12;
            }
            for (auto mode : {None, Hold, Extend}) {
                const double scanned = ScanLookup(list, mode, at);
                ASSERT_EQ(list.Interpolate(mode, at), scanned) << "table " << table << " x " << at;
                // Gives -2 to size + 1, so with 2 points a hint from -2 to 3.
                int wild = static_cast<int>(random() % (v.size() + 4)) - 2;
                ASSERT_EQ(list.Interpolate(mode, at, carried), scanned) << "x " << at;
                ASSERT_EQ(list.Interpolate(mode, at, wild), scanned) << "x " << at;
            }
        }
    }
}

TEST(InterpolateTest, LookupsFollowReplacedVertices) {
    // Replacing vertices breaks and restores the rising order; the lookup must follow both.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_real_distribution<double> value(-5, 15);
    TVertList list;
    for (int i = 0; i < 10; ++i) {
        list.AddPoint(i, value(random));
    }
    // A vertex put out of order stays there until its index is picked again, so several can be
    // misplaced at once.
    for (int round = 0; round < 300; ++round) {
        const int index = pick(random);
        // Mostly back to its rising place, sometimes out of order.
        const double x = round % 4 == 0 ? value(random) : index;
        list.SetVertex(index, {x, value(random), 0, 0});
        for (double at = -6; at <= 16; at += 0.75) {
            ASSERT_EQ(list.Interpolate(None, at), ScanLookup(list, None, at))
                << "round " << round << " x " << at;
        }
    }
    EXPECT_EQ(test::ErrorOf([&] { list.SetVertex(10, {}); }), "List index out of bounds (10)");
}

TEST(InterpolateXTest, TakesSegmentsWithinItsLooseTolerance) {
    const TVertList falling = ListOf({{0, 10}, {5, 5}, {10, 0}});
    EXPECT_EQ(falling.InterpolateX(Hold, 12), 0);
    EXPECT_EQ(falling.InterpolateX(Hold, -3), 10);
    EXPECT_DOUBLE_EQ(falling.InterpolateX(None, 7.5), 2.5);
    const TVertList rising = ListOf({{0, 0}, {1, 1}});
    for (auto mode : {None, Hold, Extend}) {
        // Just past the end the segment is still taken and its line carried on: None does not give
        // 0 and Hold does not stop at 1. At 1.001 the modes part.
        EXPECT_DOUBLE_EQ(rising.InterpolateX(mode, 1.00005), 1.00005);
    }
    EXPECT_EQ(rising.InterpolateX(None, 1.001), 0);
    EXPECT_EQ(rising.InterpolateX(Hold, 1.001), 1);
    EXPECT_DOUBLE_EQ(rising.InterpolateX(Extend, 1.001), 1.001);
}

TEST(VertListTest, ExtentsAndHighestPoint) {
    TVertList single = ListOf({{3, 4}});
    // One point makes no segment, so the limits keep their starting values, minimum above maximum.
    const Extents none = single.GetExtents();
    EXPECT_EQ(none.MinX, 1e20);
    EXPECT_EQ(none.MaxY, -1e20);

    const TVertList line = ListOf({{0, 2}, {5, 9}, {8, 9}, {10, -1}});
    const Extents e = line.GetExtents();
    EXPECT_EQ(e.MinX, 0);
    EXPECT_EQ(e.MaxX, 10);
    EXPECT_EQ(e.MinY, -1);
    EXPECT_EQ(e.MaxY, 9);
    double x = -1;
    double y = -1;
    ASSERT_TRUE(line.GetMaxYPoint(x, y));
    EXPECT_EQ(x, 5);  // the earlier of two equal highest points
    EXPECT_EQ(y, 9);

    // A counter-clockwise half circle from (0,0) to (2,0) bulges down to y = -1.
    TVertList arc;
    // The bulge belongs to the point that starts the arc. The circle has centre (1, 0) and radius
    // 1, so its lowest point (1, -1) is not a vertex.
    arc.AddBulgePoint(0, 0, 1);
    arc.AddPoint(2, 0);
    const Extents a = arc.GetExtents();
    EXPECT_NEAR(a.MinY, -1, 1e-12);
    EXPECT_NEAR(a.MaxY, 0, 1e-12);
    EXPECT_NEAR(a.MaxX, 2, 1e-12);
}

}  // namespace
}  // namespace brenvale
