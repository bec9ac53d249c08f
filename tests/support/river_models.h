#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace brenvale::test {

// The folder of the public river models kept beside the project (read only), ending in '/'.
inline std::string RiverModels() {
    return BRENVALE_RIVER_MODELS_DIR;
}

}  // namespace brenvale::test

// Skips the test, naming the folder it looked in, when a river model (a path below the models
// folder) is missing: a clone without the models still passes, and says what it did not run.
#define REQUIRE_RIVER_MODEL(name)                                                             \
    if (!std::filesystem::exists(::brenvale::test::RiverModels() + (name))) {                 \
        GTEST_SKIP() << "the river model " << (name) << " is not in the folder "              \
                     << ::brenvale::test::RiverModels() << " (CMake: BRENVALE_RIVER_MODELS)"; \
    }
