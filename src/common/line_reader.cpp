/*
 * Walks through a text with at_, the start of the next line, which only moves forward, while read_
 * counts the lines handed out.
 */
#include "common/line_reader.h"

#include <algorithm>
#include <utility>

namespace brenvale {

LineReader::LineReader(std::string text) : text_(std::move(text)) {
    if (text_.starts_with("\xEF\xBB\xBF")) {
        at_ = 3;
    }
}

std::string LineReader::Next() {
    if (AtEnd()) {
        return {};
    }
    ++read_;
    const std::size_t end = std::min(text_.find_first_of("\r\n", at_), text_.size());
    std::string line = text_.substr(at_, end - at_);
    // CR LF is stepped over as one end: in "A\r\nB" the first end is at 1 and at_ becomes 3. After
    // an unended last line at_ passes the size by one, which AtEnd allows for.
    at_ = end + (end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n' ? 2 : 1);
    return line;
}

std::size_t LineReader::Remaining() const {
    std::size_t count = 0;
    for (std::size_t i = at_; i < text_.size(); ++i) {
        // A CR before an LF is not counted, as its LF will be.
        if (text_[i] == '\n' ||
            (text_[i] == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n'))) {
            ++count;
        }
    }
    const bool unended = !AtEnd() && text_.back() != '\n' && text_.back() != '\r';
    return count + (unended ? 1 : 0);
}

bool LineReader::NextIs(const std::string& text) const {
    return !AtEnd() && text_.compare(at_, text.size(), text) == 0 &&
           (at_ + text.size() == text_.size() || text_[at_ + text.size()] == '\r' ||
            text_[at_ + text.size()] == '\n');
}

}  // namespace brenvale
