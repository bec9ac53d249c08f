/*
 * Checks the arithmetic that turns a rainfall table, a storm depth and an area's figures into a
 * list of discharge points. The first tests fix the building blocks by worked numbers: peak time
 * and rate, interpolated unit ordinates and rain fractions. The later ones run
 * SingleAreaHydrograph as a whole, mostly through a helper that holds the rain table at 2 and the
 * time scale at 1, and look at point count, volume and scaling. Refused input is recognised by the
 * text of the BrenvaleError it raises.
 */
#include "hydro/single_area_hydrograph.h"

#include <gtest/gtest.h>

#include <string>

#include "common/error.h"

namespace brenvale {
namespace {

// The parameter is a plain function pointer, so a lambda passed here cannot capture and must build
// its arguments inside. An exception of a type other than BrenvaleError passes through and fails
// the calling test.
std::string MessageOf(void (*action)()) {
    try {
        action();
    } catch (const BrenvaleError& e) {
        return e.what();
    }
    return "(no error)";
}

TVertList Hydrograph(double dt, double area, double rain, double tc, double cn, double k) {
    TVertList points;
    SingleAreaHydrograph(points, 2, dt, area, rain, tc, cn, k, 1.0);
    return points;
}

TEST(UnitHydrographTest, TimeToPeakAndPeakRate) {
    // The peak comes at 0.6665 of the time of concentration: 0.6665 x 1.5 = 0.99975 h.
    EXPECT_DOUBLE_EQ(TimeToPeak(1.5), 0.99975);
    EXPECT_DOUBLE_EQ(PeakRate(484, 1.5, 1, 2), 2 * 484 / 0.99975);
    EXPECT_DOUBLE_EQ(PeakPosition(DefaultDimHydro()), 0.2);
    EXPECT_EQ(MessageOf([] { PeakPosition(TTr20DimHydro{}); }), "No dataset is defined");
}

TEST(UnitHydrographTest, DimensionlessOrdinates) {
    const TTr20DimHydro& hydro = DefaultDimHydro();
    EXPECT_EQ(hydro.Ordinates.Count(), 55);
    EXPECT_DOUBLE_EQ(getunitQ(hydro, 0), 0);
    EXPECT_DOUBLE_EQ(getunitQ(hydro, 0.2), 1);         // the peak
    EXPECT_NEAR(getunitQ(hydro, 0.21), 0.995, 1e-12);  // halfway between 1 and 0.99
    // The ordinates are 0.02 apart, so 0.41 lies halfway between those at 0.40 and 0.42 and takes
    // their mean.
    EXPECT_NEAR(getunitQ(hydro, 0.41), 0.2605, 1e-12);
    EXPECT_DOUBLE_EQ(getunitQ(hydro, 1.0), 0);  // k = 51 < 55, the ordinate at 1.0 is 0
    EXPECT_EQ(MessageOf([] { getunitQ(DefaultDimHydro(), 1.0001); }),
              "ERROR in getunitQ procedure....");
}

TEST(RainTableTest, Table2Fractions) {
    const TTr20RainTable& table = RainTable(2);
    EXPECT_EQ(table.Fractions.Count(), 100);
    EXPECT_DOUBLE_EQ(table.Interval, 0.25);
    EXPECT_DOUBLE_EQ(table.Duration, 24);
    EXPECT_DOUBLE_EQ(RainFractionAt(table, 0), 0);
    EXPECT_DOUBLE_EQ(RainFractionAt(table, 12), 0.663);
    EXPECT_NEAR(RainFractionAt(table, 11.875), (0.387 + 0.663) / 2, 1e-12);
    // 0.1 h is 0.4 of the first 0.25 h interval, so linear interpolation from 0 gives 0.4 x 0.002
    // = 0.0008.
    EXPECT_NEAR(RainFractionAt(table, 0.1), 0.0008, 1e-15);
    EXPECT_DOUBLE_EQ(RainFractionAt(table, 24), 1);
    EXPECT_DOUBLE_EQ(RainFractionAt(table, 30), 1);  // past the list: the storm is over
}

TEST(RainTableTest, UndefinedTablesAreRefused) {
    for (int index : {0, 1, 3, 6, 7}) {
        EXPECT_FALSE(RainTableDefined(index));
        try {
            TVertList points;
            SingleAreaHydrograph(points, index, 0.1, 1, 5, 1, 80, 484, 1.0);
            // Records the failure without leaving the loop, so the remaining indexes are still
            // tried.
            ADD_FAILURE() << index;
        } catch (const BrenvaleError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Rainfall table " + std::to_string(index) + " is not defined");
        }
    }
}

TEST(SingleAreaHydrographTest, PointCountAndFirstPoints) {
    // tc 1.5 h: Tp = 0.99975, time base 4.99875; dt 0.1: N = 241, M = nearest(49.9875) + 2 = 52.
    const TVertList points = Hydrograph(0.1, 1, 5, 1.5, 80, 484);
    ASSERT_EQ(points.Count(), 241 + 52);
    EXPECT_DOUBLE_EQ(points.GetVertex(0).X, 0);
    EXPECT_DOUBLE_EQ(points.GetVertex(0).Y, 0);
    EXPECT_DOUBLE_EQ(points.GetVertex(1).X, 0.1);
    // CN 80 gives S = 1000 / 80 - 10 = 2.5 in, so the first 0.5 in of rain yields no runoff. By
    // 0.1 h only 5 x 0.0008 = 0.004 in has fallen.
    EXPECT_DOUBLE_EQ(points.GetVertex(1).Y, 0);
    EXPECT_NEAR(points.GetVertex(292).X, 29.2, 1e-9);
}

TEST(SingleAreaHydrographTest, CurveNumber100TurnsAllRainIntoRunoff) {
    // S = 0: the runoff of the first two intervals is 5 x 0.0008 in each. At t = 0.2 h the
    // convolution gives qp (UH3 x1 + UH2 x2) with qp = 484 / 0.6665, u3 = 0.2 / 3.3325 and
    // u2 = 0.1 / 3.3325 read from the table: 726.18 x (0.19009 + 0.065026) x 0.004.
    const TVertList points = Hydrograph(0.1, 1, 5, 1, 100, 484);
    EXPECT_NEAR(points.GetVertex(2).Y, 0.74104, 1e-5);
    // The unit hydrograph holds about one inch of runoff over the area, so the hydrograph's
    // volume is close to the whole 5 inches.
    double volume = 0;
    for (const TVertix& p : points.Vertices()) {
        // Each ordinate stands for one step of 0.1 h, or 360 s, which turns cubic feet per second
        // into cubic feet.
        volume += p.Y * 0.1 * 3600;
    }
    // 5 in of rain on one square mile: 5 / 12 x 5280 x 5280 = 11,616,000 cubic feet.
    const double rainVolume = 5.0 / 12 * 5280 * 5280;
    EXPECT_NEAR(volume / rainVolume, 1, 0.02);
}

TEST(SingleAreaHydrographTest, NoRunoffBelowInitialAbstraction) {
    // CN 50: S = 10 in, 0.2 S = 2 in above the 1.9 in storm.
    const TVertList points = Hydrograph(0.1, 3, 1.9, 1.5, 50, 484);
    // A storm without runoff still gives the full 241 + 52 points, with zeros for discharge,
    // rather than an empty list.
    ASSERT_EQ(points.Count(), 293);
    for (const TVertix& p : points.Vertices()) {
        EXPECT_EQ(p.Y, 0);
    }
}

TEST(SingleAreaHydrographTest, DischargesScaleWithThePeakRateFactor) {
    const TVertList piedmont = Hydrograph(0.1, 2, 6, 2, 75, 484);
    const TVertList appalachian = Hydrograph(0.1, 2, 6, 2, 75, 460);
    // The factor changes the discharges but not the time base, so the two lists can be compared
    // point by point.
    ASSERT_EQ(piedmont.Count(), appalachian.Count());
    for (int i = 0; i < piedmont.Count(); ++i) {
        EXPECT_NEAR(appalachian.GetVertex(i).Y, piedmont.GetVertex(i).Y * 460 / 484, 1e-9);
    }
}

TEST(SingleAreaHydrographTest, InputsThatCannotMakeAHydrographAreRefused) {
    struct Case {
        double dt, tc, cn, timeScale;
        const char* message;
    };
    // The last two rows pass the point limit in different ways. A step of 0.0004 h needs 24 /
    // 0.0004 = 60,000 steps for the rain alone, while a tc of 1e6 h stretches the time base to
    // 3,332,500 h, over 33 million steps of 0.1 h.
    const Case cases[] = {
        {0, 1, 80, 1, "The hydrograph time step must be greater than 0"},
        {-0.1, 1, 80, 1, "The hydrograph time step must be greater than 0"},
        {0.1, 0, 80, 1, "The time of concentration must be greater than 0"},
        {0.1, 1, 0, 1, "The runoff curve number must be greater than 0 and at most 100"},
        {0.1, 1, 100.5, 1, "The runoff curve number must be greater than 0 and at most 100"},
        {0.1, 1, 80, 0, "The storm time scale must be greater than 0"},
        {0.0004, 1, 80, 1,
         "The hydrograph would have more than 50000 points. Use a larger time step."},
        {0.1, 1e6, 80, 1,
         "The hydrograph would have more than 50000 points. Use a larger time step."},
    };
    for (const Case& c : cases) {
        TVertList points;
        try {
            SingleAreaHydrograph(points, 2, c.dt, 1, 5, c.tc, c.cn, 484, c.timeScale);
            ADD_FAILURE() << c.message;
        } catch (const BrenvaleError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // A refusal must leave the caller's list empty, with no part of a hydrograph in it.
        EXPECT_EQ(points.Count(), 0);
    }
}

}  // namespace
}  // namespace brenvale
