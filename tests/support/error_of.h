#pragma once

#include <functional>
#include <string>

#include "common/error.h"

namespace brenvale::test {

// The message of the error the action raises; empty when it raises none.
inline std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const BrenvaleError& e) {
        return e.what();
    }
    return "";
}

}  // namespace brenvale::test
