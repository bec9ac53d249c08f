#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brenvale {

// The n-th word (n <= 0 counts as 1) of a line whose words are separated by the space
// character only; empty when the line has fewer words.
std::string NthWord(std::string_view line, int n);

// The n-th word as a number: 0 when missing; a word that does not convert raises
// "Can not assign a double from " + word + " " (the word as MessageExcerpt quotes it).
double NthWordAsNumber(std::string_view line, int n);

// The n-th word as an integer: 0 when missing; a word that is not a (32-bit) integer raises
// "Can not assign an interger from " + word + " " (the word as MessageExcerpt quotes it).
int NthWordAsInteger(std::string_view line, int n);

// The words of a line separated by blanks (spaces or tabs), for the integer fields of the file
// formats.
std::vector<std::string> BlankSeparatedWords(std::string_view line);

// The number of words (maximal runs of characters other than the space character).
int WordCount(std::string_view text);

// A loose test used to pick number lines out of a report: sign, point or digit first, then
// points and digits only (no exponent).
bool LooksNumeric(std::string_view word);

}  // namespace brenvale
