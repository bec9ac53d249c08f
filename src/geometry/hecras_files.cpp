#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/error.h"
#include "common/text_tools.h"
#include "geometry/hecras_geometry.h"
#include "geometry/hecras_text.h"

namespace brenvale {

namespace fs = std::filesystem;

namespace {

bool IsFile(const std::string& name) {
    std::error_code ec;
    return !name.empty() && fs::is_regular_file(fs::path(name), ec);
}

// A name as the model files give it; on a file system that tells letter case apart a file
// not found so is looked up in its folder ignoring case (the first such name in sorted order,
// should there be several). Empty when there is none.
std::string ExistingFile(const std::string& name) {
    if (IsFile(name)) {
        return name;
    }
    const fs::path formed(name);
    const std::string wanted = UpperCaseAscii(formed.filename().string());
    const fs::path folder = formed.has_parent_path() ? formed.parent_path() : fs::path(".");
    std::vector<std::string> matches;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (UpperCaseAscii(candidate) == wanted) {
            const std::string full =
                formed.has_parent_path() ? (folder / candidate).string() : candidate;
            if (IsFile(full)) {
                matches.push_back(full);
            }
        }
    }
    if (matches.empty()) {
        return {};
    }
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

// The project's name up to and including the point of its extension; the plan and geometry
// extensions are appended to it. Only the file name's own point counts, so a point in a
// folder name never cuts the path; a name without extension gets one.
std::string NamePrefix(const std::string& projectFile) {
    const size_t slash = projectFile.find_last_of('/');
    const size_t point = projectFile.find_last_of('.');
    if (point == std::string::npos || (slash != std::string::npos && point < slash)) {
        return projectFile + ".";
    }
    return projectFile.substr(0, point + 1);
}

// Trimmed text after the first "=" of the first line holding Key; false at the file's end.
bool FindKeyValue(const std::string& fileName, const char* key, std::string& value) {
    HecRasLines lines(fileName);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Next();
        if (Contains(line, key)) {
            value = Trim(line.substr(line.find('=') + 1));
            return true;
        }
    }
    return false;
}

}  // namespace

THECRasGeometry::THECRasGeometry(const std::string& projectFile) : ProjectFile(projectFile) {
    ResolveFiles();
    ScanGeometry();
}

void THECRasGeometry::ResolveFiles() {
    if (!IsFile(ProjectFile)) {
        RaiseMessage("Can not find the project file: " + ProjectFile);
    }
    const std::string prefix = NamePrefix(ProjectFile);
    std::string planExtension;
    if (!FindKeyValue(ProjectFile, "CURRENT PLAN=", planExtension)) {
        RaiseMessage("Can not find the current plan information in project file");
    }
    PlanFile = prefix + planExtension;
    const std::string plan = ExistingFile(PlanFile);
    if (plan.empty()) {
        RaiseMessage("Can not find the current plan file: " + prefix +
                     MessageExcerpt(planExtension));
    }
    PlanFile = plan;
    std::string geometryExtension;
    if (!FindKeyValue(PlanFile, "GEOM FILE=", geometryExtension)) {
        RaiseMessage("Can not find the geom file information in plan file: " + PlanFile);
    }
    GeometryFile = prefix + geometryExtension;
    const std::string geometry = ExistingFile(GeometryFile);
    if (geometry.empty()) {
        RaiseMessage("Can not find the geometry file: " + prefix +
                     MessageExcerpt(geometryExtension));
    }
    GeometryFile = geometry;
}

}  // namespace brenvale
