#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenvale {

// Locale-free conversion of a typed number. Surrounding spaces and tabs are dropped; the rest
// must be a plain decimal number with an optional sign and exponent (no inf, nan, hex or
// comma decimals). Returns nothing when the text does not convert.
std::optional<double> TryParseDouble(std::string_view text);

// As TryParseDouble, but a text that does not convert raises
// "\"TEXT\" is not a valid floating point value" (TEXT as MessageExcerpt quotes it).
double ParseDouble(std::string_view text);

// Optional sign and decimal digits, surrounding spaces and tabs dropped, 32-bit range.
std::optional<int> TryParseInteger(std::string_view text);

// As TryParseInteger, raising "\"TEXT\" is not a valid integer value" (TEXT as
// MessageExcerpt quotes it).
int ParseInteger(std::string_view text);

// True when nothing remains after removing every space character.
bool IsBlank(std::string_view text);

}  // namespace brenvale
