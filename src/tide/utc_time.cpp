/*
 * Converts between ISO 8601 texts and whole seconds since 1970, using integer calendar arithmetic
 * and no system time zone. Parsing reads digits at fixed positions, checks each part's range, then
 * turns the date into days and adds the time of day. Formatting goes the other way: it finds the
 * year first, then takes whole months and days off what remains. Both directions share the day
 * count and the month lengths, so a change to either affects both.
 */
#include "tide/utc_time.h"

#include <cstdio>

#include "common/error.h"

namespace brenvale {

namespace {

constexpr UtcSeconds SecondsPerDay = 86400;

// Reads exactly `count` digits at `pos`; nothing when they are not all digits.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
    if (pos + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000 has a 29 February, 1900 has not. The
    // month must already be 1 to 12, since it indexes the array.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The zone at the end of a time: "Z", "+HH:MM", "-HHMM", "+HH" or nothing (UTC), in seconds.
std::optional<int> ZoneSeconds(std::string_view zone) {
    if (zone.empty() || zone == "Z" || zone == "z") {
        return 0;
    }
    if (zone[0] != '+' && zone[0] != '-') {
        return std::nullopt;
    }
    const int sign = zone[0] == '-' ? -1 : 1;
    const auto hours = Digits(zone, 1, 2);
    std::optional<int> minutes = 0;
    // A three-character zone such as "+05" passes through these branches with the minutes left at
    // 0.
    if (zone.size() == 6 && zone[3] == ':') {
        minutes = Digits(zone, 4, 2);
    } else if (zone.size() == 5) {
        minutes = Digits(zone, 3, 2);
    } else if (zone.size() != 3) {
        return std::nullopt;
    }
    if (!hours || !minutes || *hours > 23 || *minutes > 59) {
        return std::nullopt;
    }
    // The sign covers hours and minutes together: "-0530" gives -(5 * 3600 + 30 * 60) = -19800.
    return sign * (*hours * 3600 + *minutes * 60);
}

}  // namespace

// Years are counted from March, so a leap day falls at the end of its year and shifts no later
// month. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 -
// 719468 = 0.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Days from civil of the proleptic Gregorian calendar, counted in 400-year eras.
    const std::int64_t y = month <= 2 ? year - 1 : year;
    // Division truncates toward zero, so negative years are shifted first: y = -1 belongs to era
    // -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int UtcYear(UtcSeconds time) {
    // Rounds down for times before 1970: -1 second is day -1, not day 0.
    std::int64_t days = time / SecondsPerDay - (time % SecondsPerDay < 0 ? 1 : 0);
    // Dividing by 366 never overstates the distance from 1970, so the loops below correct the
    // guess, upward for later dates and downward for earlier ones.
    int year = static_cast<int>(1970 + days / 366);
    while (DaysFromCivil(year + 1, 1, 1) <= days) {
        ++year;
    }
    while (DaysFromCivil(year, 1, 1) > days) {
        --year;
    }
    return year;
}

UtcSeconds StartOfYear(int year) {
    return DaysFromCivil(year, 1, 1) * SecondsPerDay;
}

std::string FormatUtcTime(UtcSeconds time) {
    const int year = UtcYear(time);
    std::int64_t rest = time - StartOfYear(year);
    int month = 1;
    while (month < 12 && rest >= DaysInMonth(year, month) * SecondsPerDay) {
        rest -= DaysInMonth(year, month) * SecondsPerDay;
        ++month;
    }
    const int day = static_cast<int>(rest / SecondsPerDay) + 1;
    rest %= SecondsPerDay;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", year, month, day,
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return text;
}

std::optional<UtcSeconds> TryParseIsoTime(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    // The separators are tested last: a minute found at position 14 proves that the text has at
    // least 16 characters.
    if (!year || !month || !day || !hour || !minute || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != ' ') || text[13] != ':') {
        return std::nullopt;
    }
    std::size_t pos = 16;
    std::optional<int> second = 0;
    if (pos < text.size() && text[pos] == ':') {
        second = Digits(text, pos + 1, 2);
        pos += 3;
    }
    // With a cut-off seconds part, pos can lie past the end, where substr would throw; hence the
    // min.
    const auto zone = ZoneSeconds(text.substr(std::min(pos, text.size())));
    if (!second || !zone || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month) || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    // The offset is subtracted to reach UTC: 00:06-05:00 becomes 05:06.
    return DaysFromCivil(*year, *month, *day) * SecondsPerDay + *hour * 3600 + *minute * 60 +
           *second - *zone;
}

UtcSeconds ParseIsoTime(std::string_view text, const std::string& what) {
    const auto time = TryParseIsoTime(text);
    if (!time) {
        RaiseMessage(what + ": \"" + std::string(text) +
                     "\" is not a date and time such as 2023-08-29T00:00Z");
    }
    return *time;
}

}  // namespace brenvale
