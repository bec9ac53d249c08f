/*
 * Turns typed text into numbers without consulting the locale. Both number paths trim spaces and
 * tabs, convert with std::from_chars, and accept a result only when it used up the whole text. The
 * Try functions report failure as an empty optional; the Parse functions call them and raise a
 * message quoting the untrimmed input instead.
 */
#include "common/number_parse.h"

#include <charconv>
#include <cmath>

#include "common/error.h"
#include "common/text_tools.h"

namespace brenvale {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?
bool IsPlainDecimal(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    size_t intDigits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++intDigits;
    }
    size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++fracDigits;
        }
    }
    // A lone sign or point has no digit on either side and is refused, while "5." and ".5" pass.
    if (intDigits == 0 && fracDigits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) {
            return false;
        }
    }
    return i == s.size();
}

}  // namespace

std::optional<double> TryParseDouble(std::string_view text) {
    std::string_view s = TrimOf(text, " \t");
    if (!IsPlainDecimal(s)) {
        return std::nullopt;
    }
    bool negative = false;
    // IsPlainDecimal guarantees at least one character, so s[0] exists. std::from_chars takes no
    // leading plus, so the sign is removed here and applied at the end.
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    double value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // A well-formed text can still be out of range: 1e400 sets ec and gives nothing, not infinity.
    if (result.ec != std::errc() || result.ptr != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double ParseDouble(std::string_view text) {
    const auto value = TryParseDouble(text);
    if (!value) {
        RaiseMessage("\"" + MessageExcerpt(text) + "\" is not a valid floating point value");
    }
    return *value;
}

std::optional<int> TryParseInteger(std::string_view text) {
    std::string_view s = TrimOf(text, " \t");
    if (!s.empty() && s[0] == '+') {
        s.remove_prefix(1);
        // Without this test "+-5" would become "-5" and convert.
        if (!s.empty() && s[0] == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    // "12.5" stops at the point, so ptr falls short of the end and the text is refused.
    if (s.empty() || result.ec != std::errc() || result.ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

int ParseInteger(std::string_view text) {
    const auto value = TryParseInteger(text);
    if (!value) {
        RaiseMessage("\"" + MessageExcerpt(text) + "\" is not a valid integer value");
    }
    return *value;
}

bool IsBlank(std::string_view text) {
    // A tab makes the text not blank; an empty text is blank.
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace brenvale
