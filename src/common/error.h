#pragma once

#include <stdexcept>
#include <string>

namespace brenvale {

// The one error type of the program: it carries the exact text the error box shows. A NUL
// byte (taken from a file) shows as \0, so it cannot cut the text where it is printed.
class BrenvaleError : public std::runtime_error {
  public:
    explicit BrenvaleError(const std::string& message);
};

// Ends the command in progress with the message.
[[noreturn]] void RaiseMessage(const std::string& message);

}  // namespace brenvale
