#include "graphics/aci_palette.h"

#include <array>
#include <cstdlib>

namespace brenvale {
namespace {

struct Rgb {
    int r;
    int g;
    int b;
};

// clang-format off
// Numbers 0..9: the primary colours and two greys.
constexpr std::array<Rgb, 10> kFirstColors = {{
    {0, 0, 0}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255},
    {0, 0, 255}, {255, 0, 255}, {255, 255, 255}, {110, 110, 110}, {160, 160, 160},
}};

// Numbers 10..249: the standard 24-hue wheel, as in ezdxf's DXF_DEFAULT_PAPERSPACE_COLORS (its
// DXF_DEFAULT_COLORS lightens some dark entries for a dark screen, breaking the pattern). In
// each group of ten, five brightness levels, each a full colour followed by a pale one.
constexpr std::array<Rgb, 240> kHueWheel = {{
    // 10..19: hue 0 degrees
    {255, 0, 0}, {255, 127, 127}, {165, 0, 0}, {165, 82, 82}, {127, 0, 0},
    {127, 63, 63}, {76, 0, 0}, {76, 38, 38}, {38, 0, 0}, {38, 19, 19},
    // 20..29: hue 15 degrees
    {255, 63, 0}, {255, 159, 127}, {165, 41, 0}, {165, 103, 82}, {127, 31, 0},
    {127, 79, 63}, {76, 19, 0}, {76, 47, 38}, {38, 9, 0}, {38, 23, 19},
    // 30..39: hue 30 degrees
    {255, 127, 0}, {255, 191, 127}, {165, 82, 0}, {165, 124, 82}, {127, 63, 0},
    {127, 95, 63}, {76, 38, 0}, {76, 57, 38}, {38, 19, 0}, {38, 28, 19},
    // 40..49: hue 45 degrees
    {255, 191, 0}, {255, 223, 127}, {165, 124, 0}, {165, 145, 82}, {127, 95, 0},
    {127, 111, 63}, {76, 57, 0}, {76, 66, 38}, {38, 28, 0}, {38, 33, 19},
    // 50..59: hue 60 degrees
    {255, 255, 0}, {255, 255, 127}, {165, 165, 0}, {165, 165, 82}, {127, 127, 0},
    {127, 127, 63}, {76, 76, 0}, {76, 76, 38}, {38, 38, 0}, {38, 38, 19},
    // 60..69: hue 75 degrees
    {191, 255, 0}, {223, 255, 127}, {124, 165, 0}, {145, 165, 82}, {95, 127, 0},
    {111, 127, 63}, {57, 76, 0}, {66, 76, 38}, {28, 38, 0}, {33, 38, 19},
    // 70..79: hue 90 degrees
    {127, 255, 0}, {191, 255, 127}, {82, 165, 0}, {124, 165, 82}, {63, 127, 0},
    {95, 127, 63}, {38, 76, 0}, {57, 76, 38}, {19, 38, 0}, {28, 38, 19},
    // 80..89: hue 105 degrees
    {63, 255, 0}, {159, 255, 127}, {41, 165, 0}, {103, 165, 82}, {31, 127, 0},
    {79, 127, 63}, {19, 76, 0}, {47, 76, 38}, {9, 38, 0}, {23, 38, 19},
    // 90..99: hue 120 degrees
    {0, 255, 0}, {127, 255, 127}, {0, 165, 0}, {82, 165, 82}, {0, 127, 0},
    {63, 127, 63}, {0, 76, 0}, {38, 76, 38}, {0, 38, 0}, {19, 38, 19},
    // 100..109: hue 135 degrees
    {0, 255, 63}, {127, 255, 159}, {0, 165, 41}, {82, 165, 103}, {0, 127, 31},
    {63, 127, 79}, {0, 76, 19}, {38, 76, 47}, {0, 38, 9}, {19, 38, 23},
    // 110..119: hue 150 degrees
    {0, 255, 127}, {127, 255, 191}, {0, 165, 82}, {82, 165, 124}, {0, 127, 63},
    {63, 127, 95}, {0, 76, 38}, {38, 76, 57}, {0, 38, 19}, {19, 38, 28},
    // 120..129: hue 165 degrees
    {0, 255, 191}, {127, 255, 223}, {0, 165, 124}, {82, 165, 145}, {0, 127, 95},
    {63, 127, 111}, {0, 76, 57}, {38, 76, 66}, {0, 38, 28}, {19, 38, 33},
    // 130..139: hue 180 degrees
    {0, 255, 255}, {127, 255, 255}, {0, 165, 165}, {82, 165, 165}, {0, 127, 127},
    {63, 127, 127}, {0, 76, 76}, {38, 76, 76}, {0, 38, 38}, {19, 38, 38},
    // 140..149: hue 195 degrees
    {0, 191, 255}, {127, 223, 255}, {0, 124, 165}, {82, 145, 165}, {0, 95, 127},
    {63, 111, 127}, {0, 57, 76}, {38, 66, 76}, {0, 28, 38}, {19, 33, 38},
    // 150..159: hue 210 degrees
    {0, 127, 255}, {127, 191, 255}, {0, 82, 165}, {82, 124, 165}, {0, 63, 127},
    {63, 95, 127}, {0, 38, 76}, {38, 57, 76}, {0, 19, 38}, {19, 28, 38},
    // 160..169: hue 225 degrees
    {0, 63, 255}, {127, 159, 255}, {0, 41, 165}, {82, 103, 165}, {0, 31, 127},
    {63, 79, 127}, {0, 19, 76}, {38, 47, 76}, {0, 9, 38}, {19, 23, 38},
    // 170..179: hue 240 degrees
    {0, 0, 255}, {127, 127, 255}, {0, 0, 165}, {82, 82, 165}, {0, 0, 127},
    {63, 63, 127}, {0, 0, 76}, {38, 38, 76}, {0, 0, 38}, {19, 19, 38},
    // 180..189: hue 255 degrees
    {63, 0, 255}, {159, 127, 255}, {41, 0, 165}, {103, 82, 165}, {31, 0, 127},
    {79, 63, 127}, {19, 0, 76}, {47, 38, 76}, {9, 0, 38}, {23, 19, 38},
    // 190..199: hue 270 degrees
    {127, 0, 255}, {191, 127, 255}, {82, 0, 165}, {124, 82, 165}, {63, 0, 127},
    {95, 63, 127}, {38, 0, 76}, {57, 38, 76}, {19, 0, 38}, {28, 19, 38},
    // 200..209: hue 285 degrees
    {191, 0, 255}, {223, 127, 255}, {124, 0, 165}, {145, 82, 165}, {95, 0, 127},
    {111, 63, 127}, {57, 0, 76}, {66, 38, 76}, {28, 0, 38}, {33, 19, 38},
    // 210..219: hue 300 degrees
    {255, 0, 255}, {255, 127, 255}, {165, 0, 165}, {165, 82, 165}, {127, 0, 127},
    {127, 63, 127}, {76, 0, 76}, {76, 38, 76}, {38, 0, 38}, {38, 19, 38},
    // 220..229: hue 315 degrees
    {255, 0, 191}, {255, 127, 223}, {165, 0, 124}, {165, 82, 145}, {127, 0, 95},
    {127, 63, 111}, {76, 0, 57}, {76, 38, 66}, {38, 0, 28}, {38, 19, 33},
    // 230..239: hue 330 degrees
    {255, 0, 127}, {255, 127, 191}, {165, 0, 82}, {165, 82, 124}, {127, 0, 63},
    {127, 63, 95}, {76, 0, 38}, {76, 38, 57}, {38, 0, 19}, {38, 19, 28},
    // 240..249: hue 345 degrees
    {255, 0, 63}, {255, 127, 159}, {165, 0, 41}, {165, 82, 103}, {127, 0, 31},
    {127, 63, 79}, {76, 0, 19}, {76, 38, 47}, {38, 0, 9}, {38, 19, 23},
}};

// Numbers 250..255: greys from dark to white.
constexpr std::array<Rgb, 6> kGreys = {{
    {51, 51, 51}, {80, 80, 80}, {105, 105, 105}, {130, 130, 130}, {190, 190, 190},
    {255, 255, 255},
}};
// clang-format on

// Where this program's palette departs from the standard wheel.
struct PaletteOverride {
    int number;
    Rgb rgb;
};
constexpr std::array<PaletteOverride, 5> kOverrides = {{
    {11, {255, 170, 170}},
    {12, {189, 0, 0}},
    {14, {161, 0, 0}},
    {17, {148, 69, 69}},
    {20, {255, 63, 0}},
}};

constexpr TColor ToColor(Rgb c) {
    return RgbColor(c.r, c.g, c.b);
}

constexpr std::array<TColor, 256> MakePalette() {
    std::array<TColor, 256> palette{};
    int number = 0;
    for (const Rgb& c : kFirstColors) {
        palette[number++] = ToColor(c);
    }
    for (const Rgb& c : kHueWheel) {
        palette[number++] = ToColor(c);
    }
    for (const Rgb& c : kGreys) {
        palette[number++] = ToColor(c);
    }
    for (const PaletteOverride& o : kOverrides) {
        palette[o.number] = ToColor(o.rgb);
    }
    return palette;
}

constexpr std::array<TColor, 256> kPalette = MakePalette();

// Drawing colours that have a number of their own, whatever the nearest entry is.
struct FixedNumber {
    TColor color;
    int number;
};
constexpr std::array<FixedNumber, 9> kFixedNumbers = {{
    {0xFFFFFF, 7},  // white
    {0x00FFFF, 2},  // yellow
    {0xFFFF00, 4},  // cyan
    {0x008000, 3},  // dark green
    {0x0000FF, 1},  // red
    {0xFF0000, 5},  // blue
    {0xFF00FF, 6},  // magenta
    {0x808080, 9},  // grey
    {0xC0C0C0, 7},  // silver
}};

int ColorDistance(TColor a, TColor b) {
    return std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) +
           std::abs(BlueOf(a) - BlueOf(b));
}

}  // namespace

TColor AciColor(int number) {
    if (number < 0 || number >= static_cast<int>(kPalette.size())) {
        return RgbColor(0, 0, 0);
    }
    return kPalette[number];
}

int DxfColorIndexOf(TColor color) {
    for (const FixedNumber& fixed : kFixedNumbers) {
        if (fixed.color == color) {
            return fixed.number;
        }
    }
    return NearestAciNumber(color);
}

int NearestAciNumber(TColor color) {
    int best = 0;
    for (int number = 1; number < static_cast<int>(kPalette.size()); ++number) {
        // Strictly nearer only, so that the lowest number wins a tie.
        if (ColorDistance(color, kPalette[number]) < ColorDistance(color, kPalette[best])) {
            best = number;
        }
    }
    return best;
}

}  // namespace brenvale
