#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brenvale {

// An option of a subcommand that takes a value, and the text its value fills.
struct ValueOption {
    const char* name;
    std::string* text;
};

// Walks a subcommand's options: each at most once, "--metric" a flag that sets metric, every
// other one of options followed by its value, which may start with a single "-" (a negative
// number) but not with "--". The names of the options given, or nothing for a usage error (an
// unknown or repeated option, a missing value).
std::optional<std::set<std::string>> WalkOptions(const std::vector<std::string>& args,
                                                 const std::vector<ValueOption>& options,
                                                 bool& metric);

}  // namespace brenvale
