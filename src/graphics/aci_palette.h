#pragma once

// Colours are 24-bit RGB values stored as 0x00BBGGRR (red is 255, white 0xFFFFFF).

#include <cstdint>

namespace brenvale {

using TColor = std::uint32_t;

inline constexpr TColor RgbColor(int r, int g, int b) {
    return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}
// The named colours of the drawings.
inline constexpr TColor Red = RgbColor(255, 0, 0);
inline constexpr TColor Green = RgbColor(0, 255, 0);
inline constexpr TColor Cyan = RgbColor(0, 255, 255);
inline constexpr TColor White = RgbColor(255, 255, 255);
inline constexpr TColor Grey = RgbColor(128, 128, 128);
inline constexpr TColor Silver = RgbColor(192, 192, 192);

inline constexpr int RedOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}
inline constexpr int GreenOf(TColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int BlueOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// The colour of a DXF colour number 0..255 (numbers outside give black).
TColor AciColor(int number);

// The DXF colour number of a drawing colour: the fixed list (white 7, 0x00FFFF 2, 0xFFFF00 4,
// 0x008000 3, red 1, 0xFF0000 5, 0xFF00FF 6, grey 0x808080 9, silver 0xC0C0C0 7), any other
// colour the nearest palette entry (smallest sum of the red, green and blue differences; the
// lowest number wins a tie).
int DxfColorIndexOf(TColor color);

// The nearest palette entry alone, by the rule above.
int NearestAciNumber(TColor color);

}  // namespace brenvale
