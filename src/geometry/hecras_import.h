#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry/bridge_data.h"
#include "geometry/hecras_geometry.h"

namespace brenvale {

// The station dialog's texts.
inline const char* const StationDialogCaption = "Pick River Station";
inline const char* const StationDialogLabel = "Select Bridge Station:";
inline const char* const HecRasProjectFilter = "HECRAS project file: *.prj|*.prj";

// The entries the station dialog lists: each bridge station as FormatNumberTrimmed(12, 4),
// in file order.
std::vector<std::string> BridgeStationChoices(const THECRasGeometry& geometry);

// A bridge of the station dialog: its river, reach and station (as BridgeStationChoices gives
// it), and its number for ImportBridgeTexts.
struct BridgeChoice {
    std::string River;
    std::string Reach;
    std::string Station;
    int Index = 0;
};
// Every bridge in file order, which groups them by river and reach as the model does.
std::vector<BridgeChoice> BridgeChoices(const THECRasGeometry& geometry);

// The bridge an import reads when nobody has to choose: raises "No bridge found!" for a
// geometry without bridges/culverts, gives 1 for a geometry with one, and nothing when there
// are several (the engineer then picks one of BridgeStationChoices).
std::optional<int> BridgeWithoutChoice(const THECRasGeometry& geometry);

// The 1-based bridge at a chosen river station (the first station within 0.0005), or 0 when
// no bridge lies there.
int BridgeIndexAtStation(const THECRasGeometry& geometry, double riverStation);

// The bridge an import reads without a dialog: the only one, or the one at the river station
// given (a number as typed), the choice being named by option ("--station"). Raises "several
// bridges; choose one with OPTION: CHOICES" when none is given and there are several, "Input
// error" for a station that is not a number and "no bridge at river station RS; choose one
// with OPTION: CHOICES" when no bridge lies there (CHOICES: BridgeStationChoices joined by ", ").
int ChosenBridge(const THECRasGeometry& geometry, const std::optional<std::string>& station,
                 const std::string& option);

// Reads the Index-th bridge and gives the grids' texts: section rows (station, elevation) and
// deck rows (station, high chord, low chord), each as FormatNumber(10, 2). A section or deck
// longer than the grids raises "Too many rows for the stream section table: N (at most 500)"
// or "Too many rows for the bridge deck table: N (at most 500)".
BridgeRoadwayTexts ImportBridgeTexts(const THECRasGeometry& geometry, int index);

}  // namespace brenvale
