/*
 * Adds the extension to names without a dot: " bridge " becomes "bridge.brv", while "bridge.txt"
 * is returned as it is.
 */
#include "project/file_names.h"

#include "common/text_tools.h"

namespace brenvale {

std::string EnsureExtension(const std::string& name, const std::string& extension) {
    if (name.find('.') != std::string::npos) {
        return name;
    }
    return std::string(TrimOf(name, " ")) + "." + extension;
}

}  // namespace brenvale
