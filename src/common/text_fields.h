#pragma once

#include <string>

namespace brenvale {

// s cut to Width characters, or filled with spaces on the right up to Width.
std::string PadRight(const std::string& s, int width);

// s centred in Width characters, an odd spare space going to the right; cut when longer.
std::string CenterText(const std::string& s, int width);

// The number as FormatNumber(width, decimals) writes it, centred in fieldWidth characters: a
// column of the reports.
std::string CenteredNumber(int width, int decimals, double x, int fieldWidth);

// "*", s centred, "*": a line of exactly Width characters (s unchanged when too long).
std::string StarBanner(int width, const std::string& s);

}  // namespace brenvale
