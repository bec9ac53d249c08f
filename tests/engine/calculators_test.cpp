/*
 * Runs the two calculators on a sample project: one looks up an area from an elevation or the
 * reverse, the other finds the flow through the bridge opening. A test edits the typed project
 * fields in the fixture's inputs and then calls a calculator, which collects the whole project
 * before it reads its own fields. An error in the project therefore hides an error in the
 * calculator's fields. Results are compared as display text and, for the flow, as numbers too.
 */
#include "engine/calculators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/error.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

using test::FillRows;
using test::SampleInputs;

// Gives the error's text, or a marker when nothing was thrown, so a missing error shows up as a
// plain text mismatch. Exceptions of other types pass through and fail the test.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const BrenvaleError& e) {
        return e.what();
    }
    return "(no error)";
}

// The sample project: bridge table (-4, 0), (0, 120), (4, 300), (6, 380); basin table
// (-4, 0), (0, 200000), (4, 600000), (10, 1500000).
struct CalculatorTest : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so changes to these fields do not reach the
    // next one.
    ProjectInputs inputs = SampleInputs();
    ProjectData data;

    // The blank field of the two is the unknown: a blank area asks for the area, a blank elevation
    // for the elevation.
    AreaCalculatorResult Area(AreaCalculatorMode mode, const std::string& elevation,
                              const std::string& area) {
        return ComputeAreaCalculator(mode, elevation, area, inputs, data);
    }
    std::string AreaMessage(const std::string& elevation, const std::string& area) {
        return MessageOf([&] { Area(AreaCalculatorMode::BridgeOpening, elevation, area); });
    }
    OrificeCalculatorResult Orifice(const std::string& tailwater, const std::string& headwater) {
        return ComputeOrificeCalculator(tailwater, headwater, inputs, data);
    }
};

TEST_F(CalculatorTest, AreaAtElevationOfTheBridgeTable) {
    struct Case {
        const char* elevation;
        const char* area;
    };
    // At 2, halfway between the rows (0, 120) and (4, 300), the area is 120 + 180 x 2 / 4 = 210.
    const Case cases[] = {
        {"-5", "0.00"},     // below the invert
        {"-4", "0.00"},     // at the invert
        {"2", "210.00"},    // interpolated
        {" 4 ", "300.00"},  // at a row
        {"7", "380.00"},    // above the top: the last row's area
    };
    for (const Case& c : cases) {
        const AreaCalculatorResult r = Area(AreaCalculatorMode::BridgeOpening, c.elevation, "");
        EXPECT_FALSE(r.ElevationComputed);
        EXPECT_EQ(r.AreaText, c.area) << c.elevation;
        EXPECT_EQ(r.ElevationText, c.elevation);  // left as typed
    }
}

TEST_F(CalculatorTest, ElevationAtAreaOfTheBasinTable) {
    AreaCalculatorResult r = Area(AreaCalculatorMode::BasinSurface, "", "1000000");
    EXPECT_TRUE(r.ElevationComputed);
    EXPECT_EQ(r.ElevationText, "6.667");  // 4 + 6 x 400000 / 900000
    EXPECT_EQ(r.AreaText, "1000000");
    // A field of spaces counts as blank. 400000 lies midway between 200000 at 0 and 600000 at 4,
    // hence 2.
    EXPECT_EQ(Area(AreaCalculatorMode::BasinSurface, "  ", "400000").ElevationText, "2.000");
    // The basin and the bridge tables are told apart by the mode.
    EXPECT_EQ(Area(AreaCalculatorMode::BasinSurface, "2", "").AreaText, "400000.00");
    // Outside the table nothing brackets the area: 0.
    EXPECT_EQ(Area(AreaCalculatorMode::BasinSurface, "", "2000000").ElevationText, "0.000");
}

TEST_F(CalculatorTest, AreaMessages) {
    EXPECT_EQ(AreaMessage("2", "100"),
              "Both data have value, clear the one that requires interpolation");
    EXPECT_EQ(AreaMessage("", ""), "Input Error");
    EXPECT_EQ(AreaMessage("", "abc"), "Input Error");
    EXPECT_EQ(AreaMessage("2 ft", ""), "Input Error");
}

