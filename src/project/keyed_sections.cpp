#include "project/keyed_sections.h"

namespace brenvale {

namespace {

const char* const EndLine = "[End]";

bool IsSectionStart(const std::string& line) {
    return line.size() > 2 && line.front() == '[' && line.back() == ']' && line != EndLine;
}

}  // namespace

std::string KeyedSection::Value(const std::string& key, const std::string& fallback) const {
    const std::string start = key + "=";
    for (const std::string& line : Lines) {
        if (line.starts_with(start)) {
            return line.substr(start.size());
        }
    }
    return fallback;
}

void KeyedSection::Add(const std::string& key, const std::string& value) {
    Lines.push_back(key + "=" + value);
}

void KeyedSectionParser::Add(const std::string& line) {
    if (Inside) {
        if (line == EndLine) {
            Inside = false;
        } else {
            Sections.back().Lines.push_back(line);
        }
    } else if (IsSectionStart(line)) {
        Sections.push_back({line.substr(1, line.size() - 2), {}});
        Inside = true;
    }
}

std::vector<KeyedSection> ParseKeyedSections(const std::vector<std::string>& lines) {
    KeyedSectionParser parser;
    for (const std::string& line : lines) {
        parser.Add(line);
    }
    return parser.Sections;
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
    return text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace brenvale
