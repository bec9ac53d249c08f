#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brenvale {

// The lines of a model file, handed out in upper case. Reading past the end gives empty lines.
class HecRasLines {
  public:
    explicit HecRasLines(const std::string& fileName);
    bool AtEnd() const { return next_ >= lines_.size(); }
    std::string Next();
    void Skip(long long count);

  private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

bool Contains(const std::string& line, const char* key);

// Lines needed by a block of Count values, Perline to a line: (Count - 1) div PerLine + 1,
// the division truncating toward zero (so a count of 0 still takes one line).
long long BlockLines(long long count, int perLine);

// A field of the fixed-width number blocks: the 8 characters from 1-based Column, trimmed.
// Only a column before the line's last character holds a field; otherwise the text is empty.
std::string FieldText(const std::string& line, size_t column);
// The field's number; a blank or missing field, or one that is not a number, raises
// "\"TEXT\" is not a valid floating point value".
double FieldNumber(const std::string& line, size_t column);

// The station-elevation pairs of one line of a "#Sta/Elev" block (up to five pairs of 8+8
// characters); a pair is read where its station field is present and not blank.
std::vector<std::pair<double, double>> StationElevationPairs(const std::string& line);

}  // namespace brenvale
