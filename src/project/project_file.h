#pragma once

#include <string>

#include "project/project.h"

namespace brenvale {

// Reads a .brv file (with or without the scour line, any line ends) into the inputs and the
// choices, row counts and table values of the data, then takes the snapshot. An error stops
// the read; whatever was read before it stays.
void ReadProjectFile(const std::string& fileName, Project& project);
void ReadProjectText(const std::string& text, Project& project);

// The .brv text of a project whose inputs were just collected (lines end with CR LF).
// A scour text holding a comma, which the scour line cannot carry, raises its input error.
std::string ProjectFileText(const Project& project);

// Writes the .brv file safely (temporary file renamed over the target).
void WriteProjectFile(const std::string& fileName, const Project& project);

}  // namespace brenvale
