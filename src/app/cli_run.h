#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brenvale {

// brenvale-cli with its arguments (without the program name); returns the exit code:
// 0 done, 1 failed (the message on err as "error: MESSAGE"), 2 usage error.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brenvale
