/*
 * Checks that a list of doubles finds values within a tolerance, refuses indexes outside its range
 * and drops its last value.
 */
#include "geometry/double_list.h"

#include <gtest/gtest.h>

#include "common/error.h"

namespace brenvale {
namespace {

TEST(DoubleListTest, IndexOfValueAndBounds) {
    TDoubleList list;
    for (double v : {1.0, 2.0, 2.05, 2.0}) {
        list.AddValue(v);
    }
    // 2.05 at index 2 is nearer, but 2.0 at index 1 already lies within 0.1.
    EXPECT_EQ(list.IndexOfValue(2.04, 0.1), 1);  // the lowest index within the tolerance
    EXPECT_EQ(list.IndexOfValue(2.05, 0), 2);
    EXPECT_EQ(list.IndexOfValue(7, 0.5), -1);
    EXPECT_EQ(list.GetValue(3), 2.0);
    for (int index : {-1, 4}) {
        try {
            list.GetValue(index);
            FAIL();
        } catch (const BrenvaleError& e) {
            EXPECT_EQ(std::string(e.what()), "Index " + std::to_string(index) + " out of bound");
        }
    }
    list.DeleteLast();
    EXPECT_EQ(list.Count(), 3);
}

}  // namespace
}  // namespace brenvale
