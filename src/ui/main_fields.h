#pragma once

#include <array>
#include <string>

#include "project/project_data.h"

namespace brenvale {

// One edit field of the main window: its control name, its label (with the accelerator that
// reaches it), its status-bar hint, the input text it holds, whether the close check watches
// the user's edits of it, and the help page F1 opens.
struct TFieldSpec {
    const char* Name;
    const char* Label;
    const char* Hint;
    std::string ProjectInputs::*Text;
    bool Watched;
    const char* HelpKeyword;
};

extern const std::array<TFieldSpec, 16> MainFields;

// The position of a field in MainFields; -1 for an unknown name.
int MainFieldIndex(const char* name);

}  // namespace brenvale
