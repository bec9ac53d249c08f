#include "tide/tide_csv.h"

#include <gtest/gtest.h>

#include "support/error_of.h"

namespace brenvale {
namespace {

TEST(TidePartsTest, Placeholder) {}

}  // namespace
}  // namespace brenvale
