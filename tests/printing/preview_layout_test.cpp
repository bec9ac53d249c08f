/*
 * Checks where the print preview places its page panel and how typed scales are read. ScaleOfEntry
 * turns a list entry into a scale, and PlacePagePanel combines it with the page, the screen
 * resolution and the size of the visible area. The expected sizes are worked out for a page of 8.5
 * x 11 inches.
 */
#include "printing/preview_layout.h"

#include <gtest/gtest.h>

namespace brenvale {
namespace {

const TPageSetup Page{5100, 6600, 600, 600};

TEST(PreviewLayoutTest, PercentagesShowThePrintedSizeOnTheScreen) {
    // At 100 % a page 5100 printer pixels wide at 600 dpi is 8.5 inches: 816 screen pixels.
    const TPanelPlace place = PlacePagePanel(ScaleOfEntry(2), Page, 96, 96, 500, 400);
    EXPECT_EQ(place.Width, 816);
    EXPECT_EQ(place.Height, 1056);
    EXPECT_EQ(place.Left, 8);
    EXPECT_EQ(place.Top, 8);
    EXPECT_EQ(place.AreaWidth, 816 + 16);
    EXPECT_EQ(place.AreaHeight, 1056 + 16);
    EXPECT_EQ(PlacePagePanel(ScaleOfEntry(0), Page, 96, 96, 500, 400).Width, 1632);
    // Entry 6 is 10 %: 81.6 pixels, truncated to 81.
    EXPECT_EQ(PlacePagePanel(ScaleOfEntry(6), Page, 96, 96, 500, 400).Width, 81);
}

TEST(PreviewLayoutTest, PageWidthFillsTheAreaAndScrollsDown) {
    const TPanelPlace place = PlacePagePanel(ScaleOfEntry(7), Page, 96, 96, 533, 400);
    EXPECT_EQ(place.Width, 500);
    // 500 x 6600 / 5100 gives 647 pixels, more than the 400 available, so only vertical scrolling
    // is needed.
    EXPECT_EQ(place.Height, 500 * 6600 / 5100);
    EXPECT_FALSE(place.ScrollsX);
    EXPECT_TRUE(place.ScrollsY);
}

TEST(PreviewLayoutTest, WholePageIsCentredWithoutScrolling) {
    // A tall area: the width decides.
    TPanelPlace place = PlacePagePanel(ScaleOfEntry(8), Page, 96, 96, 416, 1000);
    // The margins of 8 pixels on each side leave 416 - 16 = 400.
    EXPECT_EQ(place.Width, 400);
    EXPECT_EQ(place.Height, 400 * 6600 / 5100);
    EXPECT_EQ(place.Left, 8);
    EXPECT_EQ(place.Top, (1000 - place.Height) / 2);
    // A wide area: the height decides.
    place = PlacePagePanel(ScaleOfEntry(8), Page, 96, 96, 2000, 676);
    // Here 676 - 16 = 660 limits the height, and the width follows as 660 x 5100 / 6600 = 510.
    EXPECT_EQ(place.Height, 660);
    EXPECT_EQ(place.Width, 510);
    EXPECT_EQ(place.Left, (2000 - 510) / 2);
    EXPECT_FALSE(place.ScrollsX || place.ScrollsY);
}

TEST(PreviewLayoutTest, TypedScales) {
    TPreviewScale scale;
    ASSERT_TRUE(ParseScaleText("120", scale));
    EXPECT_EQ(scale.Mode, TScaleMode::Percent);
    EXPECT_EQ(scale.Percent, 120);
    ASSERT_TRUE(ParseScaleText("33.5%", scale));
    EXPECT_EQ(scale.Percent, 33.5);
    ASSERT_TRUE(ParseScaleText("Page Width", scale));
    EXPECT_EQ(scale.Mode, TScaleMode::PageWidth);
    for (const char* bad : {"", "abc", "0", "-5%", "%"}) {
        // Refused text must leave the scale as it was; starting from 75 makes an unwanted write
        // visible.
        TPreviewScale kept{TScaleMode::Percent, 75};
        EXPECT_FALSE(ParseScaleText(bad, kept)) << bad;
        EXPECT_EQ(kept.Percent, 75);
    }
}

}  // namespace
}  // namespace brenvale
