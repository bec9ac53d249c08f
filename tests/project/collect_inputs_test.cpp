/*
 * Checks how CollectInputs converts the typed texts of ProjectInputs into the numbers of
 * ProjectData. The tests edit the sample inputs, collect them, and then look at the numbers, at
 * default texts put back into the inputs, or at the BrenvaleError that names a field. ScourMode
 * has to be set in the data before the call, since it decides which fields are converted.
 */
#include "project/collect_inputs.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/error.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

using test::SampleInputs;

// Takes the inputs by value, so default texts that collection writes back stay in this copy. An
// empty result means that collection succeeded; an exception of another type passes through and
// fails the test.
std::string CollectError(ProjectInputs in, bool scour) {
    ProjectData data;
    data.ScourMode = scour;
    try {
        CollectInputs(in, data);
    } catch (const BrenvaleError& e) {
        return e.what();
    }
    return "";
}

TEST(CollectInputsTest, SampleCollectsWithDefaults) {
    ProjectInputs in = SampleInputs();
    ProjectData data;
    CollectInputs(in, data);
    EXPECT_TRUE(data.UseDefaultHeadwater);
    EXPECT_EQ(data.DischargeCoefficient, 0.8);
    EXPECT_EQ(in.DischargeCoefficient, "0.8");
    EXPECT_EQ(data.WeirCoefficient, 2.6);
    EXPECT_EQ(in.WeirCoefficient, "2.6");
    EXPECT_EQ(data.BasinTable.Count, 4);
    EXPECT_EQ(data.BridgeAreaTable.Col2[1], 120);
    EXPECT_EQ(data.RoadwayProfile.Count, 3);
    EXPECT_EQ(data.StreamHydrograph.Count, 0);

    in = SampleInputs();
    in.Units = UnitSystem::Metric;
    in.StartHeadwater = " 12.5 ";
    CollectInputs(in, data);
    // The same sample gave 2.6 under its own units, so the default weir coefficient follows Units,
    // and it is written to the text as well as to the number.
    EXPECT_EQ(in.WeirCoefficient, "1.44");
    EXPECT_EQ(data.WeirCoefficient, 1.44);
    EXPECT_FALSE(data.UseDefaultHeadwater);
    EXPECT_EQ(data.StartHeadwater, 12.5);
}

TEST(CollectInputsTest, FirstFieldThatDoesNotConvertIsNamed) {
    // Conversion stops at the first failure: with blank inputs, where several fields could fail,
    // the start time is reported. Moving a field in the collection order can therefore change
    // which message comes out.
    const struct {
        std::function<void(ProjectInputs&)> edit;
        bool scour;
        const char* message;
    } cases[] = {
        {[](ProjectInputs& in) { in = ProjectInputs{}; }, false, "Input Error: Starting time"},
        {[](ProjectInputs& in) { in.TimeStep = "0,1"; }, false, "Input Error: Time step"},
        {[](ProjectInputs& in) { in.TidePeakTime = ""; }, false, "Input Error: Tide peak time"},
        {[](ProjectInputs& in) { in.DischargeCoefficient = "x"; }, false,
         "Input Error: Bridge flow orifice coefficient"},
        {[](ProjectInputs& in) { in.DischargeCoefficient = "x"; }, true,
         "Input Error: Bridge flow orifice coefficient"},
        {[](ProjectInputs& in) { in.WeirCoefficient = "?"; }, false,
         "Input Error: Roadway overflow weir coefficient"},
        {[](ProjectInputs& in) { in.ConstantDischarge = ""; }, false,
         "Input Error: Constant flow discharge"},
        {[](ProjectInputs& in) { in.D50Size = ""; }, true, "Input Error: D50 Size"},
        {[](ProjectInputs& in) { in.ChannelWidth = "w"; }, true, "Input Error: Channel Width"},
        {[](ProjectInputs& in) { in.ScourRate = ""; }, true, "Input Error: YMax"},
        {[](ProjectInputs& in) {
             in.OverrideVc = true;
             in.VcSoil = "  ";
         },
         true, "Input Error: Vc soil data"},
        {[](ProjectInputs& in) {
             // The filled first cell makes this a row, so its blank second cell is an error and
             // not the end of the table.
             in.StreamHydrograph[0] = {"1.5", ""};
         },
         false, "Input Error: Hudrograph discharge"},
        {[](ProjectInputs& in) { in.BasinTable[1].Col1 = "1e"; }, false,
         "Input Error: Driange basin elevation data"},
        {[](ProjectInputs& in) { in.BridgeAreaTable[2].Col2 = ""; }, false,
         "Input Error: Bridge opening area data"},
        {[](ProjectInputs& in) { in.RoadwayProfile[0].Col2 = "high"; }, false,
         "Input Error: Roadway elevation"},
    };
    for (const auto& c : cases) {
        ProjectInputs in = SampleInputs();
        c.edit(in);
        EXPECT_EQ(CollectError(in, c.scour), c.message);
    }
}

