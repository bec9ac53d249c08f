#pragma once

#include <string>

namespace brenvale {

// A name without any '.' gets "." + the default extension (surrounding blanks trimmed);
// any other name is returned unchanged.
std::string EnsureExtension(const std::string& name, const std::string& extension = "brv");

}  // namespace brenvale
