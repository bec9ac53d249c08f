#pragma once

#include <cstddef>
#include <string>

#include "common/error.h"

namespace brenvale {

// The lines of a file's text in turn (ended by LF, CR LF or a lone CR; a final line end adds no
// empty line; a UTF-8 byte-order mark at the start skipped); past the end every line reads as
// empty. Each line is cut from the text as it is read, so a read that stops early costs no more
// than the text.
class LineReader {
  public:
    explicit LineReader(std::string text);
    std::string Next();
    bool AtEnd() const { return at_ >= text_.size(); }
    // How many lines are left, counted without cutting them.
    std::size_t Remaining() const;
    // Whether the next line is exactly text.
    bool NextIs(const std::string& text) const;
    // The number (from 1) of the line read last; past the end, of the file's last line, so that
    // a message never names a line the file does not have.
    std::size_t LineNumber() const { return read_; }

  private:
    std::string text_;
    std::size_t at_ = 0;
    std::size_t read_ = 0;
};

// Runs read (which reads fileName); an error it raises whose message does not name the file
// already is raised again as "NAME, line N: MESSAGE", N being line() then: the line where the
// read stopped. Every reader of a file with lines says where its error is this way.
template <class Read, class Line>
void ReadNamingLine(const std::string& fileName, Read read, Line line) {
    try {
        read();
    } catch (const BrenvaleError& e) {
        const std::string message = e.what();
        if (message.find(fileName) != std::string::npos) {
            throw;
        }
        RaiseMessage(fileName + ", line " + std::to_string(line()) + ": " + message);
    }
}

}  // namespace brenvale
