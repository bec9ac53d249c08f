#include "geometry/hecras_text.h"

#include <algorithm>

#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/text_tools.h"

namespace brenvale {

// Every line is searched in upper case: the whole text is turned once.
HecRasLines::HecRasLines(const std::string& fileName)
    : text_(UpperCaseAscii(ReadWholeFile(fileName))) {}

std::string_view HecRasLines::Next() {
    if (AtEnd()) {
        return {};
    }
    const std::string_view text(text_);
    const size_t end = std::min(text.find_first_of("\r\n", next_), text.size());
    const std::string_view line = text.substr(next_, end - next_);
    next_ = end + 1;
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
        ++next_;
    }
    return line;
}

void HecRasLines::Skip(long long count) {
    for (long long i = 0; i < count && !AtEnd(); ++i) {
        Next();
    }
}

bool Contains(std::string_view line, std::string_view key) {
    return line.find(key) != std::string_view::npos;
}

long long BlockLines(long long count, int perLine) {
    return (count - 1) / perLine + 1;
}

std::string FieldText(std::string_view line, size_t column) {
    if (column < 1 || column >= line.size()) {
        return {};
    }
    return Trim(line.substr(column - 1, 8));
}

double FieldNumber(std::string_view line, size_t column) {
    return ParseDouble(FieldText(line, column));
}

std::vector<std::pair<double, double>> StationElevationPairs(std::string_view line) {
    std::vector<std::pair<double, double>> pairs;
    for (size_t p = 1; p <= 5; ++p) {
        const size_t column = 16 * p - 15;
        if (FieldText(line, column).empty()) {
            continue;
        }
        const double station = FieldNumber(line, column);
        pairs.emplace_back(station, FieldNumber(line, column + 8));
    }
    return pairs;
}

}  // namespace brenvale
