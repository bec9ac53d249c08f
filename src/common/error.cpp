/*
 * Swaps each NUL for a visible \0 before the base class stores the message.
 */
#include "common/error.h"

#include <string_view>

#include "common/text_tools.h"

namespace brenvale {

// The explicit length matters: a plain "\0" would convert to an empty view.
BrenvaleError::BrenvaleError(const std::string& message)
    : std::runtime_error(ReplaceAll(message, std::string_view("\0", 1), "\\0")) {}

void RaiseMessage(const std::string& message) {
    throw BrenvaleError(message);
}

}  // namespace brenvale
