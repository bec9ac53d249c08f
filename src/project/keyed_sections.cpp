/*
 * Reads and writes text made of sections, each a "[Name]" line, its content lines and an "[End]"
 * line. ParseKeyedSections and UnendedSection follow the same rules: the parser keeps a last
 * section that has no end line, and the other function gives its name.
 */
#include "project/keyed_sections.h"

namespace brenvale {

namespace {

const char* const EndLine = "[End]";

bool IsSectionStart(const std::string& line) {
    // More than two characters rules out "[]", so a section's name is never empty.
    return line.size() > 2 && line.front() == '[' && line.back() == ']' && line != EndLine;
}

}  // namespace

std::string KeyedSection::Value(const std::string& key, const std::string& fallback) const {
    const std::string start = key + "=";
    for (const std::string& line : Lines) {
        // The first match wins, so a key added twice reads as its first value. Only the first "="
        // after the key separates: "a=b=c" gives "b=c" for "a".
        if (line.starts_with(start)) {
            return line.substr(start.size());
        }
    }
    return fallback;
}

void KeyedSection::Add(const std::string& key, const std::string& value) {
    Lines.push_back(key + "=" + value);
}

std::vector<KeyedSection> ParseKeyedSections(const std::vector<std::string>& lines) {
    std::vector<KeyedSection> sections;
    bool inside = false;
    for (const std::string& line : lines) {
        if (inside) {
            if (line == EndLine) {
                inside = false;
            } else {
                // Inside a section even a "[Name]" line is content; only the end line closes it.
                sections.back().Lines.push_back(line);
            }
        } else if (IsSectionStart(line)) {
            sections.push_back({line.substr(1, line.size() - 2), {}});
            inside = true;
        }
    }
    return sections;
}

std::string UnendedSection(const std::vector<std::string>& lines) {
    std::string open;
    for (const std::string& line : lines) {
        // The name doubles as the mark of being inside a section, which works because
        // IsSectionStart accepts no empty name.
        if (!open.empty()) {
            if (line == EndLine) {
                open.clear();
            }
        } else if (IsSectionStart(line)) {
            open = line.substr(1, line.size() - 2);
        }
    }
    return open;
}

std::string KeyedSectionsText(const std::vector<KeyedSection>& sections,
                              const std::string& lineEnd) {
    std::string text;
    for (const KeyedSection& section : sections) {
        text += "[" + section.Name + "]" + lineEnd;
        for (const std::string& line : section.Lines) {
            text += line + lineEnd;
        }
        text += EndLine + lineEnd;
    }
    return text;
}

bool FitsKeyedLine(const std::string& text) {
    // A line break inside a value would be read back as two lines.
    return text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace brenvale
