/*
 * Lays out text in fixed-width fields, counting width in bytes. Text that is too long is cut by
 * PadRight and CenterText but returned whole by StarBanner.
 */
#include "common/text_fields.h"

#include "common/number_format.h"

namespace brenvale {

std::string PadRight(const std::string& s, int width) {
    const int length = static_cast<int>(s.size());
    // A width of zero or less means no limit: s comes back uncut.
    if (width > 0 && width < length) {
        return s.substr(0, width);
    }
    return width <= length ? s : s + std::string(width - length, ' ');
}

std::string CenterText(const std::string& s, int width) {
    const int length = static_cast<int>(s.size());
    if (width > 0 && width < length) {
        return s.substr(0, width);
    }
    if (width <= 0) {
        return s;
    }
    // Integer division rounds the left share down: width 8 and "abc" give 2 spaces left and 3
    // right.
    const int left = (width - length) / 2;
    const int right = width - length - left;
    std::string centred;
    centred.reserve(static_cast<size_t>(width));
    centred.append(static_cast<size_t>(left), ' ');
    centred += s;
    centred.append(static_cast<size_t>(right), ' ');
    return centred;
}

std::string CenteredNumber(int width, int decimals, double x, int fieldWidth) {
    return CenterText(FormatNumber(width, decimals, x), fieldWidth);
}

std::string StarBanner(int width, const std::string& s) {
    const int length = static_cast<int>(s.size());
    // The stars take 2 of the width; past this test neither fill count can be negative.
    if (width - 2 < length) {
        return s;
    }
    const int left = (width - length - 2) / 2;
    const int right = width - length - left - 2;
    return "*" + std::string(left, ' ') + s + std::string(right, ' ') + "*";
}

}  // namespace brenvale
