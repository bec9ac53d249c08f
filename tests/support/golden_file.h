#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/safe_file.h"

namespace brenvale::test {

// Compares what a test wrote with its checked golden file. A difference leaves the output
// beside the golden file as NAME.actual, for a diff; BRENVALE_REGENERATE=1 rewrites the golden
// file instead, after a deliberate change.
inline void ExpectGoldenFile(const std::string& golden, const std::string& actual) {
    const std::string actualFile = golden + ".actual";
    const char* regenerate = std::getenv("BRENVALE_REGENERATE");
    if (regenerate != nullptr && std::string(regenerate) == "1") {
        std::ofstream(golden, std::ios::binary) << actual;
    }
    std::filesystem::remove(actualFile);
    const std::string expected = ReadWholeFile(golden);
    if (actual == expected) {
        return;
    }
    std::ofstream(actualFile, std::ios::binary) << actual;
    const std::vector<std::string> want = SplitLines(expected);
    const std::vector<std::string> got = SplitLines(actual);
    size_t line = 0;
    while (line < want.size() && line < got.size() && want[line] == got[line]) {
        ++line;
    }
    std::string where = "in its line ends";
    if (line < want.size() || line < got.size()) {
        where = "at line " + std::to_string(line + 1) +
                ":\n  golden: " + (line < want.size() ? want[line] : "<end>") +
                "\n  actual: " + (line < got.size() ? got[line] : "<end>");
    }
    ADD_FAILURE() << golden << " differs from the output " << where << "\nthe output is in "
                  << actualFile << " (diff " << golden << " " << actualFile << ")";
}

}  // namespace brenvale::test