TEST(CollectInputsTest, FieldsOnlyCollectedWhenTheyMatter) {
    ProjectInputs in = SampleInputs();
    in.D50Size = in.ChannelWidth = in.ScourRate = "";
    EXPECT_EQ(CollectError(in, false), "");  // the routing run ignores the scour fields

    in = SampleInputs();
    in.FlowOption = StreamFlowOption::GivenHydrograph;
    in.ConstantDischarge = "";
    EXPECT_EQ(CollectError(in, false), "");

    in = SampleInputs();
    in.OverrideVc = true;
    in.D50Size = "not read";
    in.VcSoil = "not a number either";  // only tested for presence here
    ProjectData data;
    data.ScourMode = true;
    // A leftover 5 shows that collection sets the unused size to 0 and does not just skip it.
    data.D50Size = 5;
    CollectInputs(in, data);
    EXPECT_EQ(data.D50Size, 0);
    EXPECT_EQ(data.VcSoilText, "not a number either");
}

TEST(CollectInputsTest, TablesEndAtTheFirstBlankFirstCell) {
    ProjectInputs in = SampleInputs();
    in.BasinTable[0].Col1 = "  ";
    in.StreamHydrograph[0] = {"", "5"};
    in.StreamHydrograph[1] = {"2", "5"};  // below the blank row: ignored
    ProjectData data;
    CollectInputs(in, data);
    EXPECT_EQ(data.BasinTable.Count, 0);
    EXPECT_EQ(data.StreamHydrograph.Count, 0);

    // Filling by index needs a grid that already has TableCapacity rows. The row appended after
    // them is dropped without an error, and Count stops at TableCapacity.
    for (int i = 0; i < TableCapacity; ++i) {
        in.BasinTable[i] = {std::to_string(i), "1"};
    }
    in.BasinTable.push_back({"999", "1"});  // a grid longer than the table holds
    CollectInputs(in, data);
    EXPECT_EQ(data.BasinTable.Count, TableCapacity);
}

TEST(CollectInputsTest, FailedCollectionKeepsEarlierValuesAndCounts) {
    ProjectInputs in = SampleInputs();
    ProjectData data;
    CollectInputs(in, data);
    in.StartTime = "3";
    in.TideAmplitude = "bad";
    // Blanking the fourth row would bring the count down to 3, so a count still at 4 shows that
    // the basin table comes after the tide amplitude.
    in.BasinTable[3] = {"", ""};
    EXPECT_THROW(CollectInputs(in, data), BrenvaleError);
    // There is no rollback: what was converted before the throw stays, and CurrentField still
    // names the field that failed.
    EXPECT_EQ(data.StartTime, 3);
    EXPECT_EQ(data.CurrentField, InputField::TideAmplitude);
    EXPECT_EQ(data.BasinTable.Count, 4);  // not reached by the failed collection
}

}  // namespace
}  // namespace brenvale