TEST_F(CalculatorTest, EveryComputationCollectsTheProjectFirst) {
    // The blank starting time makes collection fail, which shows that it runs in both directions
    // of the area lookup and in the orifice calculator.
    inputs.StartTime = "";
    EXPECT_EQ(AreaMessage("2", ""), "Input Error: Starting time");
    EXPECT_EQ(AreaMessage("", "100"), "Input Error: Starting time");
    EXPECT_EQ(MessageOf([&] { Orifice("1", "2"); }), "Input Error: Starting time");
    // Collection comes before the orifice fields are read.
    EXPECT_EQ(MessageOf([&] { Orifice("abc", "2"); }), "Input Error: Starting time");

    // The tables as they stand now, and the Cd default written back into its field.
    inputs.StartTime = "0";
    FillRows(inputs.BridgeAreaTable, {{"0", "50"}, {"10", "150"}});
    EXPECT_EQ(Area(AreaCalculatorMode::BridgeOpening, "5", "").AreaText, "100.00");
    EXPECT_EQ(inputs.DischargeCoefficient, "0.8");
}

TEST_F(CalculatorTest, TablesOfFewerThanTwoRowsAreRefused) {
    // A row with a blank first column ends the table: with the second row blanked, the third and
    // fourth no longer count and one row remains.
    inputs.BridgeAreaTable[1].Col1 = "";
    EXPECT_EQ(AreaMessage("2", ""), "The bridge opening table needs at least 2 rows");
    EXPECT_EQ(MessageOf([&] { Orifice("1", "2"); }),
              "The bridge opening table needs at least 2 rows");
    inputs.BasinTable[0].Col1 = "";
    EXPECT_EQ(MessageOf([&] { Area(AreaCalculatorMode::BasinSurface, "", "10"); }),
              "The tidal basin table needs at least 2 rows");
}

TEST_F(CalculatorTest, FlatAreaTableHasNoElevation) {
    // The first two rows share the area 100, so interpolating an elevation between them would
    // divide by zero.
    FillRows(inputs.BasinTable, {{"0", "100"}, {"5", "100"}, {"10", "200"}});
    EXPECT_EQ(MessageOf([&] { Area(AreaCalculatorMode::BasinSurface, "", "100"); }),
              "The elevation at this area is not defined: two neighbouring rows have the same "
              "area");
}

TEST_F(CalculatorTest, OrificeAndCriticalFlow) {
    // An opening of 10 sf per ft of depth above an invert at 0, Cd 0.8.
    FillRows(inputs.BridgeAreaTable, {{"0", "0"}, {"10", "100"}});
    inputs.DischargeCoefficient = "0.8";

    // The head is 0.1 and the area is taken at the lower level: 4.9 x 10 = 49.
    OrificeCalculatorResult r = Orifice("4.9", "5");
    EXPECT_FALSE(r.Flow.Critical);
    EXPECT_NEAR(r.Flow.Discharge, 0.8 * 49 * std::sqrt(2 * 32.2 * 0.1), 1e-9);
    EXPECT_EQ(r.DischargeText, "99.478");
    EXPECT_EQ(r.FlowTypeText, "Outlet control - Orifice flow");

    // The head of 4 exceeds a third of the upper depth 5, so the flow is critical. Depth and area
    // are then taken at two thirds of 5, which is 10 / 3, and the tailwater no longer enters the
    // formula.
    r = Orifice("1", "5");
    EXPECT_TRUE(r.Flow.Critical);
    const double depth = 10.0 / 3;
    EXPECT_NEAR(r.Flow.Discharge, 0.8 * 10 * depth * std::sqrt(32.2 * depth), 1e-9);
    EXPECT_EQ(r.FlowTypeText, "Inlet control - Critical flow");

    // Tailwater above headwater: flow from bay to basin, negative.
    r = Orifice("5", "4.9");
    EXPECT_EQ(r.DischargeText, "-99.478");
    EXPECT_EQ(r.FlowTypeText, "Outlet control - Orifice flow");

    // Metric projects use g = 9.81.
    inputs.Units = UnitSystem::Metric;
    r = Orifice("4.9", "5");
    EXPECT_NEAR(r.Flow.Discharge, 0.8 * 49 * std::sqrt(2 * 9.81 * 0.1), 1e-9);
}

TEST_F(CalculatorTest, OrificeFieldsThatDoNotConvert) {
    // A blank field is an error here, not a zero, and so is a number followed by its unit. The
    // first pair is spelled out because the list takes its element type from it.
    for (const auto& [tailwater, headwater] :
         {std::pair{"", "5"}, {"4", ""}, {"abc", "5"}, {"4", "5 ft"}}) {
        EXPECT_EQ(MessageOf([&] { Orifice(tailwater, headwater); }), "Error in input data");
    }
}

}  // namespace
}  // namespace brenvale
