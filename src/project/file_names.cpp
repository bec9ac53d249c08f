#include "project/file_names.h"

namespace brenvale {

std::string EnsureExtension(const std::string& name, const std::string& extension) {
    if (name.find('.') != std::string::npos) {
        return name;
    }
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "." + extension;
    }
    const auto last = name.find_last_not_of(' ');
    return name.substr(first, last - first + 1) + "." + extension;
}

}  // namespace brenvale
