/*
 * Text helpers that work on bytes and do not depend on the locale, for replacing, searching,
 * trimming and shortening. TrimOf and WithoutByteOrderMark return views into the caller's text,
 * which must outlive them; the other string results are copies.
 */
#include "common/text_tools.h"

namespace brenvale {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position without moving pos forward, and the loop
    // would never end.
    if (from.empty()) {
        return std::string(text);
    }
    std::string result;
    size_t pos = 0;
    while (true) {
        const size_t found = text.find(from, pos);
        if (found == std::string_view::npos) {
            break;
        }
        result.append(text.substr(pos, found - pos));
        result.append(to);
        // The search resumes after the match in text, so inserted text is not searched again:
        // replacing "a" by "aa" ends.
        pos = found + from.size();
    }
    result.append(text.substr(pos));
    return result;
}

int LastPosition(std::string_view sub, std::string_view text) {
    if (sub.empty()) {
        return 0;
    }
    int last = 0;
    size_t pos = 0;
    while (true) {
        const size_t found = text.find(sub, pos);
        if (found == std::string_view::npos) {
            return last;
        }
        // Positions count from 1, which leaves 0 for not found.
        last = static_cast<int>(found) + 1;
        pos = found + sub.size();
    }
}

std::string UpperCaseAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

std::string Trim(std::string_view text) {
    // Control characters count as blanks too. The cast keeps bytes from 0x80 up, negative where
    // char is signed, from being trimmed.
    const auto isSpace = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    size_t first = 0;
    size_t last = text.size();
    while (first < last && isSpace(text[first])) {
        ++first;
    }
    while (last > first && isSpace(text[last - 1])) {
        --last;
    }
    return std::string(text.substr(first, last - first));
}

std::string_view TrimOf(std::string_view text, std::string_view blanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::string MessageExcerpt(std::string_view text, int maxCharacters) {
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only bytes that start a UTF-8 character are counted, and the cut falls just before one,
        // so no character is split: with a limit of 3, "abcd" gives "abc...".
        if (!continues(text[i]) && ++characters > maxCharacters) {
            return std::string(text.substr(0, i)) + "...";
        }
    }
    return std::string(text);
}

}  // namespace brenvale
