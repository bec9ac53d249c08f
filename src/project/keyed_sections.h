#pragma once

#include <string>
#include <vector>

namespace brenvale {

// The inputs a .brv file holds after its four tables: sections, each a line "[NAME]", its
// lines (mostly "KEY=VALUE", the value as typed up to the line end) and a line "[End]". A
// reader that knows only the tables stops before them, and a project without such inputs
// writes none, so its file stays as an older program wrote it. A program keeps the sections
// it does not know line for line and writes them back first, in their order.
struct KeyedSection {
    std::string Name;
    std::vector<std::string> Lines;  // between "[NAME]" and "[End]", as in the file

    // The value of the first line "KEY=...", or fallback when the section has none.
    std::string Value(const std::string& key, const std::string& fallback = "") const;
    void Add(const std::string& key, const std::string& value);
};

// The sections of the lines after the tables. Lines outside a section are skipped (older
// programs ignored whatever followed the tables); a section the file ends in ends there.
std::vector<KeyedSection> ParseKeyedSections(const std::vector<std::string>& lines);

// The name of the section the lines end in, before its "[End]" line: a file cut short there.
// Empty when every section is closed.
std::string UnendedSection(const std::vector<std::string>& lines);

// The sections' lines with their "[NAME]" and "[End]", each ended with lineEnd.
std::string KeyedSectionsText(const std::vector<KeyedSection>& sections,
                              const std::string& lineEnd);

// A text a section line can carry: without line ends (a value runs to its line's end).
bool FitsKeyedLine(const std::string& text);

}  // namespace brenvale
