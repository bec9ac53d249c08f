/*
 * Holds a model file whole in memory and deals it out line by line, then picks counts and
 * fixed-width numbers out of those lines. Each move forward goes through Next, so next_ and line_
 * stay in step and an error can name its line. The lines are views into text_, so they must not
 * outlive the reader.
 */
#include "geometry/hecras_text.h"

#include <algorithm>

#include "common/error.h"
#include "common/number_parse.h"
#include "common/safe_file.h"
#include "common/text_tools.h"

namespace brenvale {

HecRasLines::HecRasLines(const std::string& fileName)
    : fileName_(fileName), text_(ReadWholeFile(fileName)) {}

std::string_view HecRasLines::Next() {
    if (AtEnd()) {
        return {};
    }
    const std::string_view text(text_);
    // The last line may lack a line end; the search then gives npos, which is cut back to the text
    // size. next_ ends one past the size, which AtEnd still takes as the end.
    const size_t end = std::min(text.find_first_of("\r\n", next_), text.size());
    const std::string_view line = text.substr(next_, end - next_);
    ++line_;
    next_ = end + 1;
    // CR LF is one line end: without this step its LF would be read as an extra empty line and the
    // line numbers would run ahead.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') {
        ++next_;
    }
    return line;
}

std::string_view HecRasLines::NextRecord() {
    std::string_view line = Next();
    // A loop, because another description can follow at once. A description that is not closed
    // runs to the end of the file and gives an empty line.
    while (StartsWith(line, "BEGIN DESCRIPTION:")) {
        while (!AtEnd() && !StartsWith(Next(), "END DESCRIPTION:")) {
        }
        line = Next();
    }
    return line;
}

std::string_view HecRasLines::NextOfBlock(long long read, long long count, const char* block) {
    if (AtEnd()) {
        RaiseMessage("Unexpected end of file \"" + fileName_ + "\": the " + block + " block has " +
                     std::to_string(read) + " of " + std::to_string(count) + " lines");
    }
    return Next();
}

void HecRasLines::SkipBlock(long long count, const char* block) {
    for (long long i = 0; i < count; ++i) {
        NextOfBlock(i, count, block);
    }
}

void HecRasLines::RaiseAtLine(long long line, const std::string& message) const {
    // Only the conversion messages lack their place; the model's own messages keep their words.
    const bool conversion = message.find(" is not a valid ") != std::string::npos ||
                            message.rfind("Can not assign ", 0) == 0;
    // A message that already names the file passes unchanged, so nested AtLine calls do not add
    // the place twice.
    if (!conversion || message.find(fileName_) != std::string::npos) {
        RaiseMessage(message);
    }
    RaiseMessage(fileName_ + ", line " + std::to_string(line) + ": " + message);
}

void HecRasLines::Skip(long long count) {
    for (long long i = 0; i < count && !AtEnd(); ++i) {
        Next();
    }
}

namespace {

bool SameLetter(char a, char b) {
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    return upper(a) == upper(b);
}

}  // namespace

bool Contains(std::string_view line, std::string_view key) {
    return std::search(line.begin(), line.end(), key.begin(), key.end(), SameLetter) != line.end();
}

bool StartsWith(std::string_view line, std::string_view key) {
    return line.size() >= key.size() &&
           std::equal(key.begin(), key.end(), line.begin(), SameLetter);
}

long long PointCount(const std::string& text, const char* block, const HecRasLines& lines) {
    const auto count = TryParseInteger(text);
    if (!count || *count < 0) {
        RaiseMessage("Invalid point count in the " + std::string(block) + " block of \"" +
                     lines.FileName() + "\": \"" + MessageExcerpt(text) + "\"");
    }
    return *count;
}

long long BlockLines(long long count, int perLine) {
    // With 5 to a line, 5 values give 4 / 5 + 1 = 1 line and 6 give 5 / 5 + 1 = 2.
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
        // The stations start at columns 1, 17, 33, 49 and 65. A blank station skips only its own
        // pair, while a station with a blank elevation raises.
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
