#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brenvale {

// The lines of a model file (LF, CR LF or CR line ends), handed out in upper case; a line
// stays valid as long as the reader. Reading past the end gives empty lines.
class HecRasLines {
  public:
    explicit HecRasLines(const std::string& fileName);
    bool AtEnd() const { return next_ >= text_.size(); }
    std::string_view Next();
    void Skip(long long count);

  private:
    std::string text_;
    size_t next_ = 0;
};

bool Contains(std::string_view line, std::string_view key);

// Lines needed by a block of Count values, Perline to a line: (Count - 1) div PerLine + 1,
// the division truncating toward zero (so a count of 0 still takes one line).
long long BlockLines(long long count, int perLine);

// A field of the fixed-width number blocks: the 8 characters from 1-based Column, trimmed.
// Only a column before the line's last character holds a field; otherwise the text is empty.
std::string FieldText(std::string_view line, size_t column);
// The field's number; a blank or missing field, or one that is not a number, raises
// "\"TEXT\" is not a valid floating point value".
double FieldNumber(std::string_view line, size_t column);

// The station-elevation pairs of one line of a "#Sta/Elev" block (up to five pairs of 8+8
// characters); a pair is read where its station field is present and not blank.
std::vector<std::pair<double, double>> StationElevationPairs(std::string_view line);

}  // namespace brenvale
