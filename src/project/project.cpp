/*
 * Resets a project's inputs and file name; its Data and Snapshot stay untouched.
 */
#include "project/project.h"

namespace brenvale {

void NewProject(Project& project) {
    ClearInputs(project.Inputs);
    project.FileName = "NONAME";
}

}  // namespace brenvale
