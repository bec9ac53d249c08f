#pragma once

// Where the preview puts its page panel in its scrolling area for a scale: a percentage of the
// printed size, the page's width fitted to the area, or the whole page.

#include <string>
#include <vector>

#include "printing/page_setup.h"

namespace brenvale {

enum class TScaleMode { Percent, PageWidth, WholePage };

struct TPreviewScale {
    TScaleMode Mode = TScaleMode::WholePage;
    double Percent = 100;
};

// The scale box's entries: "200%" ... "10%", "Page Width", "Whole Page".
const std::vector<std::string>& ScaleEntries();
inline constexpr int WholePageEntry = 8;
TPreviewScale ScaleOfEntry(int entry);

// A scale typed into the box: one of its entries, or a percentage above 0 with or without
// "%". False when the text is neither.
bool ParseScaleText(const std::string& text, TPreviewScale& scale);

struct TPanelPlace {
    int Left = 8;
    int Top = 8;
    int Width = 1;
    int Height = 1;
    // The size of the scrolled content, and the directions in which it scrolls.
    int AreaWidth = 0;
    int AreaHeight = 0;
    bool ScrollsX = false;
    bool ScrollsY = false;
};

// The panel of the printed page (printer pixels and dots per inch) shown at the scale on a
// screen of the given pixels per inch, in an area of the given client size.
TPanelPlace PlacePagePanel(const TPreviewScale& scale, const TPageSetup& page, int screenPpiX,
                           int screenPpiY, int clientWidth, int clientHeight);

}  // namespace brenvale
