/*
 * Turns doubles into text with std::to_chars, which ignores the locale, so the decimal sign is a
 * point on every machine. FormatNumber chooses between fixed and general notation, and the trimmed
 * form and the station label are built on it.
 */
#include "common/number_format.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace brenvale {

std::string FormatNumber(int width, int decimals, double x) {
    // Fixed notation holds below ten to the power width - decimals: with 12 and 4 that is
    // 100000000. From there on width is the number of significant digits.
    double limit = 1;
    for (int i = 0; i < width - decimals; ++i) {
        limit *= 10;
    }
    std::array<char, 400> buffer{};
    std::to_chars_result result;
    const bool fixed = std::fabs(x) < limit;
    if (fixed) {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                               std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    } else {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                               std::chars_format::general, width < 1 ? 1 : width);
    }
    std::string text(buffer.data(), result.ptr);
    // NaN and infinity are never below the limit, so they also end here and print in capitals.
    if (!fixed) {
        for (char& c : text) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return text;
}

std::string FormatNumberTrimmed(int width, int decimals, double x) {
    std::string text = FormatNumber(width, decimals, x);
    const bool hasPoint = text.find('.') != std::string::npos;
    const bool hasExponent = text.find_first_of("eE") != std::string::npos;
    // Zeros may go only after a point and without an exponent: 2.500 becomes 2.5 and 3.000 becomes
    // 3, while 100 keeps its zeros.
    if (hasPoint && !hasExponent) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    std::erase(text, ' ');
    return text.empty() ? "0" : text;
}

std::string ShortestNumber(double x) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatStationLabel(double x) {
    const double sign = x >= 0 ? 1 : -1;
    // Splits x into whole hundreds and a rest, with a nudge away from zero so that 99.9995 counts
    // as one hundred. 1200 has rest 0 and gives "12", 1250 gives "+50", 1205 gives "+05" and -1250
    // gives "-50".
    const double hundreds = std::trunc((x + sign * 0.001) / 100);
    const double rest = x - 100 * hundreds;
    if (std::fabs(rest) < 1) {
        // nearbyint rounds halves to even; adding 0 turns a negative zero into "0".
        const double whole = std::nearbyint((x + 0.001) / 100) + 0.0;
        return FormatNumber(40, 0, whole);
    }
    const std::string digits = FormatNumberTrimmed(10, 2, std::fabs(rest));
    if (rest >= 9.9) {
        return "+" + digits;
    }
    if (rest <= -9.9) {
        return "-" + digits;
    }
    return (rest >= 0 ? "+0" : "-0") + digits;
}

}  // namespace brenvale
