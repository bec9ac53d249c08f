#pragma once

#include <string>

namespace brenvale {

// The report's number format: below 10^(Width - Decimals) in magnitude, fixed notation with
// exactly Decimals decimals; otherwise general notation with at most Width significant digits
// (as printf "%.*G"). Always "." as decimal separator, whatever the locale; no filling spaces.
std::string FormatNumber(int width, int decimals, double x);

}  // namespace brenvale
