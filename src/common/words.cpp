#include "common/words.h"

#include "common/error.h"
#include "common/number_parse.h"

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
        RaiseMessage("Can not assign a double from " + word + " ");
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
        RaiseMessage("Can not assign an interger from " + word + " ");
    }
    return *value;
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
    size_t first = 0;
    size_t last = word.size();
    while (first < last && static_cast<unsigned char>(word[first]) < 33) {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(word[last - 1]) < 33) {
        --last;
    }
    if (first == last) {
        return false;
    }
    const char head = word[first];
    if (!(head == '+' || head == '-' || head == '.' || (head >= '0' && head <= '9'))) {
        return false;
    }
    for (size_t i = first + 1; i < last; ++i) {
        if (!(word[i] == '.' || (word[i] >= '0' && word[i] <= '9'))) {
            return false;
        }
    }
    return true;
}

}  // namespace brenvale
