#pragma once

#include <string>
#include <vector>

#include "geometry/bridge_data.h"

namespace brenvale {

// The lines of a .brf file: "SectionCount DeckCount", then the section rows (station, one
// space, elevation) and the deck rows (station, high chord, low chord), each cell's text as
// typed. The counts are those of CollectBridgeData, whose "Input Error: " it raises.
std::vector<std::string> BridgeFileLines(const BridgeRoadwayTexts& texts);

// BridgeFileLines, each ended by CR LF (the line end of the project files).
std::string BridgeFileText(const BridgeRoadwayTexts& texts);

// Writes the .brf file safely: a temporary file renamed over the target.
void WriteBridgeFile(const std::string& fileName, const BridgeRoadwayTexts& texts);

// Reads .brf text (LF, CR LF or CR line ends, a UTF-8 byte-order mark skipped). The first
// line holds the two row counts (words split on spaces and tabs); an unreadable or negative
// count raises "Invalid row counts in the bridge/roadway file: \"LINE\"", a count above 500
// raises "Too many rows in the bridge/roadway file: N (at most 500)", and text that ends
// before the rows the counts announce "Unexpected end of file \"NAME\": the TABLE table has N
// of M rows" (TABLE "stream section" or "bridge deck"), each before any row is read. The row
// lines give their words (split on spaces only) to the cells; a missing word leaves the cell
// empty. With a file name, the messages about the counts begin "NAME, line 1: ".
BridgeRoadwayTexts ReadBridgeText(const std::string& text, const std::string& fileName = "");

// ReadBridgeText of the file's bytes; a file that cannot be read raises its message.
BridgeRoadwayTexts ReadBridgeFile(const std::string& fileName);

}  // namespace brenvale
