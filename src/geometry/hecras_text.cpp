#include "geometry/hecras_text.h"

#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/text_tools.h"

namespace brenvale {

HecRasLines::HecRasLines(const std::string& fileName)
    : lines_(SplitLines(ReadWholeFile(fileName))) {}

std::string HecRasLines::Next() {
    return AtEnd() ? std::string() : UpperCaseAscii(lines_[next_++]);
}

void HecRasLines::Skip(long long count) {
    for (long long i = 0; i < count && !AtEnd(); ++i) {
        ++next_;
    }
}

bool Contains(const std::string& line, const char* key) {
    return line.find(key) != std::string::npos;
}

long long BlockLines(long long count, int perLine) {
    return (count - 1) / perLine + 1;
}

std::string FieldText(const std::string& line, size_t column) {
    if (column < 1 || column >= line.size()) {
        return {};
    }
    return Trim(line.substr(column - 1, 8));
}

double FieldNumber(const std::string& line, size_t column) {
    return ParseDouble(FieldText(line, column));
}

std::vector<std::pair<double, double>> StationElevationPairs(const std::string& line) {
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
