#pragma once

#include <stdexcept>
#include <string>

namespace brenvale {

// The one error type of the program: it carries the exact text the error box shows.
class BrenvaleError : public std::runtime_error {
  public:
    explicit BrenvaleError(const std::string& message) : std::runtime_error(message) {}
};

// Ends the command in progress with the message.
[[noreturn]] void RaiseMessage(const std::string& message);

}  // namespace brenvale
