#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/cli_commands.h"

namespace brenvale::test {

// What brenvale-cli answers to the arguments (without the program name).
struct CliResult {
    int code;
    std::string out;
    std::string err;
};

inline CliResult Cli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace brenvale::test
