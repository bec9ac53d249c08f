#include "project/keyed_sections.h"

namespace brenvale {

std::string KeyedSection::Value(const std::string& key, const std::string& fallback) const {
    for (const auto& [k, v] : Values) {
        if (k == key) {
            return v;
        }
    }
    return fallback;
}

void KeyedSection::Add(const std::string& key, const std::string& value) {
    Values.emplace_back(key, value);
}

std::vector<KeyedSection> ParseKeyedSections(const std::vector<std::string>& lines) {
    std::vector<KeyedSection> sections;
    for (const std::string& line : lines) {
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            sections.push_back({line.substr(1, line.size() - 2), {}});
            continue;
        }
        const size_t equals = line.find('=');
        if (!sections.empty() && equals != std::string::npos && equals > 0) {
            sections.back().Add(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    return sections;
}

std::string KeyedSectionsText(const std::vector<KeyedSection>& sections,
                              const std::string& lineEnd) {
    std::string text;
    for (const KeyedSection& section : sections) {
        text += "[" + section.Name + "]" + lineEnd;
        for (const auto& [key, value] : section.Values) {
            text += key + "=" + value + lineEnd;
        }
    }
    return text;
}

bool FitsKeyedLine(const std::string& text) {
    return text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace brenvale
