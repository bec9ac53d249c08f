#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "project/project.h"
#include "tide/tide_table.h"

namespace brenvale {

// The sections after the tables (each closed by "[End]"): "[Scour]" with "BothDirections=on"
// when flood rows scour the contraction too; a "[Pier]" for each pier type with its texts
// under the keys of PierKeys. They follow the sections of other inputs.
inline constexpr const char* ScourSectionName = "Scour";
inline constexpr const char* BothDirectionsKey = "BothDirections";
inline constexpr const char* PierSectionName = "Pier";

struct PierKey {
    const char* name;
    std::string PierInputs::*text;
    const char* field;  // as the input errors name it
};

// Name, Width, Length, Shape, Angle, Count, Bed.
const std::vector<PierKey>& PierKeys();

// The scour option's and the pier types' lines as the file stores them (line ends in a text
// left as they are), which the snapshot compares.
std::vector<std::string> ScourSectionLines(const ProjectInputs& inputs);

// The largest project file this program could have written, with room to spare: 64 lines of
// typed text (the 15 lines before the tables, the tide section's keys) of up to a text field's
// 32,767 bytes; a line per row of the four tables and of the tide table (1,000 + 3 x 200 +
// 100,000) of two cells of up to 128 bytes; the scour section and 100 pier types of 9 lines of
// up to 256 bytes. A larger file is refused by its size before it is read: "The file \"NAME\"
// is too large for a project file: SIZE bytes (at most LARGEST)".
inline constexpr std::size_t LargestProjectFile =
    64 * (32767 + 2) +
    (HydrographCapacity + 3 * TableCapacity + TideTableCapacity) * (2 * 128 + 3) +
    (100 * 9 + 3) * (256 + 2);

// Reads a .brv file (with or without the scour line, any line ends, a UTF-8 byte-order mark
// skipped) into the inputs and the choices, row counts and table values of the data, then
// takes the snapshot. An error stops the read; whatever was read before it stays. A file that
// ends before the rows a count announces raises "Unexpected end of file \"NAME\": the TABLE
// table has N of M rows" (NAME as given, TABLE "stream hydrograph", "tidal basin", "bridge
// opening" or "roadway profile"). A file whose line 2 is no whole number is not a project
// ("NAME, line 2: not a project file (...)"); one that ends before its row counts raises
// "Unexpected end of file \"NAME\" after line N, before the table row counts", and one that
// ends inside a section "The SECTION section of \"NAME\" has no [End] line".
void ReadProjectFile(const std::string& fileName, Project& project);
void ReadProjectText(const std::string& text, Project& project, const std::string& fileName = "");
// As ReadProjectFile, but an error's message names the file and the line where the read stopped:
// "NAME, line N: MESSAGE".
void ReadProjectFileNamingLine(const std::string& fileName, Project& project);

// The .brv text of a project whose inputs were just collected (lines end with CR LF).
// A scour text holding a comma, which the scour line cannot carry, raises its input error.
std::string ProjectFileText(const Project& project);

// Writes the .brv file safely (temporary file renamed over the target).
void WriteProjectFile(const std::string& fileName, const Project& project);

}  // namespace brenvale
