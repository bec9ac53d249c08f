#include "engine/hydraulics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/error.h"

namespace brenvale {
namespace {

void Fill(TableData& table, std::initializer_list<std::pair<double, double>> rows) {
    table.Count = 0;
    for (const auto& [a, b] : rows) {
        table.Col1[table.Count] = a;
        table.Col2[table.Count] = b;
        ++table.Count;
    }
}

// An opening whose area is 10 per unit of depth above an invert at 0.
RunTables Opening(std::initializer_list<std::pair<double, double>> roadway = {}) {
    ProjectData data;
    data.DischargeCoefficient = 0.8;
    data.WeirCoefficient = 2.6;
    Fill(data.BasinTable, {{0, 100}, {10, 1000}});
    Fill(data.BridgeAreaTable, {{0, 0}, {10, 100}});
    Fill(data.RoadwayProfile, roadway);
    return BuildRunTables(data);
}

TEST(BridgeFlowTest, OrificeCriticalAndNoFlow) {
    const RunTables t = Opening();
    const double g = 32.2;
    BridgeFlowResult r = ComputeBridgeFlow(t, 2, 2);
    EXPECT_EQ(r.Discharge, 0);
    EXPECT_EQ(r.Velocity, 0);
    EXPECT_FALSE(r.Critical);
    EXPECT_EQ(r.FlowArea, 20);

    EXPECT_EQ(ComputeBridgeFlow(t, -1, -2).Discharge, 0);  // both below the invert

    r = ComputeBridgeFlow(t, 2, 2.5);  // flood: from bay to basin
    EXPECT_DOUBLE_EQ(r.Velocity, -std::sqrt(2 * g * 0.5));
    EXPECT_DOUBLE_EQ(r.FlowArea, 20);  // at the basin level, the lower one
    EXPECT_DOUBLE_EQ(r.Discharge, 0.8 * 20 * r.Velocity);

    r = ComputeBridgeFlow(t, 3, 2);  // the head is a third of the upper depth: critical
    EXPECT_TRUE(r.Critical);
    EXPECT_DOUBLE_EQ(r.CriticalDepth, 2);
    EXPECT_DOUBLE_EQ(r.Velocity, std::sqrt(g * 2));
    EXPECT_DOUBLE_EQ(r.FlowArea, 20);

    r = ComputeBridgeFlow(t, 3, 2.1);
    EXPECT_FALSE(r.Critical);
    EXPECT_DOUBLE_EQ(r.Velocity, std::sqrt(2 * g * 0.9));
    EXPECT_DOUBLE_EQ(r.FlowArea, 21);
}

TEST(BridgeFlowTest, AveragedOverAStep) {
    const RunTables t = Opening();
    // Ebb, orifice flow: the area is the mean of the bay-side areas at the step's ends.
    BridgeFlowResult r = ComputeAveragedBridgeFlow(t, 4.2, 4.4, 3.8, 3.6);
    EXPECT_FALSE(r.Critical);
    EXPECT_DOUBLE_EQ(r.FlowArea, (36 + 38) / 2.0);
    EXPECT_NEAR(r.Velocity, std::sqrt(2 * 32.2 * 0.6), 1e-12);
    // Critical ebb: the basin levels of the step set the critical depth.
    r = ComputeAveragedBridgeFlow(t, 6, 3, 1, 1);
    EXPECT_TRUE(r.Critical);
    EXPECT_DOUBLE_EQ(r.CriticalDepth, 3);
    EXPECT_DOUBLE_EQ(r.FlowArea, (20 + 40) / 2.0);
    EXPECT_DOUBLE_EQ(r.Velocity, std::sqrt(32.2 * 3));
    // Critical flood: the bay levels set it and the sign turns.
    r = ComputeAveragedBridgeFlow(t, 1, 1, 6, 3);
    EXPECT_TRUE(r.Critical);
    EXPECT_DOUBLE_EQ(r.Velocity, -std::sqrt(32.2 * 3));
}

TEST(WeirFlowTest, SlicesOfTheRoadway) {
    const RunTables flat = Opening({{0, 10}, {100, 10}});
    EXPECT_NEAR(ComputeWeirFlow(flat, 11, 5), 260, 1e-9);
    EXPECT_NEAR(ComputeWeirFlow(flat, 5, 11), -260, 1e-9);
    EXPECT_NEAR(ComputeWeirFlow(flat, 11, 10.5), 2.6 * 100 * std::pow(0.5, 1.5), 1e-9);
    EXPECT_EQ(ComputeWeirFlow(flat, 10, 5), 0);  // at the lowest vertex
    EXPECT_EQ(ComputeWeirFlow(Opening({{0, 1}}), 11, 5), 0);

    // A road that steps down from 10 to 6 halfway: with the headwater at 10 only the 100 lower
    // slices pass flow, each 0.5 wide under 4 of head: 100 x 2.6 x 0.5 x 4^1.5 = 1040. With the
    // tailwater at 8 their crests rise to 8: 100 x 2.6 x 0.5 x 2^1.5 = 260 x 1.414214 = 367.6955.
    const RunTables step = Opening({{0, 10}, {50, 10}, {50, 6}, {100, 6}});
    EXPECT_NEAR(ComputeWeirFlow(step, 10, 0), 1040, 1e-9);
    EXPECT_NEAR(ComputeWeirFlow(step, 10, 8), 367.6955, 1e-4);

    // Stations entered in descending order turn the sign, as the formula gives.
    EXPECT_NEAR(ComputeWeirFlow(Opening({{100, 10}, {0, 10}}), 11, 5), -260, 1e-9);
}

// The slices' flows summed one by one in slice order, as the weir is defined.
double SliceBySlice(const RunTables& t, double headwater, double tailwater) {
    const FlowLevels levels = OrderLevels(headwater, tailwater);
    if (!t.Weir.HasProfile || levels.Upper <= t.Weir.LowestCrest) {
        return 0;
    }
    double q = 0;
    for (double crest : t.Weir.Crest) {
        const double z = crest < levels.Lower ? levels.Lower : crest;
        if (levels.Upper > z) {
            q = q + t.Cw * t.Weir.SliceWidth * Power(levels.Upper - z, 1.5);
        }
    }
    return levels.Sign * q;
}

// The weir's flow is the slice-by-slice sum bit for bit, and its bounds hold it closely, for
// roads rising, falling, reversed and crooked, under every kind of water.
TEST(WeirFlowTest, FlowIsTheSliceSumAndItsBoundsHoldIt) {
    const RunTables roads[] = {Opening({{0, 10}, {100, 10}}),
                               Opening({{0, 10}, {50, 10}, {50, 6}, {100, 6}}),
                               Opening({{100, 10}, {0, 10}}), Opening({{0, 6}, {100, 14}}),
                               Opening({{0, 12}, {40, 5.5}, {70, 9}, {100, 7}})};
    const std::pair<double, double> levels[] = {
        {11, 5},      {5, 11},        {11, 10.5}, {10, 5},      {9, 8.999999},
        {14.2, 6.1},  {6.0000001, 5}, {7, 7},     {1e6, 3},     {3, 1e150},
        {12.5, 11.5}, {8 + 1e-13, 8}, {1e200, 0}, {13, -1e300}, {6.5, 6.25}};
    for (const RunTables& road : roads) {
        for (const auto& [headwater, tailwater] : levels) {
            const double exact = ComputeWeirFlow(road, headwater, tailwater);
            EXPECT_EQ(exact, SliceBySlice(road, headwater, tailwater))
                << headwater << " " << tailwater;
            const WeirBounds b = WeirFlowBounds(road, headwater, tailwater);
            EXPECT_LE(b.Low, exact) << headwater << " " << tailwater;
            EXPECT_GE(b.High, exact) << headwater << " " << tailwater;
            if (std::isfinite(b.High - b.Low)) {
                EXPECT_LE(b.High - b.Low, 3e-9 * std::fabs(exact) + 3e-300);
            }
        }
    }
    // Out of reach the bounds are the flow itself.
    const WeirBounds none = WeirFlowBounds(roads[0], 9, 3);
    EXPECT_EQ(none.Low, 0);
    EXPECT_EQ(none.High, 0);
}

TEST(StreamInflowTest, HeldAfterTheEndZeroBeforeTheStart) {
    ProjectData data;
    data.FlowOption = StreamFlowOption::GivenHydrograph;
    Fill(data.StreamHydrograph, {{1, 10}, {3, 30}});
    RunTables t = BuildRunTables(data);
    EXPECT_EQ(StreamInflowAt(t, 0.5), 0);
    EXPECT_EQ(StreamInflowAt(t, 2), 20);
    EXPECT_EQ(StreamInflowAt(t, 7), 30);
    Fill(data.StreamHydrograph, {{1, 10}});
    t = BuildRunTables(data);
    EXPECT_EQ(StreamInflowAt(t, 0.5), 0);
    EXPECT_EQ(StreamInflowAt(t, 1), 10);
    EXPECT_EQ(StreamInflowAt(t, 5), 10);
}

TEST(PowerTest, Cases) {
    EXPECT_EQ(Power(0, 0), 1);
    EXPECT_EQ(Power(-3, 0), 1);
    EXPECT_EQ(Power(0, 1.5), 0);
    EXPECT_EQ(Power(-2, 3), -8);
    EXPECT_EQ(Power(-2, 2), 4);
    EXPECT_DOUBLE_EQ(Power(4, 0.5), 2);
    try {
        Power(-8, 1.0 / 3);
        FAIL();
    } catch (const BrenvaleError& e) {
        EXPECT_STREQ(e.what(), "Error in x^y with x negative and y not an integer");
    }
}

}  // namespace
}  // namespace brenvale
