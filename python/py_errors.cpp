#include "py_errors.h"

#include <string>
#include <string_view>

#include "common/error.h"

namespace py = pybind11;

namespace brenvale {

namespace {

// The module's exception classes, made once when it is imported and kept for its lifetime.
PyObject* BaseError = nullptr;
PyObject* InputErrorClass = nullptr;
PyObject* FileErrorClass = nullptr;

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> starts) {
    for (std::string_view start : starts) {
        if (text.starts_with(start)) {
            return true;
        }
    }
    return false;
}

// A message about a line of a file ("NAME, line N: WHAT") without its place: WHAT.
std::string_view WithoutPlace(std::string_view message) {
    const size_t at = message.find(", line ");
    if (at == std::string_view::npos) {
        return message;
    }
    size_t end = at + 7;
    while (end < message.size() && message[end] >= '0' && message[end] <= '9') {
        ++end;
    }
    return end > at + 7 && message.substr(end, 2) == ": " ? message.substr(end + 2) : message;
}

// The engine has one error type; its kind is read from the message's first words (after the
// place in a file it names).
PyObject* ErrorClassOf(const std::string& text) {
    const std::string_view message = WithoutPlace(text);
    if (StartsWithAny(message, {"Input Error", "Input error", "Error in input data"}) ||
        message.find(" is not a valid ") != std::string::npos) {
        return InputErrorClass;
    }
    if (StartsWithAny(message, {"Cannot open file", "Cannot read file", "Cannot write file",
                                "Unexpected end of file", "Invalid row counts in the",
                                "Invalid point count in the",
                                "The tide station data file is missing", "not a project file"})) {
        return FileErrorClass;
    }
    return BaseError;
}

PyObject* NewErrorClass(py::module_& module, const char* name, PyObject* base, const char* doc) {
    const std::string qualified = std::string("brenvale.") + name;
    PyObject* type = PyErr_NewExceptionWithDoc(qualified.c_str(), doc, base, /*dict=*/nullptr);
    if (type == nullptr) {
        throw py::error_already_set();
    }
    module.add_object(name, py::handle(type));  // the module keeps its own reference
    return type;
}

}  // namespace

void RegisterErrors(py::module_& module) {
    BaseError = NewErrorClass(module, "Error", PyExc_Exception,
                              "An error of the engine, with the program's own message.");
    InputErrorClass = NewErrorClass(
        module, "InputError", BaseError,
        "An input that does not convert or is out of range (\"Input Error: Time step\").");
    FileErrorClass = NewErrorClass(
        module, "FileError", BaseError,
        "A file that cannot be opened, read or written, or that ends before its data.");
    py::register_exception_translator([](std::exception_ptr failure) {
        try {
            if (failure) {
                std::rethrow_exception(failure);
            }
        } catch (const BrenvaleError& e) {
            PyErr_SetString(ErrorClassOf(e.what()), e.what());
        }
    });
}

void RaiseInputError(const std::string& message) {
    PyErr_SetString(InputErrorClass, message.c_str());
    throw py::error_already_set();
}

}  // namespace brenvale
