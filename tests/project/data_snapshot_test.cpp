#include "project/data_snapshot.h"

#include <gtest/gtest.h>

#include "common/error.h"
#include "project/collect_inputs.h"
#include "support/sample_inputs.h"

namespace brenvale {
namespace {

TEST(DataSnapshotTest, TableValuesCountOnlyBeyondTheTolerance) {
    ProjectInputs in = test::SampleInputs();
    ProjectData data;
    CollectInputs(in, data);
    const DataSnapshot snapshot = TakeSnapshot(data);
    EXPECT_FALSE(DataChanged(in, data, snapshot));

    in.BasinTable[1].Col2 = "200000.00005";
    EXPECT_FALSE(DataChanged(in, data, snapshot));
    in.BasinTable[1].Col2 = "200000.001";
    EXPECT_TRUE(DataChanged(in, data, snapshot));

    in = test::SampleInputs();
    in.RoadwayProfile[3] = {"150", "9"};
    EXPECT_TRUE(DataChanged(in, data, snapshot));

    in = test::SampleInputs();
    in.Units = UnitSystem::Metric;
    EXPECT_TRUE(DataChanged(in, data, snapshot));

    in = test::SampleInputs();
    in.StartTime = "soon";
    EXPECT_THROW(DataChanged(in, data, snapshot), BrenvaleError);
}

}  // namespace
}  // namespace brenvale
