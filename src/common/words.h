#pragma once

#include <string>
#include <string_view>

namespace brenvale {

// The n-th word (n <= 0 counts as 1) of a line whose words are separated by the space
// character only; empty when the line has fewer words.
std::string NthWord(std::string_view line, int n);

// The n-th word as a number: 0 when missing; a word that does not convert raises
// "Can not assign a double from " + word + " ".
double NthWordAsNumber(std::string_view line, int n);

// A loose test used to pick number lines out of a report: sign, point or digit first, then
// points and digits only (no exponent).
bool LooksNumeric(std::string_view word);

}  // namespace brenvale
