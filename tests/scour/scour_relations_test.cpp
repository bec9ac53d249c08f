#include "scour/scour_relations.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace brenvale {
namespace {

TEST(CriticalVelocityTest, ChangsModificationOfLaursen) {
    // Coarse bed (D50 >= 0.1 ft): Vc = 11.5 y^0.167 D50^0.33.
    //   D50 0.1, y 1: 11.5 x 0.1^0.33 = 11.5 x 0.467735 = 5.37895
    //   D50 0.5, y 4: 11.5 x 4^0.167 x 0.5^0.33 = 11.5 x 1.260503 x 0.795536 = 11.53193
    EXPECT_NEAR(CriticalVelocity(0.1, 1), 5.37895, 5e-5);
    EXPECT_NEAR(CriticalVelocity(0.5, 4), 11.53193, 5e-5);
    // Fine bed: Vc = 11.5 y^x D50^0.35 with x = 0.123 / D50^0.2.
    //   D50 0.05, y 1: 11.5 x 0.05^0.35 = 11.5 x 0.350461 = 4.03030
    //   D50 1e-5 counts as 0.0001: x = 0.123 / 0.158489 = 0.776078, and
    //   11.5 x 4^0.776078 x 0.0001^0.35 = 11.5 x 2.932549 x 0.0398107 = 1.34259
    EXPECT_NEAR(CriticalVelocity(0.05, 1), 4.03030, 5e-5);
    EXPECT_NEAR(CriticalVelocity(1e-5, 4), 1.34259, 5e-5);
    EXPECT_EQ(CriticalVelocity(0.0001, 0.01), 1);  // fine sand, shallow: raised to 1
    EXPECT_EQ(CriticalVelocity(0.01, 0), 1);
    EXPECT_THROW(CriticalVelocity(0.01, -0.5), BrenvaleError);
}

// The relation holds in feet and ft/s: a Metric project's D50 and depth go in as feet and its
// velocity comes back in m/s; the user's own value is never converted.
TEST(CriticalVelocityTest, MetricProjectsConvertAroundTheRelation) {
    const struct {
        double d50, depth, metric;
    } cases[] = {
        // 0.3048 x CriticalVelocity(0.003 / 0.3048, 1 / 0.3048): D50 0.0098425 ft,
        // x = 0.123 / 0.0098425^0.2 = 0.309944, 11.5 x 3.280840^x x 0.0098425^0.35 = 3.297705
        {0.003, 1, 1.005140},
        {0.05, 2, 2.642953},
        {0.00003, 0.01, 0.3048},  // the 1 ft/s floor
    };
    for (const auto& c : cases) {
        ScourInputs scour;
        scour.D50Size = c.d50;
        EXPECT_DOUBLE_EQ(BedCriticalVelocity(scour, c.depth), CriticalVelocity(c.d50, c.depth));
        scour.Units = UnitSystem::Metric;
        EXPECT_NEAR(BedCriticalVelocity(scour, c.depth), c.metric, 5e-7) << c.d50;
        scour.OverrideVc = true;
        scour.VcSoilText = "1.5";
        EXPECT_EQ(BedCriticalVelocity(scour, c.depth), 1.5);
    }
}

// An opening of 10 per unit depth above an invert at 0; gravity 32.2; Cd 1.
RunTables Tables() {
    RunTables t;
    t.Bridge.AddPoint(0, 0);
    t.Bridge.AddPoint(10, 100);
    t.BridgeInvert = 0;
    t.Gravity = 32.2;
    t.Cd = 1;
    return t;
}

ScourInputs UserVc(const std::string& vc) {
    ScourInputs s;
    s.OverrideVc = true;
    s.VcSoilText = vc;
    s.ChannelWidth = 20;
    return s;
}

TEST(ScourRelationTest, StepScourIsLimitedByTheRate) {
    const RunTables t = Tables();
    const ScourInputs scour = UserVc("2.5");
    ScourState state;
    state.RateLimitedScour = 0.2;
    state.ScourArea = 7;
    // Ebb with the bay at 3: Y1 = 3 above the invert; orifice flow under 0.5 of head,
    // V = (2 x 32.2 x 0.5)^0.5 = 5.674504; Y2 = Y1 V / Vc = 3 x 5.674504 / 2.5 = 6.809405.
    const ScourBridgeResult r = ComputeAveragedScourBridgeFlow(t, scour, state, 3.5, 3.5, 3, 3);
    EXPECT_FALSE(r.Flow.Critical);
    EXPECT_NEAR(r.Flow.Velocity, 5.674504, 5e-7);
    EXPECT_DOUBLE_EQ(r.Flow.FlowArea, 30 + 7);  // the opening plus the area scoured so far
    EXPECT_EQ(r.Vc, 2.5);
    EXPECT_DOUBLE_EQ(r.Y1, 3);
    EXPECT_NEAR(r.Y2, 6.809405, 5e-7);
    EXPECT_NEAR(r.Ys, 3.809405, 5e-7);
    EXPECT_DOUBLE_EQ(r.SelectedScour, 0.2);
    EXPECT_DOUBLE_EQ(state.NewInvert, -0.2);
    EXPECT_DOUBLE_EQ(state.ScourArea, 0.2 * 20);
    EXPECT_EQ(state.CurrentInvert, 0);  // moves only between steps
}

TEST(ScourRelationTest, NoScourBelowTheCriticalVelocityOrOnTheFlood) {
    const RunTables t = Tables();
    ScourState state;
    state.RateLimitedScour = 0.2;
    ScourBridgeResult r = ComputeAveragedScourBridgeFlow(t, UserVc("50"), state, 3.5, 3.5, 3, 3);
    EXPECT_EQ(r.Ys, 0);
    EXPECT_EQ(state.NewInvert, 0);
    r = ComputeAveragedScourBridgeFlow(t, UserVc("0.5"), state, 3, 3, 3.5, 3.5);
    EXPECT_LT(r.Flow.Velocity, 0);
    EXPECT_EQ(r.Ys, 0);
    // V equal to Vc gives Y2 = Y1 and no scour.
    ScourState still;
    const std::string v = "5";
    const double h = 25 / (2 * 32.2);
    r = ComputeScourBridgeFlow(t, UserVc(v), still, 3 + h, 3);
    EXPECT_NEAR(r.Y2, r.Y1, 1e-12);
    EXPECT_NEAR(r.Ys, 0, 1e-12);
}

TEST(ScourRelationTest, FirstRowFormAppliesTheWholeScour) {
    const RunTables t = Tables();
    ScourState state;
    ScourBridgeResult r = ComputeScourBridgeFlow(t, UserVc("1"), state, 3.5, 3);
    EXPECT_DOUBLE_EQ(r.Flow.FlowArea, 20 * 3);  // a rectangular channel of the width
    EXPECT_DOUBLE_EQ(r.Ys, r.Y2 - r.Y1);
    EXPECT_DOUBLE_EQ(state.NewInvert, -r.Ys);
    EXPECT_DOUBLE_EQ(state.ScourArea, r.Ys * 20);
    // Critical flow takes its area from the opening table at the critical depth.
    r = ComputeScourBridgeFlow(t, UserVc("1"), state, 3, 1);
    EXPECT_TRUE(r.Flow.Critical);
    EXPECT_DOUBLE_EQ(r.Flow.CriticalDepth, 2);
    EXPECT_DOUBLE_EQ(r.Flow.FlowArea, 20);
}

TEST(ScourRelationTest, UserVelocityMustBeAPositiveNumber) {
    const RunTables t = Tables();
    ScourState state;
    const struct {
        const char* text;
        const char* message;
    } cases[] = {{"abc", "\"abc\" is not a valid floating point value"},
                 {"0", "Input Error: Vc soil data"},
                 {"-1", "Input Error: Vc soil data"}};
    for (const auto& c : cases) {
        try {
            ComputeScourBridgeFlow(t, UserVc(c.text), state, 3.5, 3);
            FAIL() << c.text;
        } catch (const BrenvaleError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace brenvale
