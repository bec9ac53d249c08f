/*
 * Pins the results of small numeric helpers for angles, steps, ticks and powers, above all at
 * zero, below zero and just beside a limit.
 */
#include "common/number_tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/error.h"

namespace brenvale {
namespace {

TEST(NumberToolsTest, ArcSinIsTheInverseCosine) {
    EXPECT_DOUBLE_EQ(ArcSin(1), 0);
    // Slightly more than 1 counts as 1, while 1.1 below throws.
    EXPECT_DOUBLE_EQ(ArcSin(1 + 5e-7), 0);
    EXPECT_DOUBLE_EQ(ArcSin(0), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(ArcSin(0.5), std::numbers::pi / 3);
    EXPECT_DOUBLE_EQ(ArcSin(-0.5), 2 * std::numbers::pi / 3);
    EXPECT_DOUBLE_EQ(ArcSin(-1), std::numbers::pi);
    try {
        ArcSin(1.1);
        FAIL();
    } catch (const BrenvaleError& e) {
        EXPECT_STREQ(e.what(), "*****ERROR**** Argument larger than 1 in ArcSin");
    }
}

// FloorToStep goes towards minus infinity, RoundAwayToStep away from zero. 3.00005 counts as 3 for
// both, but -3.00005 gives -4 and -3.
TEST(NumberToolsTest, Steps) {
    const struct {
        double value;
        double step;
        double floor;
        double away;
    } cases[] = {
        {2.5, 1, 2, 3},        {-2.5, 1, -3, -3}, {3, 1, 3, 3},       {3.00005, 1, 3, 3},
        {-3.00005, 1, -4, -3}, {0, 5, 0, 0},      {7.3, 0.5, 7, 7.5}, {-0.2, 0.5, -0.5, -0.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(FloorToStep(c.value, c.step), c.floor) << c.value << " " << c.step;
        EXPECT_DOUBLE_EQ(RoundAwayToStep(c.value, c.step), c.away) << c.value << " " << c.step;
    }
}

// Zero and negative input give 0.01. 0.99995 counts as 1, although 7 goes down to 5.
TEST(NumberToolsTest, NiceTick) {
    EXPECT_EQ(NiceTick(0), 0.01);
    EXPECT_EQ(NiceTick(-5), 0.01);
    EXPECT_EQ(NiceTick(7), 5);
    EXPECT_EQ(NiceTick(0.99995), 1);
    EXPECT_EQ(NiceTick(3e7), 1e7);
    EXPECT_EQ(NiceTick(0.03), 0.02);
    EXPECT_EQ(NiceTick(0.015), 0.01);
}

TEST(NumberToolsTest, SmallNumberTools) {
    // The exponent comes first: 2 to the power 3 is 8. A negative exponent gives 1.
    EXPECT_EQ(IntPower(3, 2), 8);
    EXPECT_EQ(IntPower(0, 7), 1);
    EXPECT_EQ(IntPower(-2, 7), 1);
    // Zero counts as positive.
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-1e-30), -1);
    EXPECT_NEAR(SinDeg(30), 0.5, 1e-15);
    EXPECT_NEAR(CosDeg(60), 0.5, 1e-15);
    EXPECT_DOUBLE_EQ(RadToDeg(std::numbers::pi), 180);
}

}  // namespace
}  // namespace brenvale
