#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brenvale {

// The inputs a .brv file holds after its four tables: sections, each a line "[NAME]" followed
// by lines "KEY=VALUE" (the value as typed, up to the line end). A reader that knows only the
// tables stops before them, and a project without such inputs writes none, so its file stays
// as an older program wrote it. A program keeps the sections it does not know and writes them
// back unchanged.
struct KeyedSection {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Values;  // in file order

    // The value of the first KEY, or fallback when the section has none.
    std::string Value(const std::string& key, const std::string& fallback = "") const;
    void Add(const std::string& key, const std::string& value);
};

// The sections of the lines after the tables. Lines before the first section, blank lines and
// lines without "=" are skipped (older programs ignored whatever followed the tables).
std::vector<KeyedSection> ParseKeyedSections(const std::vector<std::string>& lines);

// The sections' lines, each ended with lineEnd.
std::string KeyedSectionsText(const std::vector<KeyedSection>& sections,
                              const std::string& lineEnd);

// A text a section line can carry: without line ends (a value runs to its line's end).
bool FitsKeyedLine(const std::string& text);

}  // namespace brenvale
