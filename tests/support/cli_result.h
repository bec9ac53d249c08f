#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/cli_commands.h"

namespace brenvale::test {

// What the command-line program gives back for its arguments: the exit code and the texts it
// wrote to standard output and standard error.
struct CliResult {
    int code = 0;
    std::string out;
    std::string err;
};

inline CliResult RunCli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCommandLine(args, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace brenvale::test
