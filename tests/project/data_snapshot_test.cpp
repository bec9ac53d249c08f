/*
 * Checks when DataChanged tells edited inputs from a snapshot. Each test collects the inputs,
 * takes the snapshot from the collected data, then edits the texts and asks; DataChanged converts
 * the edited texts itself, so no second collection is needed in between.
 */
#include "project/data_snapshot.h"

#include <gtest/gtest.h>

#include <functional>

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

    // The snapshot holds 200000: a difference of 0.00005 is within the tolerance, one of 0.001 is
    // beyond it.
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
    // A text that does not convert throws instead of answering true or false, so a caller has to
    // be ready for both.
    in.StartTime = "soon";
    EXPECT_THROW(DataChanged(in, data, snapshot), BrenvaleError);
}

// The pier types and the both-directions option are inputs too: any edit of their texts counts,
// a routing collection included (which does not convert them).
TEST(DataSnapshotTest, PierTypesAndTheScourOptionCount) {
    ProjectInputs in = test::SampleInputs();
    // The fields are name, width, length, shape, angle, count and bed, in that order.
    in.Piers = {{"P1", "3", "", "round", "0", "1", "clear-water"},
                {"P2", "2", "8", "square", "10", "2", "plane"}};
    ProjectData data;
    CollectInputs(in, data);
    const DataSnapshot snapshot = TakeSnapshot(data);
    EXPECT_FALSE(DataChanged(in, data, snapshot));
    const std::function<void(ProjectInputs&)> edits[] = {
        [](ProjectInputs& i) { i.Piers[1].Width = "2.5"; },
        [](ProjectInputs& i) { i.Piers[0].Bed = "large-dunes"; },
        [](ProjectInputs& i) { i.Piers[1].Name = "P3"; },
        [](ProjectInputs& i) { i.Piers.pop_back(); },
        [](ProjectInputs& i) { std::swap(i.Piers[0], i.Piers[1]); },
        [](ProjectInputs& i) {
            i.Piers.push_back({"P4", "1", "", "round", "0", "1", "plane"});
        },
        [](ProjectInputs& i) { i.ScourBothDirections = true; },
        [](ProjectInputs& i) { i.Piers[0].Width = "wide"; },
    };
    for (size_t e = 0; e < std::size(edits); ++e) {
        // Each edit gets a fresh copy, so that one edit cannot hide that another goes unnoticed.
        // The last edit, a width that is no number, has to count as a change and not throw.
        ProjectInputs edited = in;
        edits[e](edited);
        EXPECT_TRUE(DataChanged(edited, data, snapshot)) << "edit " << e;
    }
}

}  // namespace
}  // namespace brenvale
