#pragma once

#include <array>
#include <string>

#include "project/project_data.h"

namespace brenvale {

// One edit field of the main window: the input it holds, its control name, its label (with the
// accelerator that reaches it), its status-bar hint, the input text it holds, whether the close
// check watches the user's edits of it, and the help page F1 opens.
struct TFieldSpec {
    InputField Field;
    const char* Name;
    const char* Label;
    const char* Hint;
    std::string ProjectInputs::*Text;
    bool Watched;
    const char* HelpKeyword;
};

extern const std::array<TFieldSpec, 16> MainFields;

// The position of an input's field in MainFields; an input without a field of its own (a table
// column) raises std::out_of_range.
size_t MainFieldPosition(InputField field);

}  // namespace brenvale
