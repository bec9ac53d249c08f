#pragma once

#include <string>

#include "project/project.h"
#include "project/project_file.h"

namespace brenvale::test {

// A bundled example project (examples/NAME.brv), read as the programs read it.
inline Project ExampleProject(const std::string& name) {
    Project project;
    NewProject(project);
    ReadProjectFile(std::string(BRENVALE_SOURCE_DIR) + "/examples/" + name + ".brv", project);
    return project;
}

}  // namespace brenvale::test
