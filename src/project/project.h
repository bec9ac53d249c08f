#pragma once

#include <string>

#include "project/data_snapshot.h"
#include "project/project_data.h"

namespace brenvale {

// A project as the main window holds it: the typed inputs, their numbers, the snapshot that
// tells whether they changed, and the file they belong to ("NONAME" when never saved).
struct Project {
    ProjectInputs Inputs;
    ProjectData Data;
    DataSnapshot Snapshot;
    std::string FileName = "NONAME";
};

// Clears every input (unit and flow choices kept) and names the project "NONAME".
void NewProject(Project& project);

}  // namespace brenvale
