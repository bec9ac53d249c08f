#include "graphics/aci_palette.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

struct Entry {
    int number;
    int r;
    int g;
    int b;
};

TEST(AciPaletteTest, Entries) {
    const Entry entries[] = {
        // the primary colours and greys
        {0, 0, 0, 0},
        {1, 255, 0, 0},
        {2, 255, 255, 0},
        {3, 0, 255, 0},
        {4, 0, 255, 255},
        {5, 0, 0, 255},
        {6, 255, 0, 255},
        {7, 255, 255, 255},
        {8, 110, 110, 110},
        {9, 160, 160, 160},
        {250, 51, 51, 51},
        {251, 80, 80, 80},
        {252, 105, 105, 105},
        {253, 130, 130, 130},
        {254, 190, 190, 190},
        {255, 255, 255, 255},
        // where the program departs from the standard wheel
        {11, 255, 170, 170},
        {12, 189, 0, 0},
        {14, 161, 0, 0},
        {17, 148, 69, 69},
        {20, 255, 63, 0},
        // the standard wheel: full and pale colours at five brightness levels per hue
        {10, 255, 0, 0},
        {13, 165, 82, 82},
        {30, 255, 127, 0},
        {90, 0, 255, 0},
        {131, 127, 255, 255},
        {170, 0, 0, 255},
        {208, 28, 0, 38},
        {249, 38, 19, 23},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(AciColor(e.number), RgbColor(e.r, e.g, e.b)) << e.number;
    }
    EXPECT_EQ(AciColor(-1), RgbColor(0, 0, 0));
    EXPECT_EQ(AciColor(256), RgbColor(0, 0, 0));
}

TEST(AciPaletteTest, DrawingColoursWithANumberOfTheirOwn) {
    const struct {
        TColor color;
        int number;
    } cases[] = {
        {0xFFFFFF, 7},
        {0x00FFFF, 2},
        {0xFFFF00, 4},
        {0x008000, 3},
        {0x0000FF, 1},
        {0xFF0000, 5},
        {0xFF00FF, 6},
        // the greys are fixed even though other entries lie nearer
        {0x808080, 9},
        {0xC0C0C0, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DxfColorIndexOf(c.color), c.number) << std::hex << c.color;
    }
    EXPECT_EQ(NearestAciNumber(0x808080), 253);
    EXPECT_EQ(NearestAciNumber(0xC0C0C0), 254);
}

TEST(AciPaletteTest, OtherColoursTakeTheNearestEntry) {
    const struct {
        TColor color;
        int number;
    } cases[] = {
        {RgbColor(0, 0, 0), 0},       {RgbColor(190, 0, 0), 12},  // 189: this program's own entry
        {RgbColor(150, 70, 70), 17},                              // likewise (148, 69, 69)
        {RgbColor(40, 20, 22), 249},                              // (38, 19, 23) at distance 4
        {RgbColor(250, 0, 0), 1},      // tie with 10 (255, 0, 0): the lower number
        {RgbColor(254, 254, 254), 7},  // tie with 255 (white)
        {RgbColor(0, 0, 250), 5},      // tie with 170 (0, 0, 255)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestAciNumber(c.color), c.number) << std::hex << c.color;
        EXPECT_EQ(DxfColorIndexOf(c.color), c.number) << std::hex << c.color;
    }
}

}  // namespace
}  // namespace brenvale
