#pragma once

#include <string>
#include <vector>

#include "geometry/double_list.h"
#include "geometry/vert_list.h"

namespace brenvale {

class HecRasLines;

// Reads a river model's bridge from its plain-text files, read only: the project file (.prj)
// names the current plan, the plan names the geometry file, and the geometry file holds the
// cross-sections and the bridges/culverts. Keys are matched ignoring letter case; every text
// taken from the files keeps the files' own case. The geometry is read as records: a keyword
// counts only at the start of a line and belongs to the node whose header it follows; titles
// and descriptions are text, whatever words they hold.
class THECRasGeometry {
  public:
    // Follows the chain from the project file and lists the bridges/culverts of the geometry.
    // Raises "Can not find the project file: NAME", "Can not find the current plan information
    // in project file", "Can not find the current plan file: NAME", "Can not find the geom file
    // information in plan file: NAME", "Can not find the geometry file: NAME", and the number
    // conversion messages of the lines it reads. A plan or geometry file name is tried as
    // formed, then matched ignoring letter case in its folder. A block of points the geometry
    // ends inside raises "Unexpected end of file \"NAME\": the #Sta/Elev block has N of M
    // lines", a count that is not a whole number of 0 or more "Invalid point count in the
    // #Sta/Elev block of \"NAME\": \"TEXT\"". A text that is not a number is named with its
    // file and line ("NAME, line N: ").
    explicit THECRasGeometry(const std::string& projectFile);

    // The Index-th bridge/culvert (1-based, counting the lines that start with "BRIDGE CULVERT" in
    // file order): DeckHigh (station, high chord) and DeckLow (station, low chord) of its
    // downstream deck, and Section (station, elevation) of the next cross-section in the file. The
    // lists are cleared first. Raises "Can not find the bridge/culvert data in : NAME", "Can not
    // find the downstream section", and for the deck (block "bridge deck", a missing count being 0)
    // and the section (block "#Sta/Elev") the end-of-file and point count messages above.
    void ReadBridge(int index, TVertList& deckHigh, TVertList& deckLow, TVertList& section) const;

    std::string ProjectFile;
    std::string PlanFile;
    std::string GeometryFile;
    // The river station of each bridge/culvert, in file order.
    TDoubleList BridgeStations;
    // The river and reach of each bridge/culvert, as the last "River Reach=" line before it
    // names them (empty before any).
    struct RiverReach {
        std::string River;
        std::string Reach;
    };
    std::vector<RiverReach> BridgeReaches;

  private:
    void ResolveFiles();
    void ScanGeometry();
    void ScanLines(HecRasLines& lines);
};

}  // namespace brenvale
