/*
 * Splits text lines into words and turns single words into numbers. The numbered lookups and the
 * count break words at the space character alone, so a tab stays inside a word, while the list of
 * words also breaks at tabs. The numeric lookups fetch their word first and convert it afterwards,
 * which keeps a missing word (0) apart from a malformed one (an error).
 */
#include "common/words.h"

#include <algorithm>

#include "common/error.h"
#include "common/number_parse.h"
#include "common/text_tools.h"

namespace brenvale {

std::string NthWord(std::string_view line, int n) {
    if (n <= 0) {
        n = 1;
    }
    size_t pos = 0;
    int index = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') {
            ++pos;
        }
        if (pos >= line.size()) {
            break;
        }
        size_t end = line.find(' ', pos);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        // Words count from 1 as they are met, so runs of spaces add none: for "a  b" and n = 2,
        // "a" raises index to 1 and "b" to 2, which is returned.
        if (++index == n) {
            return std::string(line.substr(pos, end - pos));
        }
        pos = end;
    }
    return {};
}

double NthWordAsNumber(std::string_view line, int n) {
    const std::string word = NthWord(line, n);
    if (word.empty()) {
        return 0;
    }
    const auto value = TryParseDouble(word);
    if (!value) {
        RaiseMessage("Can not assign a double from " + MessageExcerpt(word) + " ");
    }
    return *value;
}

int NthWordAsInteger(std::string_view line, int n) {
    const std::string word = NthWord(line, n);
    if (word.empty()) {
        return 0;
    }
    const auto value = TryParseInteger(word);
    if (!value) {
        RaiseMessage("Can not assign an interger from " + MessageExcerpt(word) + " ");
    }
    return *value;
}

std::vector<std::string> BlankSeparatedWords(std::string_view line) {
    std::vector<std::string> words;
    size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) {
            return words;
        }
        // The last word has no blank after it; min turns npos into the line's length, and the next
        // search then ends the loop.
        const size_t end = std::min(line.find_first_of(" \t", pos), line.size());
        words.emplace_back(line.substr(pos, end - pos));
        pos = end;
    }
}

int WordCount(std::string_view text) {
    int count = 0;
    bool inWord = false;
    for (const char c : text) {
        if (c == ' ') {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            ++count;
        }
    }
    return count;
}

bool LooksNumeric(std::string_view word) {
    const std::string trimmed = Trim(word);
    if (trimmed.empty()) {
        return false;
    }
    const char head = trimmed[0];
    if (!(head == '+' || head == '-' || head == '.' || (head >= '0' && head <= '9'))) {
        return false;
    }
    // Looser than a conversion: "1.2.3" and a lone "-" pass, "1e5" does not.
    return trimmed.find_first_not_of(".0123456789", 1) == std::string::npos;
}

}  // namespace brenvale
