#include <string>

#include "common/text_tools.h"
#include "common/words.h"
#include "geometry/hecras_geometry.h"
#include "geometry/hecras_text.h"

namespace brenvale {

namespace {

const char* const NodeKey = "TYPE RM LENGTH";
const char* const BridgeKey = "BRIDGE CULVERT";
const char* const SectionKey = "#STA/ELEV";
const char* const ReachKey = "River Reach=";

// "River Reach=Beaver Creek    ,Kentwood        ": the names after the "=", split at the first
// comma, without the blanks around them.
THECRasGeometry::RiverReach ReachOf(std::string_view line) {
    const std::string_view names = line.substr(line.find('=') + 1);
    const size_t comma = names.find(',');
    if (comma == std::string_view::npos) {
        return {Trim(names), ""};
    }
    return {Trim(names.substr(0, comma)), Trim(names.substr(comma + 1))};
}

// The river station of a node header "Type RM Length L Ch R = 1 ,5.99    ,440,600,400": with
// commas and stars made spaces, word 9 (after the seven header words and the node type). The
// reach length in word 11 must be a number too.
double NodeStation(std::string_view header) {
    const std::string line = ReplaceAll(ReplaceAll(header, ",", " "), "*", " ");
    const double station = NthWordAsNumber(line, 9);
    NthWordAsNumber(line, 11);
    return station;
}

// A cross-section's station-elevation block: its count and values must be numbers and its
// lines present; it and the two lines after it are passed over.
void PassSectionBlock(std::string_view countLine, HecRasLines& lines) {
    const long long count =
        PointCount(NthWord(ReplaceAll(countLine, "=", " "), 2), SectionBlock, lines);
    const long long blockLines = BlockLines(count, 5);
    for (long long i = 0; i < blockLines; ++i) {
        StationElevationPairs(lines.NextOfBlock(i, blockLines, SectionBlock));
    }
    lines.Skip(2);
}

}  // namespace

void THECRasGeometry::ScanGeometry() {
    HecRasLines lines(GeometryFile);
    // Each message names the file and the line where the scan stopped.
    lines.AtLine(0, [&] { ScanLines(lines); });
}

void THECRasGeometry::ScanLines(HecRasLines& lines) {
    std::string_view line;
    RiverReach reach;
    while (!lines.AtEnd()) {
        line = lines.NextRecord();
        if (StartsWith(line, ReachKey)) {
            reach = ReachOf(line);
        }
        // A node header (a keyword counts only at the start of a line, and never in a title or a
        // description, which are text). A node with neither a section nor a bridge (a lateral weir,
        // say) ends at the next header, so a bridge never takes the station of the node before it.
        while (StartsWith(line, NodeKey)) {
            const double station = NodeStation(line);
            line = {};
            while (!lines.AtEnd()) {
                line = lines.NextRecord();
                if (StartsWith(line, NodeKey)) {
                    break;
                }
                if (StartsWith(line, BridgeKey)) {
                    BridgeStations.AddValue(station);
                    BridgeReaches.push_back(reach);
                    break;
                }
                if (StartsWith(line, SectionKey)) {
                    PassSectionBlock(line, lines);
                    break;
                }
            }
        }
    }
}

}  // namespace brenvale
