#include <gtest/gtest.h>

#include "geometry/vert_list.h"

namespace brenvale {
namespace {

TVertList VSection() {
    TVertList v;
    v.AddPoint(0, 10);
    v.AddPoint(10, 0);
    v.AddPoint(20, 10);
    return v;
}

TEST(OpenWaterAreaTest, VSectionAtSeveralLevels) {
    const TVertList v = VSection();
    EXPECT_DOUBLE_EQ(v.OpenWaterArea(0, 20, 5), 25);
    EXPECT_DOUBLE_EQ(v.OpenWaterArea(0, 20, 10), 100);
    EXPECT_DOUBLE_EQ(v.OpenWaterArea(0, 20, 0), 0);
    EXPECT_DOUBLE_EQ(v.OpenWaterArea(0, 20, 12), 140);  // above the banks
}

TEST(OpenWaterAreaTest, LimitsCutTheSegments) {
    const TVertList v = VSection();
    // Between stations 5 and 15 at level 10: trapezoids from depth 5 to 10 on both sides.
    EXPECT_DOUBLE_EQ(v.OpenWaterArea(5, 15, 10), 75);
    // Both limits inside one segment.
    EXPECT_DOUBLE_EQ(v.OpenWaterArea(2, 4, 10), 2 * 3);
    // Limits outside the line add nothing.
    EXPECT_DOUBLE_EQ(v.OpenWaterArea(-50, 70, 5), 25);
}

}  // namespace
}  // namespace brenvale
