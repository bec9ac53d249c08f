#include "common/number_format.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace brenvale {

std::string FormatNumber(int width, int decimals, double x) {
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
    if (!fixed) {
        for (char& c : text) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return text;
}

}  // namespace brenvale
