/*
 * Turns a scale choice into the pixel geometry of the preview's page panel. A list index or typed
 * text first becomes a TPreviewScale; PlacePagePanel then combines that with the page and the
 * client size. The functions keep no state beyond the constant entry list, whose order
 * ScaleOfEntry relies on.
 */
#include "printing/preview_layout.h"

#include <algorithm>

#include "common/number_parse.h"

namespace brenvale {

const std::vector<std::string>& ScaleEntries() {
    static const std::vector<std::string> entries = {
        "200%", "150%", "100%", "75%", "50%", "25%", "10%", "Page Width", "Whole Page"};
    return entries;
}

// Entry 7 is the page width; any other index outside 0..6, -1 included, falls back to the whole
// page.
TPreviewScale ScaleOfEntry(int entry) {
    static const double percents[] = {200, 150, 100, 75, 50, 25, 10};
    if (entry >= 0 && entry <= 6) {
        return {TScaleMode::Percent, percents[entry]};
    }
    return {entry == 7 ? TScaleMode::PageWidth : TScaleMode::WholePage, 100};
}

bool ParseScaleText(const std::string& text, TPreviewScale& scale) {
    const auto& entries = ScaleEntries();
    const auto found = std::find(entries.begin(), entries.end(), text);
    if (found != entries.end()) {
        scale = ScaleOfEntry(static_cast<int>(found - entries.begin()));
        return true;
    }
    // The sign is cut off together with the blanks after it, so "80% " is parsed as "80". On
    // failure the caller's scale keeps its value.
    std::string number = text;
    const size_t percent = number.find_last_not_of(" \t");
    if (percent != std::string::npos && number[percent] == '%') {
        number.erase(percent);
    }
    const std::optional<double> value = TryParseDouble(number);
    if (!value || *value <= 0 || *value > 10000) {
        return false;
    }
    scale = {TScaleMode::Percent, *value};
    return true;
}

TPanelPlace PlacePagePanel(const TPreviewScale& scale, const TPageSetup& page, int screenPpiX,
                           int screenPpiY, int clientWidth, int clientHeight) {
    TPanelPlace place;
    const double pageWidth = std::max(1, page.Width);
    const double pageHeight = std::max(1, page.Height);
    if (scale.Mode == TScaleMode::Percent) {
        // Letter's 4800 pixels at 600 dots per inch, at 100% on a 96 pixel screen, become 768.
        place.Width = static_cast<int>(scale.Percent * pageWidth * screenPpiX / page.DpiX / 100);
        place.Height = static_cast<int>(scale.Percent * pageHeight * screenPpiY / page.DpiY / 100);
        place.ScrollsX = place.ScrollsY = true;
    } else if (scale.Mode == TScaleMode::PageWidth) {
        place.Width = clientWidth - 33;
        place.Height = static_cast<int>(place.Width * pageHeight / pageWidth);
        place.ScrollsY = true;
    } else {
        // The height is fitted first, with 8 pixels free on each side. In a 500 x 800 client
        // portrait Letter comes out 784 high and 597 wide, more than the 484 available, so it is
        // refitted by width to 484 x 635.
        place.Height = clientHeight - 16;
        place.Width = static_cast<int>(place.Height * pageWidth / pageHeight);
        if (place.Width > clientWidth - 16) {
            place.Width = clientWidth - 16;
            place.Height = static_cast<int>(place.Width * pageHeight / pageWidth);
        }
    }
    // A client smaller than the margins gives sizes below 1 above.
    place.Width = std::max(1, place.Width);
    place.Height = std::max(1, place.Height);
    if (scale.Mode == TScaleMode::WholePage) {
        place.Left = std::max(0, (clientWidth - place.Width) / 2);
        place.Top = std::max(0, (clientHeight - place.Height) / 2);
        place.AreaWidth = std::max(clientWidth, place.Width);
        place.AreaHeight = std::max(clientHeight, place.Height);
    } else {
        place.AreaWidth = place.ScrollsX ? place.Width + 16 : clientWidth;
        place.AreaHeight = place.Height + 16;
    }
    return place;
}

}  // namespace brenvale
