#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/sample_inputs.h"

namespace brenvale::test {

// A test with a fresh folder of its own, named after the test and removed at its end.
class FolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

}  // namespace brenvale::test
