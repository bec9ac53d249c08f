#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brenvale {

// Seconds since 1970-01-01 00:00 UTC.
using UtcSeconds = std::int64_t;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day);

// The year of a time, and the time at which that year began (1 January 00:00 UTC).
int UtcYear(UtcSeconds time);
UtcSeconds StartOfYear(int year);

// "2023-08-29T00:06:00Z" (rounded to the second).
std::string FormatUtcTime(UtcSeconds time);

// An ISO 8601 time to the minute or the second ("2023-08-29T00:06", "2023-08-29 00:06:30"),
// with "Z" or an offset ("-05:00", "+0530") or neither (then UTC). Nothing when it is not one.
std::optional<UtcSeconds> TryParseIsoTime(std::string_view text);

// As TryParseIsoTime, raising "WHAT: \"TEXT\" is not a date and time such as
// 2023-08-29T00:00Z".
UtcSeconds ParseIsoTime(std::string_view text, const std::string& what);

}  // namespace brenvale
