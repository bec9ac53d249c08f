#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/error.h"

namespace brenvale {

// The lines of a model file (LF, CR LF or CR line ends), in the file's own letter case; a
// line stays valid as long as the reader. Reading past the end gives empty lines.
class HecRasLines {
  public:
    explicit HecRasLines(const std::string& fileName);
    const std::string& FileName() const { return fileName_; }
    bool AtEnd() const { return next_ >= text_.size(); }
    std::string_view Next();
    // The next line that can start a record: the text of a description ("BEGIN DESCRIPTION:"
    // to "END DESCRIPTION:", both included) is passed over whole, so nothing in it reads as a
    // keyword.
    std::string_view NextRecord();
    // Passes over Count lines of a block of points; a file that ends first raises
    // "Unexpected end of file \"NAME\": the BLOCK block has N of Count lines".
    void SkipBlock(long long count, const char* block);
    // The next line of a block of Count lines of which Read are read: the same error at the end.
    std::string_view NextOfBlock(long long read, long long count, const char* block);
    void Skip(long long count);
    // The number (from 1) of the line read last.
    long long LineNumber() const { return line_; }
    // Runs read; a conversion error (a text that is not a number) is raised again as "NAME, line
    // N: MESSAGE", N the line given, or the line read last when 0. The model's other messages
    // ("Can not find ...", the counts, the ends of blocks) stand as they are.
    template <typename Read>
    void AtLine(long long line, Read read) const {
        try {
            read();
        } catch (const BrenvaleError& e) {
            RaiseAtLine(line == 0 ? line_ : line, e.what());
        }
    }

  private:
    [[noreturn]] void RaiseAtLine(long long line, const std::string& message) const;

    std::string fileName_;
    std::string text_;
    size_t next_ = 0;
    long long line_ = 0;
};

// The blocks named in the messages about them.
inline const char* const SectionBlock = "#Sta/Elev";
inline const char* const DeckBlock = "bridge deck";

// Whether the line holds the key (written in upper case), ignoring letter case.
bool Contains(std::string_view line, std::string_view key);
// Whether the line starts with the key (written in upper case), ignoring letter case.
bool StartsWith(std::string_view line, std::string_view key);

// A point count of a block: Text must be a whole number of 0 or more, else "Invalid point count
// in the BLOCK block of \"NAME\": \"TEXT\"".
long long PointCount(const std::string& text, const char* block, const HecRasLines& lines);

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
