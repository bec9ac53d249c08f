#include "scour/pier_scour.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace brenvale {
namespace {

PierGeometry Pier(PierShape shape, double width, double length, double skew,
                  BedCondition bed = BedCondition::ClearWater) {
    return {width, length, shape, skew, bed};
}

// ys = 2.0 K1 K2 K3 a^0.65 y1^0.35 Fr1^0.43, Fr1 = V1 / sqrt(g y1), worked by hand:
TEST(PierScourTest, PierEquationWithItsFactors) {
    const struct {
        const char* what;
        PierGeometry pier;
        double depth, velocity, gravity;
        double k1, k2, k3, froude, scour;
    } cases[] = {
        // Circular, a 5 ft, y1 10 ft, V1 8 ft/s: Fr1 = 8 / sqrt(322) = 0.445823;
        // ys = 2 x 1.1 x 5^0.65 x 10^0.35 x 0.445823^0.43
        //    = 2.2 x 2.846627 x 2.238721 x 0.706545 = 9.90588 (below 2.4 a = 12)
        {"circular", Pier(PierShape::Circular, 5, 5, 30), 10, 8, 32.2, 1, 1, 1.1, 0.445823,
         9.90588},
        // Square, a 4 ft, L 40 ft, 15 degrees, large dunes, y1 12 ft, V1 6 ft/s: K1 1 (skewed
        // more than 5 degrees); K2 = (cos 15 + 10 sin 15)^0.65 = (0.965926 + 2.588190)^0.65
        // = 3.554116^0.65 = 2.280214; K3 1.3; Fr1 = 6 / sqrt(386.4) = 0.305234;
        // ys = 2 x 1 x 2.280214 x 1.3 x 4^0.65 x 12^0.35 x 0.305234^0.43
        //    = 5.928556 x 2.462289 x 2.386236 x 0.600333 = 20.9119
        {"square skewed", Pier(PierShape::Square, 4, 40, 15, BedCondition::LargeDunes), 12, 6, 32.2,
         1, 2.280214, 1.3, 0.305234, 20.9119},
        // Sharp, a 2 ft, L 40 ft (L/a 20 counts as 12), 30 degrees, y1 12 ft, V1 5 ft/s:
        // K2 = (0.866025 + 12 x 0.5)^0.65 = 6.866025^0.65 = 3.498312; Fr1 = 0.254362;
        // ys = 2 x 1 x 3.498312 x 1.1 x 2^0.65 x 12^0.35 x 0.254362^0.43 = 15.9959
        {"length limited", Pier(PierShape::Sharp, 2, 40, 30), 12, 5, 32.2, 1, 3.498312, 1.1,
         0.254362, 15.9959},
        // Sharp, aligned, a 2 ft, y1 6 ft, V1 4 ft/s: K1 0.9; Fr1 = 4 / sqrt(193.2) = 0.287777;
        // ys = 2 x 0.9 x 1.1 x 2^0.65 x 6^0.35 x 0.287777^0.43
        //    = 1.98 x 1.569168 x 1.872203 x 0.585321 = 3.40472
        {"sharp aligned", Pier(PierShape::Sharp, 2, 20, 0), 6, 4, 32.2, 0.9, 1, 1.1, 0.287777,
         3.40472},
        // Metric, square, a 1.5 m, y1 3 m, V1 2 m/s, medium dunes (K3 1.1): Fr1 = 2 / sqrt(29.43)
        // = 0.368668; ys = 2 x 1.1 x 1.1 x 1.5^0.65 x 3^0.35 x 0.368668^0.43
        //    = 2.42 x 1.301545 x 1.468901 x 0.651108 = 3.01245 m
        {"metric square", Pier(PierShape::Square, 1.5, 6, 0, BedCondition::MediumDunes), 3, 2, 9.81,
         1.1, 1, 1.1, 0.368668, 3.01245},
    };
    for (const auto& c : cases) {
        const PierScourResult r = LocalPierScour(c.pier, c.depth, c.velocity, c.gravity);
        EXPECT_NEAR(r.K1, c.k1, 1e-6) << c.what;
        EXPECT_NEAR(r.K2, c.k2, 1e-6) << c.what;
        EXPECT_NEAR(r.K3, c.k3, 1e-12) << c.what;
        EXPECT_EQ(r.Kw, 1) << c.what;
        EXPECT_NEAR(r.Froude, c.froude, 1e-6) << c.what;
        EXPECT_NEAR(r.Scour, c.scour, 5e-4) << c.what;
        EXPECT_FALSE(r.Capped) << c.what;
        // Flood flow (a negative velocity) scours the same.
        EXPECT_DOUBLE_EQ(LocalPierScour(c.pier, c.depth, -c.velocity, c.gravity).Scour, r.Scour);
    }
}

// Round noses aligned with the flow and cylinders: ys at most 2.4 a up to Fr1 0.8, 3.0 a above.
TEST(PierScourTest, RoundNosesAreCapped) {
    // a 1 ft, y1 20 ft, V1 10 ft/s: Fr1 = 10 / sqrt(644) = 0.394055, the equation's
    // 2.2 x 20^0.35 x 0.394055^0.43 = 2.2 x 2.853386 x 0.670023 = 4.20603 -> 2.4.
    // a 1 ft, y1 2 ft, V1 10 ft/s: Fr1 = 10 / sqrt(64.4) = 1.246112, the equation's
    // 2.2 x 2^0.35 x 1.246112^0.43 = 2.2 x 1.274561 x 1.099232 = 3.08228 -> 3.0.
    for (PierShape shape : {PierShape::Circular, PierShape::Round}) {
        const PierScourResult slow = LocalPierScour(Pier(shape, 1, 1, 0), 20, 10, 32.2);
        EXPECT_EQ(slow.Scour, 2.4);
        EXPECT_TRUE(slow.Capped);
        const PierScourResult fast = LocalPierScour(Pier(shape, 1, 1, 0), 2, 10, 32.2);
        EXPECT_EQ(fast.Scour, 3.0);
    }
    // A square nose, or a skewed round nose, keeps the equation's value.
    EXPECT_NEAR(LocalPierScour(Pier(PierShape::Square, 1, 1, 0), 2, 10, 32.2).Scour, 1.1 * 3.08228,
                5e-4);
    EXPECT_FALSE(LocalPierScour(Pier(PierShape::Round, 1, 1, 10), 20, 10, 32.2).Capped);
}

// Kw for y1/a < 0.8, a/D50 > 50 and Fr1 < 1. a 20 ft, y1 8 ft (y1/a 0.4), V1 3 ft/s:
// Fr1 = 3 / sqrt(257.6) = 0.186917.
TEST(PierScourTest, WidePierFactor) {
    const PierGeometry pier = Pier(PierShape::Round, 20, 60, 0);
    // D50 0.001 ft: Vc = 11.17 x 8^(1/6) x 0.001^(1/3) = 11.17 x 1.414214 x 0.1 = 1.579677,
    // below V1: Kw = 0.4^0.13 x 0.186917^0.25 = 0.887703 x 0.657525 = 0.583687.
    // D50 0.01 ft: Vc = 11.17 x 1.414214 x 0.215443 = 3.403310, above V1:
    // Kw = 2.58 x 0.4^0.34 x 0.186917^0.65 = 2.58 x 0.732319 x 0.336180 = 0.635172.
    // ys without Kw = 2 x 1.1 x 20^0.65 x 8^0.35 x 0.186917^0.43 = 15.5232
    const struct {
        double d50, vc, kw, scour;
    } cases[] = {
        {0.001, 1.579677, 0.583687, 9.06071},
        {0.01, 3.403310, 0.635172, 9.85993},
    };
    for (const auto& c : cases) {
        const double vc = PierCriticalVelocity(c.d50, 8, UnitSystem::English);
        EXPECT_NEAR(vc, c.vc, 1e-6);
        const PierScourResult r = LocalPierScour(pier, 8, 3, 32.2, {c.d50, vc});
        EXPECT_NEAR(r.Kw, c.kw, 1e-6);
        EXPECT_NEAR(r.Scour, c.scour, 5e-4);
    }
    // Metric: Vc = 6.19 x 3^(1/6) x 0.0005^(1/3) = 6.19 x 1.200937 x 0.079370 = 0.590021
    EXPECT_NEAR(PierCriticalVelocity(0.0005, 3, UnitSystem::Metric), 0.590021, 1e-6);
    // Outside its conditions the factor is 1: deep flow, coarse bed, supercritical, no bed.
    EXPECT_EQ(WidePierFactor(20, 16, 3, 0.13, {0.001, 1.6}), 1);
    EXPECT_EQ(WidePierFactor(20, 8, 3, 0.19, {0.5, 1.6}), 1);
    EXPECT_EQ(WidePierFactor(20, 8, 20, 1.2, {0.001, 1.6}), 1);
    EXPECT_EQ(WidePierFactor(20, 8, 3, 0.19, {}), 1);
    // Never above 1: 2.58 x 0.7^0.34 x 0.95^0.65 = 2.210 is held at 1.
    EXPECT_EQ(WidePierFactor(10, 7, 5, 0.95, {0.001, 6}), 1);
}

TEST(PierScourTest, NoFlowNoScourAndImpossiblePiers) {
    const PierGeometry pier = Pier(PierShape::Round, 2, 10, 0);
    EXPECT_EQ(LocalPierScour(pier, 0, 5, 32.2).Scour, 0);
    EXPECT_EQ(LocalPierScour(pier, -1, 5, 32.2).Scour, 0);
    EXPECT_EQ(LocalPierScour(pier, 5, 0, 32.2).Scour, 0);
    EXPECT_THROW(LocalPierScour(Pier(PierShape::Round, 0, 10, 0), 5, 5, 32.2), BrenvaleError);
    EXPECT_THROW(LocalPierScour(Pier(PierShape::Round, 2, -1, 0), 5, 5, 32.2), BrenvaleError);
    EXPECT_THROW(LocalPierScour(Pier(PierShape::Round, 2, 10, 95), 5, 5, 32.2), BrenvaleError);
    for (const char* word : {"square", "round", "circular", "group", "sharp"}) {
        EXPECT_EQ(PierShapeWord(*PierShapeOfWord(word)), word);
    }
    for (const char* word :
         {"clear-water", "plane", "small-dunes", "medium-dunes", "large-dunes"}) {
        EXPECT_EQ(BedConditionWord(*BedConditionOfWord(word)), word);
    }
    EXPECT_FALSE(PierShapeOfWord("Round"));
    EXPECT_FALSE(BedConditionOfWord("dunes"));
}

}  // namespace
}  // namespace brenvale
