#include "graphics/text_metrics.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

namespace brenvale {
namespace {

// Advance widths of Liberation Sans Regular in font units (2048 to the em), printed by
// scripts/make_font_widths.py from the font of Debian's fonts-liberation2; rerun it to
// regenerate. Any code point outside these two ranges measures as "?".
// clang-format off
// Code points 32..126.
constexpr std::array<std::uint16_t, 95> kAsciiWidths = {
    569, 569, 727, 1139, 1139, 1821, 1366, 391, 682, 682, 797, 1196,
    569, 682, 569, 569, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139,
    1139, 1139, 569, 569, 1196, 1196, 1196, 1139, 2079, 1366, 1366, 1479,
    1479, 1366, 1251, 1593, 1479, 569, 1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,
    569, 569, 961, 1139, 682, 1139, 1139, 1024, 1139, 1139, 569, 1139,
    1139, 455, 455, 1024, 455, 1706, 1139, 1139, 1139, 1139, 682, 1024,
    569, 1139, 1024, 1479, 1024, 1024, 1024, 684, 532, 684, 1196,
};
// Code points 160..255.
constexpr std::array<std::uint16_t, 96> kLatin1Widths = {
    569, 682, 1139, 1139, 1139, 1139, 532, 1139, 682, 1509, 758, 1139,
    1196, 682, 1509, 1131, 819, 1124, 682, 682, 682, 1180, 1100, 682,
    682, 682, 748, 1139, 1708, 1708, 1708, 1251, 1366, 1366, 1366, 1366,
    1366, 1366, 2048, 1479, 1366, 1366, 1366, 1366, 569, 569, 569, 569,
    1479, 1479, 1593, 1593, 1593, 1593, 1593, 1196, 1593, 1479, 1479, 1479,
    1479, 1366, 1366, 1251, 1139, 1139, 1139, 1139, 1139, 1139, 1821, 1024,
    1139, 1139, 1139, 1139, 569, 569, 569, 569, 1139, 1139, 1139, 1139,
    1139, 1139, 1139, 1124, 1251, 1139, 1139, 1139, 1139, 1024, 1139, 1024,
};
// clang-format on

constexpr int kUnitsPerEm = 2048;
constexpr int kQuestionMarkWidth = kAsciiWidths['?' - 32];
// Liberation Mono: every glyph has the one advance; ascent 1705 and descent 615.
constexpr int kMonoAdvance = 1229;
constexpr int kMonoLineHeight = 1705 + 615;
// Liberation Sans: ascent 1854 and descent 434.
constexpr int kSansLineHeight = 1854 + 434;

bool IsFixedPitch(std::string_view fontName) {
    std::string lower(fontName);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.find("mono") != std::string::npos || lower.find("courier") != std::string::npos;
}

int AdvanceOf(char32_t codePoint) {
    if (codePoint >= 32 && codePoint <= 126) {
        return kAsciiWidths[codePoint - 32];
    }
    if (codePoint >= 160 && codePoint <= 255) {
        return kLatin1Widths[codePoint - 160];
    }
    return kQuestionMarkWidth;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Decodes the well-formed UTF-8 sequence starting at text[at] into codePoint and returns its
// length in bytes, or 0 when the bytes there are not one (a stray, truncated, overlong or
// surrogate sequence, or a value above U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF) {
        return 0;
    }
    return length;
}

// numerator / kUnitsPerEm rounded to the nearest integer, a half to the even neighbour.
long long RoundedEmFraction(long long numerator) {
    const bool negative = numerator < 0;
    const long long magnitude = negative ? -numerator : numerator;
    long long quotient = magnitude / kUnitsPerEm;
    const long long twiceRest = 2 * (magnitude % kUnitsPerEm);
    if (twiceRest > kUnitsPerEm || (twiceRest == kUnitsPerEm && quotient % 2 == 1)) {
        ++quotient;
    }
    return negative ? -quotient : quotient;
}

}  // namespace

int TBuiltinTextMetrics::TextWidth(std::string_view fontName, int pixelHeight,
                                   std::string_view text) const {
    const bool fixedPitch = IsFixedPitch(fontName);
    long long units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(text, at, codePoint);
        // A byte that does not begin a well-formed sequence counts as one "?".
        if (fixedPitch) {
            units += kMonoAdvance;
        } else {
            units += length == 0 ? kQuestionMarkWidth : AdvanceOf(codePoint);
        }
        at += length == 0 ? 1 : length;
    }
    return static_cast<int>(RoundedEmFraction(units * pixelHeight));
}

int TBuiltinTextMetrics::TextHeight(std::string_view fontName, int pixelHeight) const {
    const int units = IsFixedPitch(fontName) ? kMonoLineHeight : kSansLineHeight;
    return static_cast<int>(RoundedEmFraction(static_cast<long long>(units) * pixelHeight));
}

const TTextMetrics& BuiltinTextMetrics() {
    static const TBuiltinTextMetrics metrics;
    return metrics;
}

}  // namespace brenvale
