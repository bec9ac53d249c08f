#pragma once

// A recorded page: its size in the recording's pixels (printer pixels for the report and the
// plot) and its records in the order they were drawn. Drawn onto any page canvas over a
// rectangle, each recorded point mapped as origin + trunc(point x scale).

#include <memory>
#include <vector>

#include "printing/lmf_records.h"

namespace brenvale {

using TlmfList = std::vector<std::unique_ptr<TlmfObject>>;

class TlmfImage {
  public:
    TlmfImage(int width, int height) : Width(width), Height(height) {}

    int Width = 0;
    int Height = 0;
    TlmfList Records;

    // The mapping of the replay in progress; scales of 1 and origin 0 when idle.
    int OriginX = 0;
    int OriginY = 0;
    double ScaleX = 1;
    double ScaleY = 1;
    int MapX(int x) const;
    int MapY(int y) const;
    TPageRect MapRect(const TPageRect& rect) const;
    std::vector<TPixelPoint> MapPoints(const std::vector<TPixelPoint>& points) const;

    // Replays every record onto the canvas, the page stretched over the rectangle; the scales
    // return to 1 also when a record fails.
    void Draw(TPageCanvas& canvas, const TPageRect& rect);
};

// The pages of a report or a plot, in order.
using TlmfPages = std::vector<std::unique_ptr<TlmfImage>>;

}  // namespace brenvale
