#pragma once

#include <string>
#include <string_view>

namespace brenvale {

// Every occurrence of From replaced by To, scanning left to right and going on after the
// inserted text, so occurrences never overlap: ",,," with ",," -> ",0," gives ",0,,".
// Letter case matters; an empty From changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// 1-based position of the last occurrence of Sub, occurrences found from the left without
// overlap; 0 when there is none (or Sub is empty).
int LastPosition(std::string_view sub, std::string_view text);

// The text with the letters a-z turned into A-Z; other bytes stay as they are, whatever the
// locale.
std::string UpperCaseAscii(std::string_view text);

// The text without the spaces, tabs and other control characters (codes up to 32) around it.
std::string Trim(std::string_view text);

// The text without the characters of blanks around it: TrimOf(" 1.5\t", " \t") is "1.5".
std::string_view TrimOf(std::string_view text, std::string_view blanks);

// The text without a UTF-8 byte-order mark at its start, which some editors write.
std::string_view WithoutByteOrderMark(std::string_view text);

// What a message quotes of a text taken from a file: at most MaxCharacters characters of it
// (whole UTF-8 characters, a stray byte counting as one), then "..." when there was more.
std::string MessageExcerpt(std::string_view text, int maxCharacters = 80);

}  // namespace brenvale
