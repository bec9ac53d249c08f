#pragma once

#include <pybind11/pybind11.h>

#include <string>

namespace brenvale {

// brenvale.Error (an Exception) and its kinds brenvale.InputError (a text that does not convert,
// a bad input) and brenvale.FileError (a file that cannot be opened, read or written, or that
// ends early), and the translation of the engine's errors into them with their messages.
void RegisterErrors(pybind11::module_& module);

// Raises the message as brenvale.InputError, whatever its words: for a call's arguments that the
// engine refuses (a sweep's variations).
[[noreturn]] void RaiseInputError(const std::string& message);

}  // namespace brenvale
