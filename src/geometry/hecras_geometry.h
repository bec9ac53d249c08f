#pragma once

#include <string>

#include "geometry/double_list.h"
#include "geometry/vert_list.h"

namespace brenvale {

// Reads a river model's bridge from its plain-text files, read only: the project file (.prj)
// names the current plan, the plan names the geometry file, and the geometry file holds the
// cross-sections and the bridges/culverts. Lines are searched in upper case.
class THECRasGeometry {
  public:
    // Follows the chain from the project file and lists the bridges/culverts of the geometry.
    // Raises "Can not find the project file: NAME", "Can not find the current plan information
    // in project file", "Can not find the current plan file: NAME", "Can not find the geom file
    // information in plan file: NAME", "Can not find the geometry file: NAME", and the number
    // conversion messages of the lines it reads. A plan or geometry file name is tried as
    // formed, then matched ignoring letter case in its folder.
    explicit THECRasGeometry(const std::string& projectFile);

    // The Index-th bridge/culvert (1-based, counting "BRIDGE CULVERT" lines in file order):
    // DeckHigh (station, high chord) and DeckLow (station, low chord) of its downstream deck,
    // and Section (station, elevation) of the next cross-section in the file. The lists are
    // cleared first. Raises "Can not find the bridge/culvert data in : NAME" and "Can not find
    // the downstream section".
    void ReadBridge(int index, TVertList& deckHigh, TVertList& deckLow, TVertList& section) const;

    std::string ProjectFile;
    std::string PlanFile;
    std::string GeometryFile;
    // The river station of each bridge/culvert, in file order.
    TDoubleList BridgeStations;

  private:
    void ResolveFiles();
    void ScanGeometry();
};

}  // namespace brenvale
