#include "tide/tide_csv.h"

#include <gtest/gtest.h>

#include "support/error_of.h"

namespace brenvale {
namespace {

TEST(TideCsvTest, Placeholder) {}

}  // namespace
}  // namespace brenvale
