#include "common/error.h"

namespace brenvale {

void RaiseMessage(const std::string& message) {
    throw BrenvaleError(message);
}

}  // namespace brenvale
