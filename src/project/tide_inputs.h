#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/grid_row.h"

namespace brenvale {

class LineReader;

struct ProjectData;

// The bay-side parts beyond the cosine, as the user typed them. A project that leaves them all
// as they are uses the cosine alone, and its file does not mention them.
struct TideInputs {
    bool UseTable = false;          // the tide table instead of the cosine
    std::vector<GridRow> Table;     // time (hr), level (ft or m)
    std::string Station;            // NOAA id or name; empty: no predicted tide
    std::string StationStart;       // the run's time 0 as an ISO time ("2023-08-29T00:00Z")
    std::string Datum = "MLLW";     // MLLW or MSL
    std::string DatumOffset = "0";  // from the station's datum up to the project's datum
    std::string SeaLevel;           // "" none, "typed" or "usace"
    std::string SeaLevelValue;      // the typed change
    std::string SeaLevelCurve = "intermediate";
    std::string SeaLevelRate;  // the local historic rate (ft/yr or m/yr)
    std::string SeaLevelFrom;  // base year
    std::string SeaLevelTo;    // target year
    std::string Shift = "0";   // hours the tide's time 0 moves later
};

// True when nothing beyond the cosine is chosen or typed.
bool IsCosineOnly(const TideInputs& tide);

// The file's tide section: "[Tide]", one "Key=value" line per input that differs from its
// default ("TableRows=N" followed by N rows "time level"), "[End]". Nothing for IsCosineOnly.
std::vector<std::string> TideSectionLines(const TideInputs& tide);

// Reads the section whose "[Tide]" line is the reader's next line into tide, through its
// "[End]" line. Raises "Unknown tide option
// \"KEY\" in line N of \"FILE\"" for a key this program does not know (a file of a later
// version), "Unexpected end of file \"FILE\": the tide table has N of M rows" and "The tide
// section of \"FILE\" has no [End] line".
void ReadTideSection(LineReader& lines, TideInputs& tide, const std::string& fileName);

// Converts the texts into data.Tide (null for IsCosineOnly): the table's numbers, the time 0,
// the datum and its offset, the sea-level change (typed, or the USACE curve's change between
// the years), the shift. Raises "Input Error: Tide table row N", "Input Error: Tide time 0",
// "Input Error: Tide datum", "Input Error: Station datum offset", "Input Error: Sea-level
// change", "Input Error: Sea-level curve", "Input Error: Sea-level rate", "Input Error:
// Sea-level base year", "Input Error: Sea-level target year", "Input Error: Tide shift". The
// station itself is looked up by AttachTideStation, when a run needs it.
void CollectTideInputs(const TideInputs& tide, ProjectData& data);

// Finds the chosen station among the reference stations and gives data.Tide its predictor.
// Raises "Input Error: Tide station: MESSAGE" (no such station, data file missing).
void AttachTideStation(const TideInputs& tide, ProjectData& data);

}  // namespace brenvale
