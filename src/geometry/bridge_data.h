#pragma once

#include <string>
#include <vector>

namespace brenvale {

// The stream section and bridge deck grids of the bridge/roadway window hold 500 data rows.
constexpr int BridgeGridRows = 500;

// One data row of the stream section grid, as typed.
struct SectionRowText {
    std::string Station;
    std::string Elevation;
};

// One data row of the bridge deck grid, as typed.
struct DeckRowText {
    std::string Station;
    std::string HighChord;
    std::string LowChord;
};

// The texts of the two grids' data rows: grid row i is element i - 1. A list may be shorter
// than the grid (the missing rows are blank); rows past 500 are never read.
struct BridgeRoadwayTexts {
    std::vector<SectionRowText> Section;
    std::vector<DeckRowText> Deck;
};

// The two tables as numbers, element i - 1 holding row i, with the station cells' texts for
// the messages about them. Stations are expected to rise from left to right; the table
// generation checks it.
struct BridgeData {
    std::vector<double> SectionStation;
    std::vector<double> SectionElevation;
    std::vector<double> DeckStation;
    std::vector<double> HighChord;
    std::vector<double> LowChord;
    std::vector<std::string> SectionStationText;
    std::vector<std::string> DeckStationText;

    int SectionCount() const { return static_cast<int>(SectionStation.size()); }
    int DeckCount() const { return static_cast<int>(DeckStation.size()); }
};

// Converts the rows of each grid down to the first row whose station cell is blank (at most
// 500). A cell that is not a number raises "Input Error: " + the column's name ("Stream
// section station", "Stream section EL.", "Bridge deck station", "Bridge deck hi cord EL.",
// "Bridge deck low chord EL."); a blank elevation or chord beside a station is not a number.
BridgeData CollectBridgeData(const BridgeRoadwayTexts& texts);

}  // namespace brenvale
