#pragma once

#include <string>

namespace brenvale {

// The report's number format: below 10^(Width - Decimals) in magnitude, fixed notation with
// exactly Decimals decimals; otherwise general notation with at most Width significant digits
// (as printf "%.*G"). Always "." as decimal separator, whatever the locale; no filling spaces.
std::string FormatNumber(int width, int decimals, double x);

// FormatNumber without trailing decimal zeros (nor a point left at the end) when it wrote
// fixed notation, every space removed; "0" rather than an empty text. 12.50 -> "12.5".
std::string FormatNumberTrimmed(int width, int decimals, double x);

// The shortest text that reads back to the same double, "." as decimal separator: 0.1 -> "0.1",
// 0.0005 -> "5e-04", 1e21 -> "1e+21".
std::string ShortestNumber(double x);

// An axis label in station style: the number of hundreds at a full hundred ("12" for 1200),
// otherwise the signed remainder within the hundred ("+50", "+05", "-34.56").
std::string FormatStationLabel(double x);

}  // namespace brenvale
